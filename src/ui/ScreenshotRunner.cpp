#include "ui/ScreenshotRunner.h"

#include "console/ConsoleModel.h"
#include "ui/ConsoleWindows.h"
#include "ui/FurnaceControls.h"
#include "ui/LibraryList.h"
#include "ui/ParameterPages.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/ProgramPanel.h"
#include "ui/TAddMass.h"
#include "ui/TForm1.h"
#include "ui/TQForm.h"

#include "console/KeyScript.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <cstdio>

namespace krn {

namespace {

// Time for the window system to map, lay out and paint a window.
constexpr int kSettleMs = 900;
// Between scripted keys, and from the last one to the picture.
constexpr int kKeyGapMs = 500;
constexpr int kAfterKeysMs = 1000;
constexpr int kRepaintMs = 300;
// How often and how long the console is watched for being ready.
constexpr int kReadyCheckMs = 100;
constexpr int kReadyWaitMs = 30000;
// Who is logged in for the picture of a user's window.
constexpr const char* kScreenshotUser = "Operator";

QPixmap screenPicture() {
    if (QScreen* screen = QApplication::primaryScreen()) {
        QPixmap picture = screen->grabWindow(0);
        if (!picture.isNull())
            return picture;
    }
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    return window ? window->grab() : QPixmap();
}

void saveAndQuit(const QString& file) {
    const bool saved = screenPicture().save(file, "PNG");
    if (!saved)
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(file));
    QApplication::exit(saved ? 0 : 1);
}

// The last steps go first and the windows repaint before the picture.
void pictureAfter(const std::function<void()>& beforePicture, const QString& file) {
    if (!beforePicture) {
        saveAndQuit(file);
        return;
    }
    beforePicture();
    QTimer::singleShot(kRepaintMs, qApp, [file] { saveAndQuit(file); });
}

// Calls `then` as soon as `ready` holds, checking every tenth of a second, or when the wait runs
// out.
void whenReady(std::function<bool()> ready, int waitedMs, std::function<void()> then) {
    if (!ready || ready() || waitedMs >= kReadyWaitMs) {
        then();
        return;
    }
    QTimer::singleShot(kReadyCheckMs, qApp,
                       [ready = std::move(ready), waitedMs, then = std::move(then)]() mutable {
                           whenReady(std::move(ready), waitedMs + kReadyCheckMs, std::move(then));
                       });
}

// Types the count into the entry dialog once it is open and confirms it.
void answerCycleCount(const QString& count) {
    QTimer::singleShot(kSettleMs, qApp, [count] {
        auto* dialog = qobject_cast<TAddMass*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* field = dialog->findChild<QLineEdit*>())
            field->setText(count);
        dialog->accept();
    });
}

// One key, pressed and released where a typed key would go.
void typeKey(QWidget& window, const ScriptedKey& key) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &window)
        target = &window;
    int code = Qt::Key_Escape;
    QString text;
    if (key.kind == ScriptedKey::Kind::F7) {
        code = Qt::Key_F7;
    } else if (key.kind == ScriptedKey::Kind::Letter) {
        code = Qt::Key_A + static_cast<int>(key.letter - U'A');
        text = QChar(static_cast<char16_t>(key.letter));
    }
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// The keys from `next` on, each after the gap (or its wait), then `then` after the last.
void typeKeys(QWidget& window, std::vector<ScriptedKey> keys, std::size_t next,
              std::function<void()> then) {
    if (next >= keys.size()) {
        QTimer::singleShot(kAfterKeysMs, qApp, std::move(then));
        return;
    }
    const ScriptedKey key = keys[next];
    const int delay = key.kind == ScriptedKey::Kind::Wait ? static_cast<int>(key.ms) : kKeyGapMs;
    QTimer::singleShot(delay, qApp,
                       [&window, keys = std::move(keys), next, then = std::move(then)]() mutable {
                           if (keys[next].kind != ScriptedKey::Kind::Wait)
                               typeKey(window, keys[next]);
                           typeKeys(window, std::move(keys), next + 1, std::move(then));
                       });
}

void scheduleQuickScreenshot(ConsoleWindows& windows, const QString& file,
                             std::function<bool()> ready, std::function<void()> beforePicture,
                             const QString& keys) {
    const auto script = parseKeyScript(keys.toStdString());
    if (!script) {
        std::fprintf(stderr, "screenshot: keys are letters, F7, Esc or wait:N: %s\n",
                     qPrintable(keys));
        QTimer::singleShot(0, qApp, [] { QApplication::exit(2); });
        return;
    }
    whenReady(std::move(ready), 0, [&windows, file, beforePicture, script = *script] {
        QTimer::singleShot(kSettleMs, qApp, [&windows, file, beforePicture, script] {
            windows.screens().showQuick();
            typeKeys(windows.quick(), script, 0,
                     [file, beforePicture] { pictureAfter(beforePicture, file); });
        });
    });
}

void startRun(TForm1& console, const ScreenshotRun& run) {
    if (run.cycles) {
        console.programLibrary().parameterPages().cycleBox()->setChecked(true);
        if (*run.cycles != "?")
            answerCycleCount(*run.cycles);
    }
    if (run.atStart)
        run.atStart();
    console.speedButton("sbStartPrg")->click();
}

} // namespace

void takeScreenshotAndQuit(const QString& file) {
    saveAndQuit(file);
}

void scheduleScreenshot(ConsoleModel& model, ConsoleWindows& windows, const QString& windowName,
                        const QString& file, std::function<bool()> ready,
                        std::optional<ScreenshotRun> run, std::function<void()> beforePicture,
                        const QString& keys) {
    if (windowName == "TQForm") {
        scheduleQuickScreenshot(windows, file, std::move(ready), std::move(beforePicture), keys);
        return;
    }
    if (run) {
        TForm1& console = windows.console();
        whenReady(std::move(ready), 0, [&console, run = *run, file, beforePicture] {
            QTimer::singleShot(kSettleMs, qApp, [&console, run, file, beforePicture] {
                console.mmStandardModeClick();
                QTimer::singleShot(kSettleMs + run.seconds * 1000, qApp,
                                   [file, beforePicture] { pictureAfter(beforePicture, file); });
                QTimer::singleShot(kSettleMs, qApp, [&console, run] { startRun(console, run); });
            });
        });
        return;
    }
    if (windowName == "TFormTuneProg")
        model.logIn(kScreenshotUser);
    TForm1& console = windows.console();
    whenReady(std::move(ready), 0, [&console, windowName, file, beforePicture] {
        QTimer::singleShot(kSettleMs, qApp, [&console, windowName, file, beforePicture] {
            if (windowName != "TFormWelcome")
                console.mmStandardModeClick();
            // The dialogs run their own modal loops, so the picture is taken from inside them.
            QTimer::singleShot(kSettleMs, qApp,
                               [file, beforePicture] { pictureAfter(beforePicture, file); });
            // The entry dialog adds a layer to the chosen mass, or pairs without one.
            if (windowName == "TAddMass" &&
                console.programLibrary().programPanel().masses()->currentRow() >= 0)
                console.programLibrary().editor().btnAddLayerClick();
            else if (windowName == "TAddMass")
                console.mmSerialNumberClick();
            if (windowName == "TfSelPort")
                console.furnaceControls().mmPortClick();
            if (windowName == "TFormTuneProg")
                console.mmProgramClick();
            if (windowName == "TFormSetTelemetry")
                console.menuItem("mmServer")->trigger();
        });
    });
}

} // namespace krn
