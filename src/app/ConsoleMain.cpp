// krn-console: the composition root. Builds the model and the platform services, creates the
// windows in their order and runs the application.
#include "core/Clock.h"
#include "core/DataFolders.h"
#include "core/texts/ConsoleTexts.h"
#include "platform/AppDataRoot.h"
#include "platform/QtOperatorDialogs.h"
#include "platform/QtSoundPlayer.h"
#include "ui/ConsoleStyle.h"
#include "ui/ConsoleWindows.h"
#include "ui/QtText.h"
#include "ui/ScreenshotRunner.h"
#include "ui/model/ConsoleModel.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QMessageBox>
#include <exception>
#include <optional>

namespace {

struct Options {
    std::optional<QString> dataDir;
    QString screenshotFile;
    QString screenshotWindow;
};

Options parseOptions(const QApplication& app) {
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dataDir(
        "data-dir", "Folder for settings, users, logs and telemetry (the program folder).", "DIR");
    QCommandLineOption screenshot("screenshot", "Save a picture of the screen and quit.", "FILE");
    screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption screenshotWindow("screenshot-window",
                                        "Window to open first: TFormWelcome, TForm1 or TAddMass.",
                                        "NAME", "TFormWelcome");
    screenshotWindow.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({dataDir, screenshot, screenshotWindow});
    parser.process(app);
    Options options;
    if (parser.isSet(dataDir))
        options.dataDir = parser.value(dataDir);
    options.screenshotFile = parser.value(screenshot);
    options.screenshotWindow = parser.value(screenshotWindow);
    return options;
}

// What the standard exception display shows: the error's own message.
int reportStartFailure(const krn::ConsoleModel& model, const std::exception& error) {
    QMessageBox::critical(nullptr, krn::qtext(model.catalogue, krn::texts::console::appTitle),
                          krn::qtext(error.what()));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Kestor");
    QApplication::setApplicationName("KRN_CONSOLE");
    QApplication::setApplicationDisplayName("KRN CONSOLE");
    const Options options = parseOptions(app);
    krn::applyConsoleStyle();

    const std::filesystem::path programFolder = krn::resolveDataRoot(options.dataDir);
    krn::SystemClock clock;
    krn::ConsoleModel model(clock, programFolder);
    krn::QtOperatorDialogs dialogs;
    krn::QtSoundPlayer sound;
    try {
        krn::createFolder(programFolder);
        krn::ConsoleWindows windows(model, dialogs, sound);
        windows.show();
        if (!options.screenshotFile.isEmpty())
            krn::scheduleScreenshot(windows, options.screenshotWindow, options.screenshotFile);
        const int result = QApplication::exec();
        windows.shutdown();
        return result;
    } catch (const std::exception& error) {
        return reportStartFailure(model, error);
    }
}
