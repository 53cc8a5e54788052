/*
 * Builds the console's parts and starts them in a fixed order. The constructor wires the model,
 * dialogs, port dialog, power guard, user store, furnace session and upload together, and hooks
 * the reactions and the upload to the furnace's one-second signal. createWindows() must come
 * before startFurnace(), because the maintenance schedule that startFurnace() starts asks the
 * welcome window in m_windows for its id. startFurnace() also puts any command-line or simulator
 * port into the search before the furnace starts up. shutdown() acts at most once, whether main or
 * the destructor calls it, and stops the windows, the furnace and then the simulator.
 */
#include "app/ConsoleComposition.h"

#include "console/NightModeButton.h"
#include "core/DataFolders.h"
#include "core/ServiceServer.h"
#include "platform/AppDataRoot.h"
#include "platform/AutoUpdate.h"
#include "platform/ChimeSound.h"
#include "platform/LogindPower.h"
#include "platform/QtUserStore.h"
#include "platform/WatchServices.h"
#include "run/telemetry/TelemetrySaver.h"
#include "ui/TForm1.h"
#include "ui/TFormWelcome.h"
#include "ui/TfSelPort.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace krn {

// Uses the session's runtime folder, or the temp folder when Qt reports none. The name is
// "krn-furnace-sim-" followed by the first 12 hex characters of the SHA-1 of the absolute program
// folder's UTF-8 path. One folder therefore always gives the same name, and two different folders
// almost surely give different ones.
std::filesystem::path simulatorLinkPath(const std::filesystem::path& programFolder) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray root = toQString(std::filesystem::absolute(programFolder)).toUtf8();
    const QString tag = QString::fromLatin1(
        QCryptographicHash::hash(root, QCryptographicHash::Sha1).toHex().left(12));
    return toPath(folder + QStringLiteral("/krn-furnace-sim-") + tag);
}

// Members are built in their order of declaration in the header, not in the order written here.
// The furnace's inputs (chime, reactions, port dialog, device watcher, power guard) and the
// upload's poster are all declared before what uses them, so they exist in time. The lambdas
// capture this and reach m_furnace and m_windows only when they are called later.
ConsoleComposition::ConsoleComposition(const Clock& clock,
                                       const std::filesystem::path& programFolder,
                                       OperatorDialogs& dialogs, SoundPlayer& sound,
                                       ConsoleOptions options)
    : m_model(clock, programFolder)
    , m_dialogs(dialogs)
    , m_sound(sound)
    , m_options(std::move(options))
    , m_simulatorLink(simulatorLinkPath(programFolder))
    , m_chime(chimeWaveFile(), QStringLiteral("krn-chime"))
    , m_reactions(m_model, m_model.programs, m_chime.path())
    , m_portDialog([this] {
        // Each call makes a new port dialog; its language callback goes through m_windows, so it
        // relies on createWindows() having run.
        return std::make_unique<TfSelPort>(
            m_model.catalogue, m_furnace.actions(), m_furnace.view(), m_portLister,
            [this](Language language) { m_windows->screens().chooseLanguage(language); });
    })
    , m_deviceWatcher(makeDeviceWatcher())
    , m_power(makePowerGuard(m_model.catalogue, [this] { return m_furnace.driver().isOpen(); }))
    , m_trace(m_options.traceFile ? std::make_unique<TraceFile>(*m_options.traceFile) : nullptr)
    , m_userStore(m_options.userStore ? std::make_unique<QtUserStore>(*m_options.userStore)
                                      : std::make_unique<QtUserStore>())
    , m_systemPower(m_options.simulate || m_options.logPowerOff
                        ? std::make_unique<LoggedSystemPower>(m_model)
                        : makeSystemPower())
    , m_furnace(
          {.clock = m_model.clock,
           .catalogue = m_model.catalogue,
           .log = m_model.log,
           .dialogs = m_dialogs,
           .sound = m_sound,
           .portDialog = m_portDialog,
           .power = *m_power,
           .windows = m_reactions,
           .report = m_reactions,
           .library = m_model.programs.library(),
           .console = m_reactions,
           .nightSound = m_chime.path(),
           .deviceWatcher = m_deviceWatcher.get(),
           .calibrationLogbook = m_model.paths.root / "Service" / "calibration-logbook.jsonl"})
    , m_upload({.run = m_furnace.furnace().run(),
                .status = m_furnace.furnace().status(),
                .selection = [this] { return m_reactions.currentNames(); },
                .serverSetting =
                    [this] {
                        return m_model.consoleParameters.readString(server::kSection,
                                                                    server::kServiceServerKey, "");
                    },
                .poster = m_httpPoster,
                .clock = m_model.clock,
                .dialogs = m_dialogs,
                .log = m_model.log,
                .catalogue = m_model.catalogue,
                .queueFile = m_model.paths.telemetry / "upload-queue.txt"}) {
    // The pointer is null when no --trace file was given.
    m_furnace.furnace().setTrace(m_trace.get());
    // These hooks let the reactions read the furnace's completed poll ticks and hand finished runs
    // to saveTelemetry below.
    m_reactions.hooks().pollTicks = [this] {
        return m_furnace.furnace().poll().completedTicks();
    };
    m_reactions.hooks().saveTelemetry = [this](const RunSnapshot& run) {
        saveTelemetry(run);
    };
    connectUpload();
    // The furnace session is the connection's context, so this slot is dropped together with that
    // object.
    QObject::connect(&m_simulator, &SimulatorProcess::ended, &m_furnace,
                     [this] { m_model.log.add(SimulatorProcess::endedText(m_model.catalogue)); });
}

