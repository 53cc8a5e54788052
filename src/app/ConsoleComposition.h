#pragma once

#include "console/ConsoleModel.h"
#include "console/ConsoleReactions.h"
#include "console/MaintenanceSchedule.h"
#include "console/UserStore.h"
#include "core/Clock.h"
#include "core/OperatorDialogs.h"
#include "core/PowerGuard.h"
#include "core/SoundPlayer.h"
#include "core/SystemPower.h"
#include "core/TraceFile.h"
#include "link/supervision/DeviceWatcher.h"
#include "platform/FurnaceSession.h"
#include "platform/QtHttpPoster.h"
#include "platform/QtShell.h"
#include "platform/SerialPortLister.h"
#include "platform/SimulatorProcess.h"
#include "platform/TemporaryWaveFile.h"
#include "platform/native/SodiumPasswordHasher.h"
#include "platform/native/UserFolderRemoval.h"
#include "run/upload/TelemetryUpload.h"
#include "run/upload/UploadChoice.h"
#include "ui/ConsoleWindows.h"
#include "ui/PortDialogHost.h"
#include "ui/TFormSetTelemetry.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace krn {

// What the command line asks of the console's start.
struct ConsoleOptions {
    // --port: open this serial port at start-up; the search tries it too.
    std::optional<std::string> port;
    // --simulate: run the furnace simulator on a pseudo-terminal and find it.
    bool simulate = false;
    // The simulator program; empty: the one installed beside the console.
    QString simulatorProgram;
    // Options given to the simulator after the console's own (model, speed, faults).
    QStringList simulatorArguments;
    // --trace: the developer's debug trace goes to this file; none: nothing is traced.
    std::optional<std::filesystem::path> traceFile;
    // --user-store: the users' passwords in this INI file instead of the console's own settings.
    std::optional<std::filesystem::path> userStore;
    // The computer is never switched off, the request only logged: always with --simulate, and
    // in tests.
    bool logPowerOff = false;
    // --telemetry-upload: an upload starts as soon as the furnace has told who it is.
    std::optional<UploadChoice> telemetryUpload;
};

// The console, composed once: the model, the furnace with its platform services, the port
// dialog, the simulator when asked for, and the three windows. main() builds one of these with
// the Qt dialogs and sounds; the tests build one with scripted dialogs.
class ConsoleComposition {
public:
    ConsoleComposition(const Clock& clock, const std::filesystem::path& programFolder,
                       OperatorDialogs& dialogs, SoundPlayer& sound, ConsoleOptions options = {});
    ~ConsoleComposition();
    ConsoleComposition(const ConsoleComposition&) = delete;
    ConsoleComposition& operator=(const ConsoleComposition&) = delete;

    // The windows, then the furnace. Throws FolderCreationError when a folder of the program
    // folder cannot be created.
    void start();
    // The windows in their order (welcome, quick console, standard console).
    void createWindows();
    // Runs the simulator when asked for, then opens the --port port or searches for the
    // furnace. Problems with the simulator are logged; the console runs on without it. The
    // updater's schedule starts with it.
    void startFurnace();
    // The end of the application, once: the standard console's shutdown, then the simulator.
    void shutdown();

    ConsoleModel& model() { return m_model; }
    FurnaceSession& furnace() { return m_furnace; }
    ConsoleWindows& windows() { return *m_windows; }
    SimulatorProcess& simulator() { return m_simulator; }
    TelemetryUpload& upload() { return m_upload; }
    TelemetryUploadMenu& uploadMenu() { return m_uploadMenu; }
    // Where the simulator's port is kept under a stable name while it runs.
    const std::filesystem::path& simulatorLink() const { return m_simulatorLink; }

private:
    void startMaintenance();
    void startSimulator();
    void addSearchPort(const std::string& port);
    // A run's telemetry file, of the furnace that answers and the user logged in.
    void saveTelemetry(const RunSnapshot& run);
    // The upload steps after each one-second cycle.
    void connectUpload();
    // The upload the command line asked for, once the furnace is identified.
    void startRequestedUpload();

    ConsoleModel m_model;
    OperatorDialogs& m_dialogs;
    SoundPlayer& m_sound;
    ConsoleOptions m_options;
    std::filesystem::path m_simulatorLink;
    TemporaryWaveFile m_chime;
    ConsoleReactions m_reactions;
    SerialPortLister m_portLister;
    std::vector<std::string> m_extraPorts;
    PortDialogHost m_portDialog;
    std::unique_ptr<DeviceWatcher> m_deviceWatcher;
    std::unique_ptr<PowerGuard> m_power;
    std::unique_ptr<TraceFile> m_trace; // outlives the furnace that writes to it
    std::unique_ptr<UserStore> m_userStore;
    SodiumPasswordHasher m_passwordHasher;
    ConfinedUserFolderRemover m_userFolders;
    // The computer's power switch; a console on the simulator only logs that it would switch.
    std::unique_ptr<SystemPower> m_systemPower;
    FurnaceSession m_furnace;
    SimulatorProcess m_simulator;
    QtShell m_shell;
    // "Autoupdate", read once at start.
    std::string m_autoupdate;
    std::unique_ptr<ConsoleWindows> m_windows;
    // The updater's schedule, from the end of start-up on.
    std::unique_ptr<MaintenanceSchedule> m_maintenance;
    // The telemetry upload; it goes before its client, which then has no answer to tell.
    QtHttpPoster m_httpPoster;
    TelemetryUpload m_upload;
    TelemetryUploadMenu m_uploadMenu{m_model.catalogue, m_upload};
    bool m_shutDown = false;
};

// The simulator's stable port name for a program folder: in the session's runtime folder, one
// name per program folder, so that a restarted simulator is found again under the same name and
// two consoles on one machine do not share one.
std::filesystem::path simulatorLinkPath(const std::filesystem::path& programFolder);

} // namespace krn
