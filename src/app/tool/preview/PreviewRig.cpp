/*
 * Builds a console furnace joined to an in-process simulator on virtual time, and drives it. The
 * constructor joins the parts with callbacks: log lines and saved runs go to the run ledger, and
 * each command frame the port is given is stamped into the sent list. The five timers join the
 * virtual time, which runs them on the shared clock. startUp comes before pressStart, which
 * presses Start with the cyclic box ticked as the setup asks.
 */
#include "app/tool/preview/PreviewRig.h"

#include "run/SecondCycle.h"
#include "run/telemetry/TelemetrySaver.h"

namespace krn::preview {

// Members are built in their header order, not the order of this list. m_config comes first, so
// the clock built after it from clockStart(m_config) starts at the simulator's own start time.
PreviewRig::PreviewRig(const PreviewSetup& setup)
    : m_config(simulatorConfig(setup))
    , m_cyclic(setup.cycles.has_value())
    , m_telemetryFolder(setup.telemetryFolder)
    , m_user(setup.user)
    , m_dialogs(m_clock, setup.agree)
    , m_windows(setup.layer.isPressing())
    , m_console(setup.layer, setup.names, setup.cycles)
    , m_furnace({.clock = m_clock,
                 .catalogue = m_catalogue,
                 .log = m_log,
                 .dialogs = m_dialogs,
                 .sound = m_sound,
                 .portDialog = m_portDialog,
                 .power = m_power,
                 .windows = m_windows,
                 .report = m_windows,
                 .library = m_library,
                 .console = m_console,
                 .nightSound = {}},
                {.sink = m_port,
                 .serial = m_port,
                 .hid = m_port,
                 .closer = m_port,
                 .pollTimer = m_pollTimer,
                 .searchTimer = m_searchTimer,
                 .hotplugTimer = m_hotplugTimer}) {
    m_catalogue.setLanguageIndex(setup.language);
    m_console.setLedger(m_ledger);
    // The console hands saved runs to the ledger itself; this callback adds only the telemetry
    // file.
    m_console.setOnSave([this](const RunSnapshot& run) { saveTelemetry(run); });
    m_log.setOnLineAdded([this](const std::string& line) { m_ledger.logged(line); });
    m_port.setPump(m_pump);
    // Each command frame is recorded with the virtual steady time at which it was written.
    m_port.setCommandObserver(
        [this](const LinkFrame& frame) { m_sent.written(frame, m_clock.steadyNow()); });
    m_furnace.setRequestNotifier(&m_pump);
    m_pump.setRunKindSource([this] { return runKind(m_furnace.run()); });
    m_pollTimer.onTimeout = [this] {
        m_furnace.Timer1Timer();
    };
    m_searchTimer.onTimeout = [this] {
        m_furnace.searchTimeout();
    };
    m_hotplugTimer.onTimeout = [this] {
        m_furnace.hotplugTimeout();
    };
    m_holdTimer.onTimeout = [this] {
        m_pump.holdEnded();
    };
    m_secondTimer.onTimeout = [this] {
        m_furnace.Timer1secTimer();
    };
    for (VirtualTimer* timer :
         {&m_pollTimer, &m_searchTimer, &m_hotplugTimer, &m_holdTimer, &m_secondTimer})
        m_time.add(*timer);
}

// This body runs before any member is destroyed. The pump is declared after the furnace, so it is
// destroyed first, and clearing the notifier leaves the furnace no pointer to it.
PreviewRig::~PreviewRig() {
    m_furnace.setRequestNotifier(nullptr);
}

void PreviewRig::startUp() {
    m_secondTimer.start(SecondCycle::kInterval);
    m_furnace.startUp(0);
}

// The box is ticked only when the setup gave a count: cycles "3" ticks it, and no cycles leaves it
// unticked.
void PreviewRig::pressStart() {
    m_furnace.setCyclicTicked(m_cyclic);
    m_furnace.sbStartPrgClick();
}

// The console saves as it does on a furnace: into the folder, under the furnace that answers.
void PreviewRig::saveTelemetry(const RunSnapshot& run) {
    // Without a folder nothing is written and no file is listed.
    if (!m_telemetryFolder)
        return;
    // The file is filed under the model code and serial number the furnace reports, not the ones
    // in the setup.
    const FurnaceStatus& status = m_furnace.status();
    const auto file = TelemetrySaver({.folder = *m_telemetryFolder,
                                      .clock = m_clock,
                                      .dialogs = m_dialogs,
                                      .log = m_log,
                                      .catalogue = m_catalogue})
                          .SaveTelemetry(run, {status.modelCode, status.serialNumber, m_user});
    // A save that gives no file adds nothing to the list.
    if (file)
        m_telemetryFiles.push_back(*file);
}

sim::SimulatorConfig PreviewRig::simulatorConfig(const PreviewSetup& setup) {
    sim::SimulatorConfig config;
    // Replies come as soon as a command is in: virtual time has no wire to wait for.
    config.timing.paced = false;
    config.identity.modelCode = setup.modelCode;
    config.identity.serialNumber = setup.serialNumber;
    // Without a given start, the config keeps its default clock start.
    if (const auto& start = setup.clockStart)
        config.clockStart = {start->year, start->month,  start->day,
                             start->hour, start->minute, start->second};
    return config;
}

LocalDateTime PreviewRig::clockStart(const sim::SimulatorConfig& config) {
    const sim::SimDateTime& start = config.clockStart;
    // The simulator's fields carry over one by one, and the last LocalDateTime field is set to 0.
    return {start.year, start.month, start.day, start.hour, start.minute, start.second, 0};
}

} // namespace krn::preview