// Stops windows, furnace and simulator before the members go, unless main already called shutdown.
ConsoleComposition::~ConsoleComposition() {
    shutdown();
}

// Windows first, since the maintenance schedule that startFurnace starts asks the welcome window
// for its id.
void ConsoleComposition::start() {
    createWindows();
    startFurnace();
}

// The schedule counts its seconds from the end of the console's start-up, on the one-second
// cycle; "Autoupdate" is read this once.
void ConsoleComposition::startMaintenance() {
    m_maintenance = std::make_unique<MaintenanceSchedule>(
        MaintenanceInputs{
            .shell = m_shell,
            .consoleParameters = m_model.consoleParameters,
            .updater = updaterProgram(m_model.paths.root),
            .updatesFolder = m_model.paths.updaterDeliveries,
            .welcomeWindowId = [this] { return std::to_string(m_windows->welcome().winId()); },
            .language = [this] { return m_model.catalogue.languageIndex(); },
            .furnace = [this]() -> const FurnaceStatus& {
                return m_furnace.furnace().status();
            }},
        m_autoupdate);
    // m_maintenance is set before this connection is made, so the slot never finds it empty.
    QObject::connect(&m_furnace, &FurnaceSession::secondTicked, &m_furnace,
                     [this] { m_maintenance->tick(); });
}

void ConsoleComposition::createWindows() {
    // This may throw when the folder cannot be created; no windows exist yet at that point.
    createFolder(m_model.paths.root);
    m_autoupdate = readAutoupdateSetting();
    std::error_code missing;
    // The error code keeps is_regular_file from throwing; on any error the updater counts as
    // absent.
    const bool updaterPresent =
        std::filesystem::is_regular_file(updaterProgram(m_model.paths.root), missing);
    // Autoupdate is on only when the setting is exactly "1"; any other text, including an empty
    // one, means off.
    m_windows = std::make_unique<ConsoleWindows>(
        m_model, m_furnace, m_reactions, m_dialogs, m_sound,
        WelcomeNeeds{.users = UserKeeping{*m_userStore, m_passwordHasher, m_userFolders},
                     .power = *m_systemPower,
                     .shell = m_shell,
                     .autoUpdateOn = m_autoupdate == "1",
                     .updaterPresent = updaterPresent});
    TForm1& console = m_windows->console();
    // The server menu item opens the upload menu with the console window passed to it.
    QObject::connect(console.menuItem("mmServer"), &QAction::triggered, &console,
                     [this, &console] { m_uploadMenu.mmServerClick(&console); });
}

void ConsoleComposition::startFurnace() {
    startMaintenance();
    // The --port port joins the search before startUp, which is also given that port to open.
    if (m_options.port)
        addSearchPort(*m_options.port);
    // The simulator is started before startUp, so its link is already among the search ports when
    // the search begins.
    if (m_options.simulate)
        startSimulator();
    m_furnace.startUp(m_model.pairedSerialNumber, m_options.port);
}

void ConsoleComposition::connectUpload() {
    // A requested upload is started in the same tick, before the upload's own step, so its first
    // step runs in that same second.
    QObject::connect(&m_furnace, &FurnaceSession::secondTicked, &m_furnace, [this] {
        startRequestedUpload();
        m_upload.onSecondTick();
    });
}

// Its forms carry the furnace's model and serial number from the first on.
void ConsoleComposition::startRequestedUpload() {
    // Until the furnace is identified, each tick returns here. std::exchange empties the option,
    // so the upload is started once and later ticks find nothing to do.
    if (!m_options.telemetryUpload || !m_furnace.furnace().status().identified)
        return;
    const UploadChoice choice = *std::exchange(m_options.telemetryUpload, std::nullopt);
    m_upload.start(choice.periodSeconds, choice.minutes);
}

void ConsoleComposition::startSimulator() {
    const QString program = m_options.simulatorProgram.isEmpty()
                                ? SimulatorProcess::besideApplication()
                                : m_options.simulatorProgram;
    // --link and its path come first, and any --simulator-arg values follow in their given order.
    QStringList arguments{QStringLiteral("--link"), toQString(m_simulatorLink)};
    arguments += m_options.simulatorArguments;
    // On failure only the error is logged and the link never joins the search, so the console runs
    // on without a simulator.
    if (!m_simulator.start(program, arguments)) {
        m_model.log.add(m_simulator.errorText(m_model.catalogue));
        return;
    }
    addSearchPort(m_simulatorLink.string());
}

void ConsoleComposition::addSearchPort(const std::string& port) {
    // The lister is given the whole list each time, so ports added earlier stay in it.
    m_extraPorts.push_back(port);
    m_furnace.addSearchPort(port);
    m_portLister.setExtraPorts(m_extraPorts);
}

void ConsoleComposition::saveTelemetry(const RunSnapshot& run) {
    const FurnaceStatus& status = m_furnace.furnace().status();
    // A new saver is built for each run; the user name is empty when no one is logged in.
    TelemetrySaver({.folder = m_model.paths.telemetry,
                    .clock = m_model.clock,
                    .dialogs = m_dialogs,
                    .log = m_model.log,
                    .catalogue = m_model.catalogue})
        .SaveTelemetry(run, {status.modelCode, status.serialNumber,
                             m_model.login.user ? m_model.login.user->name : std::string()});
}

void ConsoleComposition::shutdown() {
    if (m_shutDown)
        return;
    // The flag is set before anything stops, so the destructor's later call does nothing. The
    // windows are shut only if createWindows made them.
    m_shutDown = true;
    if (m_windows)
        m_windows->shutdown();
    m_furnace.shutdown();
    m_simulator.stop();
}

} // namespace krn
