// krn-console: the composition root. Reads the command line, builds the console with the Qt
// dialogs and sounds, creates the windows in their order and runs the application.
#include "KrnVersion.h"
#include "app/ConsoleComposition.h"
#include "core/Clock.h"
#include "core/texts/ConsoleTexts.h"
#include "platform/AppDataRoot.h"
#include "platform/QtOperatorDialogs.h"
#include "platform/QtSoundPlayer.h"
#include "platform/StopSignals.h"
#include "ui/ConsoleStyle.h"
#include "ui/QtText.h"
#include "ui/ScreenshotGraph.h"
#include "ui/ScreenshotLibrary.h"
#include "ui/ScreenshotRunner.h"
#include "ui/service/ScreenshotService.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>

namespace {

// Everything read from the command line: the data folder and the console's options, plus
// screenshot settings that matter only when screenshotFile is not empty.
struct Options {
    // Absent when --data-dir is not given; the choice of folder is then left to resolveDataRoot.
    std::optional<QString> dataDir;
    krn::ConsoleOptions console;
    QString screenshotFile;
    QString screenshotWindow;
    QString screenshotOpen;
    QString screenshotSelect;
    // Set only with --screenshot-run. toInt turns text that is not a number into 0.
    std::optional<int> screenshotRun;
    // Kept as text so that "?" passes through unchanged; absent without --screenshot-cycles.
    std::optional<QString> screenshotCycles;
    QString screenshotTrainer;
    QString screenshotGraph;
    QString screenshotKeys;
    QString screenshotScene;
};

// Declares every option and lets Qt process the command line, which prints and exits for --help,
// --version or an unknown option. The values are then copied out. An option that was not given
// yields an empty string, except --screenshot-window, whose default is TFormWelcome.
Options parseOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(
        "data-dir", "Folder for settings, users, logs and telemetry (the program folder).", "DIR");
    const QCommandLineOption port(
        "port", "Open this serial port at start-up; the furnace search tries it too.", "PATH");
    const QCommandLineOption simulate(
        "simulate", "Start the furnace simulator beside the console and find it.");
    const QCommandLineOption trace(
        "trace", "Write the debug trace (the link's phases) to this file.", "FILE");
    const QCommandLineOption userStore(
        "user-store", "Keep the users' passwords in this INI file, not the console's settings.",
        "FILE");
    QCommandLineOption screenshot("screenshot", "Save a picture of the screen and quit.", "FILE");
    // The screenshot options are left out of --help but are still accepted.
    screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption screenshotWindow(
        "screenshot-window",
        "Window to open first: TFormWelcome, TForm1, TQForm, TAddMass or TfSelPort.", "NAME",
        "TFormWelcome");
    screenshotWindow.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption screenshotOpen("screenshot-open", "Program file to open first.", "FILE");
    screenshotOpen.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption screenshotSelect(
        "screenshot-select", "Mass and layer to choose, and a field to tap: MASS,LAYER[,FIELD].",
        "LIST");
    screenshotSelect.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption screenshotRun(
        "screenshot-run", "Press Start on the selected layer; the picture SECONDS later.",
        "SECONDS");
    screenshotRun.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption screenshotCycles(
        "screenshot-cycles", "Tick the cyclic box and type COUNT (\"?\": leave the dialog open).",
        "COUNT");
    screenshotCycles.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption screenshotTrainer(
        "screenshot-trainer", "A trainer command for the simulator as Start is pressed.", "LINE");
    screenshotTrainer.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption screenshotGraph(
        "screenshot-graph",
        "Steps on the graph before the picture: telemetry (F7 and the password), password (F7 "
        "alone), zoom-in:X,Y, zoom-out:X,Y, pointer:X,Y, separated by ';' "
        "(X, Y in per cent).",
        "STEPS");
    screenshotGraph.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption screenshotKeys(
        "screenshot-keys",
        "Keys for the quick console, half a second apart: K[,K...], where K is "
        "a letter, F7, Esc or wait:N (N ms).",
        "KEYS");
    screenshotKeys.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption screenshotScene(
        "screenshot-scene",
        "What a service window does before the picture: vacuum, correction or drive.", "NAME");
    screenshotScene.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption telemetryUpload(
        "telemetry-upload",
        "Upload the furnace's state to the service server every PERIOD seconds (60, 30, 20, 10) "
        "for MINUTES minutes (60, 40, 30, 20, 10, 5), from the furnace's first answer on.",
        "PERIOD,MINUTES");
    const QCommandLineOption simulatorArgument(
        "simulator-arg", "One more argument for the simulator (repeatable), e.g. --speed.", "ARG");
    // Only options listed here are known to process; any other option on the command line ends the
    // program.
    parser.addOptions({dataDir, port, simulate, trace, userStore, screenshot, screenshotWindow,
                       screenshotOpen, screenshotSelect, screenshotRun, screenshotCycles,
                       screenshotTrainer, screenshotGraph, screenshotKeys, screenshotScene,
                       simulatorArgument, telemetryUpload});
    parser.process(app);
    Options options;
    if (parser.isSet(dataDir))
        options.dataDir = parser.value(dataDir);
    // Stored as std::string through toStdString, which encodes the port path as UTF-8.
    if (parser.isSet(port))
        options.console.port = parser.value(port).toStdString();
    options.console.simulate = parser.isSet(simulate);
    if (parser.isSet(trace))
        options.console.traceFile = parser.value(trace).toStdU16String();
    if (parser.isSet(userStore))
        options.console.userStore = parser.value(userStore).toStdU16String();
    options.screenshotFile = parser.value(screenshot);
    options.screenshotWindow = parser.value(screenshotWindow);
    options.screenshotOpen = parser.value(screenshotOpen);
    options.screenshotSelect = parser.value(screenshotSelect);
    if (parser.isSet(screenshotRun))
        options.screenshotRun = parser.value(screenshotRun).toInt();
    if (parser.isSet(screenshotCycles))
        options.screenshotCycles = parser.value(screenshotCycles);
    options.screenshotTrainer = parser.value(screenshotTrainer);
    options.screenshotGraph = parser.value(screenshotGraph);
    options.screenshotKeys = parser.value(screenshotKeys);
    options.screenshotScene = parser.value(screenshotScene);
    // Each repetition of --simulator-arg adds one argument, kept in command-line order.
    options.console.simulatorArguments = parser.values(simulatorArgument);
    if (parser.isSet(telemetryUpload)) {
        // A choice that cannot be parsed ends the program with status 2, before any window or
        // furnace exists.
        options.console.telemetryUpload =
            krn::parseUploadChoice(parser.value(telemetryUpload).toStdString());
        if (!options.console.telemetryUpload) {
            std::fputs("--telemetry-upload: PERIOD,MINUTES of the dialog's choices, e.g. 10,5\n",
                       stderr);
            std::exit(2);
        }
    }
    return options;
}

