#pragma once

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "core/PowerGuard.h"
#include "core/SoundPlayer.h"
#include "core/Timer.h"
#include "core/TraceLog.h"
#include "link/programming/ProgrammingSession.h"
#include "link/supervision/FurnaceSearch.h"
#include "link/supervision/HidDeviceAccess.h"
#include "link/supervision/HidHotplug.h"
#include "link/supervision/LinkCloser.h"
#include "link/supervision/LinkSession.h"
#include "link/supervision/ManualPortSelection.h"
#include "link/supervision/PollCycle.h"
#include "link/supervision/PortDialog.h"
#include "link/supervision/PortOpener.h"
#include "link/supervision/SerialPortAccess.h"
#include "link/wire/ByteSink.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/LinkObserver.h"
#include "link/wire/LinkPhase.h"
#include "link/wire/RequestNotifier.h"
#include "programs/ProgramLibrary.h"
#include "run/EditedProgram.h"
#include "run/EndSoundCycle.h"
#include "run/FurnaceActions.h"
#include "run/FurnaceParts.h"
#include "run/FurnaceView.h"
#include "run/IdleClose.h"
#include "run/ManualControls.h"
#include "run/ModeReactionHooks.h"
#include "run/ModeReactions.h"
#include "run/PressingFlaskNotice.h"
#include "run/RunControl.h"
#include "run/RunStarter.h"
#include "run/RunState.h"
#include "run/SecondCycle.h"
#include "run/VacuumAlarms.h"
#include "service/ServiceHandOver.h"
#include "service/ServiceOperation.h"
#include "service/ServiceProcedures.h"

#include <cstdint>
#include <filesystem>

