#pragma once

#include "app/tool/preview/HeadlessParts.h"
#include "app/tool/preview/PreviewConsole.h"
#include "app/tool/preview/RunLedger.h"
#include "app/tool/preview/ScriptedDialogs.h"
#include "app/tool/preview/SentCommands.h"
#include "app/tool/preview/SimulatorPort.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/TextPair.h"
#include "core/VirtualClock.h"
#include "core/VirtualTime.h"
#include "core/VirtualTimer.h"
#include "link/wire/LinkPump.h"
#include "programs/ProgramLibrary.h"
#include "run/Furnace.h"
#include "sim/FurnaceSimulator.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace krn::preview {

// What a preview is of: the simulated furnace's model and serial number, the console's language,
// the layer and its names, what is typed into the cyclic count (nothing: the cyclic box stays
// unticked), the operator's one answer to every question, where both clocks start, and where the
// runs' telemetry files go under which user (nowhere: none is written).
struct PreviewSetup {
    std::uint8_t modelCode = sim::ControllerIdentity{}.modelCode;
    std::uint32_t serialNumber = sim::ControllerIdentity{}.serialNumber;
    Language language = Language::Russian;
    ProgParam layer;
    RunNames names;
    std::optional<std::string> cycles;
    bool agree = false;
    std::optional<LocalDateTime> clockStart;
    std::optional<std::filesystem::path> telemetryFolder;
    std::string user;
};

// The console's furnace and the furnace simulator of this process, joined in virtual time: the
// real Furnace with its link pumped over a port to the simulator, the console's timers on a
// virtual clock that also ages the simulator, the log kept in memory, and no window, file or
// sound. Every command written and every box, hint and run is kept for the record.
class PreviewRig {
public:
    explicit PreviewRig(const PreviewSetup& setup);
    ~PreviewRig();
    PreviewRig(const PreviewRig&) = delete;
    PreviewRig& operator=(const PreviewRig&) = delete;

    // The console starts: the one-second cycle ticks and the search for the furnace begins.
    void startUp();
    // The operator presses Start, with the cyclic box ticked when a count is to be typed.
    void pressStart();

    VirtualTime& time() { return m_time; }
    const VirtualClock& clock() const { return m_clock; }
    Furnace& furnace() { return m_furnace; }
    sim::FurnaceSimulator& simulator() { return m_simulator; }
    RunLedger& ledger() { return m_ledger; }
    const MessageLog& log() const { return m_log; }
    const ScriptedDialogs& dialogs() const { return m_dialogs; }
    const PreviewConsole& console() const { return m_console; }
    const SentCommands& sent() const { return m_sent; }
    // The telemetry files written, oldest first.
    const std::vector<std::filesystem::path>& telemetryFiles() const { return m_telemetryFiles; }

private:
    static sim::SimulatorConfig simulatorConfig(const PreviewSetup& setup);
    static LocalDateTime clockStart(const sim::SimulatorConfig& config);
    void saveTelemetry(const RunSnapshot& run);

    sim::SimulatorConfig m_config;
    bool m_cyclic;
    std::optional<std::filesystem::path> m_telemetryFolder;
    std::string m_user;
    std::vector<std::filesystem::path> m_telemetryFiles;
    // The console's clock starts where the furnace's does.
    VirtualClock m_clock{clockStart(m_config)};
    MessageCatalogue m_catalogue;
    MessageLog m_log{m_clock};
    ScriptedDialogs m_dialogs;
    SilentSound m_sound;
    CancelledPortDialog m_portDialog;
    NoPowerGuard m_power;
    PreviewWindows m_windows;
    ProgramLibrary m_library;
    PreviewConsole m_console;
    VirtualTimer m_pollTimer{m_clock, true};
    VirtualTimer m_searchTimer{m_clock, false};
    VirtualTimer m_hotplugTimer{m_clock, false};
    VirtualTimer m_holdTimer{m_clock, false};
    VirtualTimer m_secondTimer{m_clock, true};
    sim::FurnaceSimulator m_simulator{m_config};
    SimulatorPort m_port{m_simulator, "COM1"};
    Furnace m_furnace;
    LinkPump m_pump{m_furnace.link(), m_port, m_holdTimer, m_log, m_catalogue, m_clock};
    RunLedger m_ledger{m_clock, m_catalogue, m_furnace.run()};
    SentCommands m_sent;
    VirtualTime m_time{m_clock, m_port};
};

} // namespace krn::preview