// --help and --version are answered before QApplication connects to the windowing system, so
// that they work where there is no display; the rest waits for QApplication, which takes Qt's
// own options (-platform ...) off the command line first.
bool asksForHelpOrVersion(int argc, char* argv[]) {
    // Only whole arguments match, so forms such as "--help=x" are not caught here and are left for
    // the full parse after QApplication.
    static constexpr const char* kNames[] = {"-h", "--help", "-?", "--help-all", "-v", "--version"};
    for (int i = 1; i < argc; ++i) {
        for (const char* name : kNames) {
            if (std::strcmp(argv[i], name) == 0)
                return true;
        }
    }
    return false;
}

// What the standard exception display shows: the error's own message.
int reportStartFailure(const krn::ConsoleModel& model, const std::exception& error) {
    QMessageBox::critical(nullptr, krn::qtext(model.catalogue, krn::texts::console::kAppTitle),
                          krn::qtext(error.what()));
    return 1;
}

// The picture is taken once the furnace has told who it is and how it is, so that it shows
// the connected console; without a furnace it is taken when the wait runs out.
std::function<bool()> furnaceShown(krn::ConsoleComposition& console) {
    // The status is read at each call. The lambda holds a reference, so the console must outlive
    // the screenshot schedule that calls it.
    return [&console] {
        const krn::FurnaceStatus& status = console.furnace().furnace().status();
        return status.identified && status.statusReceived && status.modeReceived;
    };
}

