/*
 * Drives the console into a service window and takes a screenshot once a chosen condition holds.
 * scheduleServiceScreenshot waits until the console is ready, switches it to standard mode, and
 * then opens the requested window on timers. Each window runs its own modal loop, so any step
 * meant to happen inside a window is queued on a timer before the call that opens it. whenReached
 * polls its condition and answers any message box it finds. Once the condition holds or the wait
 * runs out, it waits kSettleMs more and then continues. pictureWhen's continuation takes the
 * screenshot and quits.
 */
#include "ui/service/ScreenshotService.h"

#include "service/ServicePassword.h"
#include "ui/ConsoleWindows.h"
#include "ui/ScreenshotRunner.h"
#include "ui/TAddMass.h"
#include "ui/TForm1.h"
#include "ui/service/HeaterFiringDialog.h"
#include "ui/service/ServiceWindows.h"
#include "ui/service/TFormOffices.h"
#include "ui/service/TFormServices.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace krn {

namespace {

// All three times are in milliseconds: the settle delay, the polling interval and the longest wait
// for a scene.
constexpr int kSettleMs = 900;
constexpr int kCheckMs = 250;
constexpr int kSceneWaitMs = 60000;

// Calls `then` once `reached` holds (a box a procedure raised meanwhile is answered), or when
// the wait runs out.
void whenReached(std::function<bool()> reached, int waitedMs, std::function<void()> then) {
    // A modal message box found on any poll is accepted, so a question from a procedure cannot
    // block the scene.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->accept();
    // If the condition never holds, waitedMs reaches 60000 after 240 polls of 250 ms, and the
    // picture is taken anyway 900 ms later.
    if (reached() || waitedMs >= kSceneWaitMs) {
        QTimer::singleShot(kSettleMs, qApp, std::move(then));
        return;
    }
    // Each retry passes the total waited so far, increased by one polling interval.
    QTimer::singleShot(kCheckMs, qApp,
                       [reached = std::move(reached), waitedMs, then = std::move(then)]() mutable {
                           whenReached(std::move(reached), waitedMs + kCheckMs, std::move(then));
                       });
}

void pictureWhen(std::function<bool()> reached, const QString& file) {
    whenReached(std::move(reached), 0, [file] { takeScreenshotAndQuit(file); });
}

// The service window's scene: its page, its procedure started, and when the picture is due.
void playServiceScene(Furnace& furnace, TFormServices& form, const QString& scene,
                      const QString& file) {
    // The scene name selects one row of the table; that row's page is shown and its start button
    // clicked. An unknown scene changes nothing and falls through to the condition that is always
    // true.
    auto* pages = form.findChild<QTabWidget*>("pcService");
    const struct {
        const char* scene;
        const char* page;
        const char* button;
    } scenes[] = {{"vacuum", "tsVacuumTract", "btRunVacCalibr"},
                  {"correction", "tsCorrectionT", "btnTermAdj"},
                  {"drive", "tsDriveCalibr", "btDriveCalibr"}};
    for (const auto& s : scenes) {
        if (scene != s.scene)
            continue;
        pages->setCurrentWidget(form.findChild<QWidget*>(s.page));
        form.findChild<QPushButton*>(s.button)->click();
    }
    ServiceProcedures& procedures = furnace.procedures();
    // Each scene has its own finish condition: vacuum once testStep reaches 1, correction once its
    // run is holding, drive once its calibration has stopped.
    if (scene == "vacuum")
        pictureWhen([&furnace] { return furnace.status().testStep >= 1; }, file);
    else if (scene == "correction")
        pictureWhen(
            [&procedures] {
                return procedures.correctionRun().state() == CorrectionRunState::Holding;
            },
            file);
    else if (scene == "drive")
        pictureWhen([&procedures] { return !procedures.driveCalibration().running(); }, file);
    else
        pictureWhen([] { return true; }, file);
}

// The office window opens behind its password, typed as the default.
void typeOfficePassword() {
    // The password dialog is answered from a timer because the office window's call waits in its
    // modal loop; if the active modal widget is not a TAddMass, the timer does nothing.
    QTimer::singleShot(kSettleMs, qApp, [] {
        auto* dialog = qobject_cast<TAddMass*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QLineEdit*>("edtMass")->setText(
            QString::fromUtf8(StoredServicePassword::kDefault.data(),
                              static_cast<qsizetype>(StoredServicePassword::kDefault.size())));
        dialog->accept();
    });
}

void playOfficeScene(Furnace& furnace, ServiceWindows& service, const QString& window,
                     const QString& file) {
    // The condition is armed before the button click, because the click opens the firing dialog's
    // modal loop. The picture comes once testStep reaches 2.
    if (window == "HeaterFiringDialog") {
        QTimer::singleShot(kSettleMs, qApp, [&service, &furnace, file] {
            pictureWhen([&furnace] { return furnace.status().testStep >= 2; }, file);
            service.offices()->findChild<QPushButton*>("btnHeaterFiring")->click();
        });
        return;
    }
    // Other office windows are pictured once the parameters gate allows writing and an ambient
    // value other than 0 has arrived.
    pictureWhen(
        [&furnace] {
            return furnace.procedures().paramsGate().mayWrite() &&
                   furnace.status().ambientValue != 0;
        },
        file);
}

} // namespace

// Exactly these four window names are handled here.
bool isServiceWindow(const QString& window) {
    return window == "TFormServices" || window == "TFormOffices" || window == "TFormAutotest" ||
           window == "HeaterFiringDialog";
}

void scheduleServiceScreenshot(ConsoleWindows& windows, const QString& window, const QString& scene,
                               const QString& file, std::function<bool()> ready) {
    // `windows` is captured by reference, so it must outlive every timer queued from here.
    auto start = [&windows, window, scene, file] {
        windows.console().mmStandardModeClick();
        ServiceWindows& service = windows.service();
        Furnace& furnace = service.furnace();
        // Each window runs its own modal loop: the scene plays inside it.
        QTimer::singleShot(kSettleMs, qApp, [&service, &furnace, window, scene, file] {
            if (window == "TFormServices") {
                // The scene is queued before mmServiceBasicClick, because that call only returns
                // when the service window closes.
                QTimer::singleShot(kSettleMs, qApp, [&service, &furnace, scene, file] {
                    playServiceScene(furnace, *service.services(), scene, file);
                });
                service.mmServiceBasicClick();
            } else if (window == "TFormAutotest") {
                pictureWhen([&furnace] { return furnace.status().testStep >= 3; }, file);
                service.mmAutotestClick();
            } else {
                typeOfficePassword();
                // Three settle periods leave time for the password, typed after one, to be
                // accepted and the office window to open.
                QTimer::singleShot(3 * kSettleMs, qApp, [&service, &furnace, window, file] {
                    playOfficeScene(furnace, service, window, file);
                });
                service.mmOfficeClick();
            }
        });
    };
    // The console is up once the furnace has told who it is, or after a minute.
    if (!ready)
        ready = [] {
            return true;
        };
    whenReached(std::move(ready), 0, start);
}

} // namespace krn