namespace krn {

// Everything of one furnace in one object: its link with the status and the requests, the
// search and supervision of the link, the run on the console's side with the reactions to the
// furnace's modes, the manual buttons and the programming of the controller. A console that
// watches several furnaces makes one of these per furnace.
//
// Driven by calls: the platform calls Timer1Timer(), searchTimeout() and hotplugTimeout() when
// the timers fire and hands device events to deviceListener(); whoever drives the link sends
// raised requests when told through the request notifier. Every command sent restarts the poll
// timer, so a tick always comes 800 ms after the last command.
//
// The windows see it through its two faces only: what an operator can make it do
// (FurnaceActions) and what they may read of it (FurnaceView).
class Furnace final : public FurnaceActions,
                      public FurnaceView,
                      private LinkObserver,
                      private RequestNotifier,
                      private SecondCycleHooks {
public:
    Furnace(const FurnaceParts& parts, const FurnaceIo& io);
    ~Furnace() override;
    Furnace(const Furnace&) = delete;
    Furnace& operator=(const Furnace&) = delete;

    // The link's driver, told of requests raised outside a reply so that it sends them now.
    void setRequestNotifier(RequestNotifier* notifier) { m_notifier = notifier; }
    // The link's phase changes go to one observer and, when tracing, to the trace.
    void setLinkPhaseObserver(LinkPhaseObserver* observer) {
        m_link.phases().setObserver(observer);
    }
    void setTrace(TraceLog* trace) {
        m_link.phases().setTrace(trace);
        m_procedures.setTrace(trace);
    }

    // The console's first search for the furnace (HID first, then every serial port) with the
    // paired serial number (0: any furnace); polling starts when it ends.
    void startUp(std::uint32_t pairedSerialNumber);

    // Raises a request and has it sent as soon as the link is free.
    void raise(Request request);
    void raise(Request request, std::uint8_t argument);

    void Timer1Timer() { m_poll.Timer1Timer(); }
    // The console's one-second cycle, from start to exit, apart from the poll: the idle close,
    // the run's zones and curve, the end-of-program sound and the vacuum alarms.
    void Timer1secTimer();
    void searchTimeout() { m_search.onTimeout(); }
    void hotplugTimeout() { m_hotplug.onTimeout(); }
    DeviceListener& deviceListener() { return m_hotplug; }

    FurnaceLink& link() { return m_link; }
    const FurnaceLink& link() const { return m_link; }
    const FurnaceStatus& status() const override { return m_link.status(); }
    LinkPhase linkPhase() const { return m_link.phase(); }
    LinkSession& session() { return m_session; }
    const LinkSession& session() const { return m_session; }
    PortOpener& opener() { return m_opener; }
    FurnaceSearch& search() { return m_search; }
    ManualPortSelection& manualSelection() { return m_manualSelection; }
    PollCycle& poll() { return m_poll; }
    const PollCycle& poll() const { return m_poll; }
    ServiceOperation& operation() { return m_operation; }
    ServiceHandOver& handOver() { return m_handOver; }
    RunState& run() { return m_run; }
    const RunState& run() const override { return m_run; }
    RunControl& runControl() { return m_runControl; }
    RunStarter& starter() { return m_starter; }
    SecondCycle& cycle() { return m_cycle; }
    ManualControls& manual() { return m_manual; }
    // The furnace's stand-by is shown: the consoles paint themselves grey.
    bool standbyShown() const override { return m_run.standbyShown; }
    bool nightModeUnsent() const override;
    ProgrammingSession& programming() { return m_programming; }
    const ProgrammingSession& programming() const { return m_programming; }
    ServiceProcedures& procedures() { return m_procedures; }

    // FurnaceActions
    void sbChamberOpenClick() override { m_manual.sbChamberOpenClick(); }
    void sbChamberCloseClick() override { m_manual.sbChamberCloseClick(); }
    void sbTemperatureClick() override { m_manual.sbTemperatureClick(); }
    void sbPressureClick() override { m_manual.sbPressureClick(); }
    void sbRstClick() override { m_manual.sbRstClick(); }
    void sbStartPrgClick() override { m_starter.sbStartPrgClick(); }
    void sbStopPrgClick() override { m_starter.sbStopPrgClick(); }
    void pauseProgram() override { raise(Request::Pause); }
    void standByAfterEnd() override { raise(Request::StandBy); }
    void setCyclicTicked(bool ticked) override { m_run.cyclicTicked = ticked; }
    void operatorActive() override { m_idleClose.activity(); }
    void btnSendClick() override { m_programming.btnSendClick(); }
    void mmPortClick() override;
    void openChosenPort(const std::string& port) override;
    void portListingStarted() override;
    void portsListed(const std::vector<std::string>& ports) override;
    void dialogPortChosen() override { m_session.reconnecting = false; }
    void enterNightMode() override;
    void leaveNightMode() override;
    void readSettings() override;
    void setPairedSerialNumber(std::uint32_t serialNumber) override;
    void parametersAccepted(bool pressingPage) override;
    void mmSaveTmtClick() override;
    void adoptRecording(const RecordedTelemetry& recorded, const RunNames& names,
                        const ProgParam& layer) override;
    void unlockTelemetryView() override;

    // FurnaceView
    FurnacePanel panel() const override { return m_link.panel(); }
    bool programRuns() const override { return krn::programRuns(m_run); }
    bool linkOpen() const override { return m_link.isOpen(); }
    bool furnaceAnswers() const override { return m_link.phase() == LinkPhase::Polling; }
    bool heaterArgument() const override { return m_link.state().heaterArgument; }
    std::string packetErrorText() const override { return m_poll.packetErrorText(); }
    bool portListShown() const override { return m_session.portListShown; }
    const std::vector<std::string>& portList() const override { return m_session.portList; }
    bool reconnecting() const override { return m_session.reconnecting; }
    std::vector<std::string> serialPorts() const override { return m_io.serial.ports(); }
    bool sendEnabled() const override;
    void watchSendEnabled(std::function<void()> watcher) override;

private:
    // LinkObserver
    void commandSent(std::uint8_t command) override;
    void replyHandled(const HandledReply& reply) override;
    void pollingHeld(bool held) override;
    // RequestNotifier: passes the notice on to the link's driver.
    void requestRaised() override;
    // SecondCycleHooks: the consoles' graph and telemetry; the restart is the starter's.
    void TotalScale() override { m_console.TotalScale(); }
    void SaveTelemetry(const RunSnapshot& run) override { m_console.SaveTelemetry(run); }
    void repaintGraphs() override { m_console.repaintGraphs(); }
    void startNextCycle() override { m_starter.startNextCycle(); }
    RunNames runNames() const override { return m_console.currentNames(); }
    // Replies to commands sent before a start are of the run before; replies after a lost
    // link pick the run up again.
    void keepRunReplies(std::uint8_t command);

    FurnaceIo m_io;
    RunConsole& m_console;
    RequestNotifier* m_notifier = nullptr;

    FurnaceLink m_link;
    LinkSession m_session;
    PortOpener m_opener;
    FurnaceSearch m_search;
    ManualPortSelection m_manualSelection;
    ServiceOperation m_operation;
    ServiceHandOver m_handOver{m_link, m_operation};
    PollCycle m_poll;
    RunState m_run;
    RunControl m_runControl;
    SecondCycle m_cycle;
    RunStarter m_starter;
    ModeReactions m_reactions;
    PressingFlaskNotice m_flaskNotice;
    HidHotplug m_hotplug;
    ManualControls m_manual;
    IdleClose m_idleClose;
    EndSoundCycle m_endSound;
    VacuumAlarms m_alarms;
    ProgrammingSession m_programming;
    ServiceProcedures m_procedures;
    // The zone before a status reply while the link was lost: it stands until the furnace's
    // mode is known again.
    std::uint8_t m_zoneBeforeReply = 0;
};

} // namespace krn