// There is no run without --screenshot-run. The trainer line is copied into the lambda and sent to
// the simulator when Start is pressed.
std::optional<krn::ScreenshotRun> screenshotRun(krn::ConsoleComposition& console,
                                                const Options& options) {
    if (!options.screenshotRun)
        return std::nullopt;
    krn::ScreenshotRun run{
        .seconds = *options.screenshotRun, .cycles = options.screenshotCycles, .atStart = {}};
    if (!options.screenshotTrainer.isEmpty())
        run.atStart = [&console, line = options.screenshotTrainer] {
            console.simulator().command(line);
        };
    return run;
}

} // namespace

int main(int argc, char* argv[]) {
    // No display name: Qt would append it to every window's caption, which already names the
    // console.
    QCoreApplication::setOrganizationName("Kestor");
    // Qt also uses these names for its per-user settings and standard locations, so they fix where
    // the console's defaults are kept.
    QCoreApplication::setApplicationName("KRN_CONSOLE");
    QCoreApplication::setApplicationVersion(krn::kVersion);
    // A plain QCoreApplication needs no display, and parseOptions exits inside for these flags, so
    // QApplication below is never reached for them.
    if (asksForHelpOrVersion(argc, argv)) {
        const QCoreApplication commandLine(argc, argv);
        parseOptions(commandLine); // prints the answer and exits
    }
    // The command line is parsed again here, now without Qt's own options, which QApplication has
    // already taken off.
    QApplication app(argc, argv);
    const Options options = parseOptions(app);
    krn::applyConsoleStyle();
    // A stop signal ends the event loop as the operator's Exit does, so the shutdown below runs;
    // the windows are not asked, as a signal cannot be refused.
    const krn::StopSignals stopSignals([] { QCoreApplication::exit(0); });

    krn::SystemClock clock;
    krn::QtOperatorDialogs dialogs;
    krn::QtSoundPlayer sound;
    krn::ConsoleComposition console(clock, krn::resolveDataRoot(options.dataDir), dialogs, sound,
                                    options.console);
    // The dialogs ask the catalogue for the language at each call, so a language chosen later in
    // the console reaches them too.
    dialogs.followLanguage([&console] { return console.model().catalogue.languageIndex(); });
    try {
        // Follows start()'s order, but shows the windows before the furnace search and the
        // maintenance schedule begin.
        console.createWindows();
        console.windows().show();
        console.startFurnace();
        // A service window gets its own screenshot schedule; any other window first has the
        // library opened and selected, then the run and graph steps.
        if (!options.screenshotFile.isEmpty() && krn::isServiceWindow(options.screenshotWindow)) {
            krn::scheduleServiceScreenshot(console.windows(), options.screenshotWindow,
                                           options.screenshotScene, options.screenshotFile,
                                           furnaceShown(console));
        } else if (!options.screenshotFile.isEmpty()) {
            krn::prepareScreenshotLibrary(console.windows().console(), options.screenshotOpen,
                                          options.screenshotSelect);
            krn::scheduleScreenshot(
                console.model(), console.windows(), options.screenshotWindow,
                options.screenshotFile, furnaceShown(console), screenshotRun(console, options),
                [&console, steps = options.screenshotGraph] {
                    krn::applyScreenshotGraph(console.windows().console(), steps);
                },
                options.screenshotKeys);
        }
        // The event loop returns after Exit or a stop signal, and shutdown runs then. The
        // destructor's later call does nothing.
        const int result = QApplication::exec();
        console.shutdown();
        return result;
    } catch (const std::exception& error) {
        // Errors thrown by window creation or furnace start, such as a folder that cannot be made,
        // are shown in a message box titled in the catalogue's language; main then returns 1.
        return reportStartFailure(console.model(), error);
    }
}
