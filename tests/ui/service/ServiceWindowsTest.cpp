/*
 * Exercises the service, office, autotest and heater-firing windows against the furnace and its
 * simulator in a FurnaceSimRig, advancing virtual time with ticks and runFor. Windows are driven
 * by key events sent straight to them and by button clicks, and refresh() is called by hand where
 * the display tick would do it. Results are read from the furnace's procedures and status, from
 * the command codes the rig's ports recorded, and from the message boxes the rig's dialogs
 * collected, whose queued answers supply the user's replies. A parameterised suite lays every
 * window out at two screen sizes in both languages.
 */
#include "console/ConsoleModel.h"
#include "service/Autotest.h"
#include "support/FurnaceSimRig.h"
#include "ui/BarGauge.h"
#include "ui/LayoutCheck.h"
#include "ui/service/HeaterFiringDialog.h"
#include "ui/service/TFormAutotest.h"
#include "ui/service/TFormOffices.h"
#include "ui/service/TFormServices.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace krn {
namespace {

// The service windows over the real furnace and the simulator in virtual time. The windows are
// shown without their modal loop; the test refreshes them as the display tick would.
class ServiceWindowTest : public ::testing::Test {
protected:
    // Later checks read status such as the controller's clock day, so the link must be open and
    // ticks must have run before any window is built.
    void SetUp() override {
        rig.startUp();
        ASSERT_TRUE(rig.furnace.link().isOpen());
        rig.ticks(2);
    }

    // Reports a missing child by name through EXPECT and returns null, so the test goes on;
    // callers ASSERT on it where they must.
    template <typename Widget> Widget* child(QWidget& window, const char* name) {
        auto* widget = window.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Sends the key straight to the window and returns once it is handled, without needing focus.
    static void press(QWidget& window, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }
    // Counts every recorded occurrence of the command's code since the last clear, which is why
    // tests clear rig.ports.commands before counting.
    int sent(Command command) const {
        const auto codes = rig.ports.commandCodes();
        return static_cast<int>(std::count(codes.begin(), codes.end(), code(command)));
    }
    // Counts only boxes whose text matches exactly.
    int boxesSaying(const std::string& text) const {
        return static_cast<int>(
            std::count_if(rig.dialogs.shown.begin(), rig.dialogs.shown.end(),
                          [&](const DialogMessage& m) { return m.text == text; }));
    }

    test::FurnaceSimRig rig;
    // Members start in declaration order: the rig exists before the model takes its clock and logs
    // folder, and parts binds the model, furnace and dialogs after both.
    ConsoleModel model{rig.clock, rig.logsFolder.path()};
    ServiceWindowParts parts{model, rig.furnace, rig.dialogs};
};

TEST_F(ServiceWindowTest, theServiceWindowHasItsNamedControlsAndPageCaptions) {
    TFormServices form(parts);
    form.prepareToShow();
    auto* pages = child<QTabWidget>(form, "pcService");
    ASSERT_NE(pages, nullptr);
    // Eight pages; each caption ends in its hot key, from [I] on the first to [L] on the last.
    ASSERT_EQ(pages->count(), 8);
    EXPECT_EQ(pages->tabText(0).toStdString(), "T°C поддержания [I]");
    EXPECT_EQ(pages->tabText(7).toStdString(), "Клапан давления [L]");
    for (const char* name : {"edtTsupport",
                             "cmbTimeH",
                             "cmbTimeM",
                             "cmbDateD",
                             "cmbDateM",
                             "cmbDateY",
                             "btRunVacCalibr",
                             "edtKvac",
                             "udKvac",
                             "cmbEconomMode",
                             "edtCorrectionT",
                             "udCorrectionT",
                             "btnTermAdj",
                             "lblTimeCorr",
                             "btDriveCalibr",
                             "lblTimeOpen",
                             "lblTimeClose",
                             "lblWorkTime",
                             "btCoolerOn",
                             "btCoolerOff",
                             "btPressValveOn",
                             "btPressValveOff",
                             "lblTemperatureCorr",
                             "lblPressureCorr",
                             "lblPressurePrefix",
                             "btnExit"})
        EXPECT_NE(form.findChild<QWidget*>(name), nullptr) << name;
    // The two gauges must be BarGauge, not just any widget.
    for (const char* name : {"cgTempatureRangeCorr", "cgRarefractionRangeCorr"})
        EXPECT_NE(form.findChild<BarGauge*>(name), nullptr) << name;
    EXPECT_EQ(child<QPushButton>(form, "btnTermAdj")->text().toStdString(), "Нагрев [F9]");
    EXPECT_EQ(child<QPushButton>(form, "btRunVacCalibr")->text().toStdString(), "Пуск [F9]");
    // The day list shows the controller's day.
    EXPECT_EQ(child<QComboBox>(form, "cmbDateD")->currentText().toInt(),
              rig.furnace.status().clock.day);
}

TEST_F(ServiceWindowTest, theActiveServiceWindowTakesTheMarkAndTheStandbyGreyUntilItCloses) {
    // 0xAAAAAA shows up in the style sheet as lowercase #aaaaaa once the window is active;
    // activation sets activeScreen and hiding resets it to None.
    model.windowColour = 0xAAAAAA;
    TFormServices form(parts);
    form.prepareToShow();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(model.activeScreen, ActiveScreen::ServiceSettings);
    EXPECT_NE(form.styleSheet().indexOf("#aaaaaa"), -1) << form.styleSheet().toStdString();
    form.hide();
    EXPECT_EQ(model.activeScreen, ActiveScreen::None);
}

TEST_F(ServiceWindowTest, hotKeysChoosePagesAndF9StartsOnlyTheCalibrationPages) {
    TFormServices form(parts);
    form.prepareToShow();
    form.show();
    auto* pages = child<QTabWidget>(form, "pcService");
    // K opens the cooler page, where F9 must start nothing: no operation and none of the three
    // start commands, while Q switches the cooler with one SetCooler.
    press(form, Qt::Key_K);
    ASSERT_EQ(pages->currentWidget()->objectName(), "tsCooler");
    rig.ports.commands.clear();
    press(form, Qt::Key_F9);
    rig.ticks(1);
    EXPECT_TRUE(rig.furnace.operation().is(ServiceOp::None));
    EXPECT_EQ(sent(Command::StartDriveCalibration) + sent(Command::StartVacuumCalibration) +
                  sent(Command::SendFiringProgramAndStart),
              0);
    press(form, Qt::Key_Q);
    rig.ticks(1);
    EXPECT_EQ(sent(Command::SetCooler), 1);

    // M opens drive calibration, where F9 starts it; the button then reads Stop, hot keys for
    // other pages are ignored, and F9 again stops it at once, without a tick.
    press(form, Qt::Key_M);
    ASSERT_EQ(pages->currentWidget()->objectName(), "tsDriveCalibr");
    press(form, Qt::Key_F9);
    rig.ticks(1);
    EXPECT_TRUE(rig.furnace.procedures().driveCalibration().running());
    form.refresh();
    EXPECT_EQ(child<QPushButton>(form, "btDriveCalibr")->text().toStdString(), "Стоп [F9]");
    // Pages stay put while a procedure runs.
    press(form, Qt::Key_I);
    EXPECT_EQ(pages->currentWidget()->objectName(), "tsDriveCalibr");
    press(form, Qt::Key_F9);
    EXPECT_FALSE(rig.furnace.procedures().driveCalibration().running());
}

TEST_F(ServiceWindowTest, theServiceWindowRefusesToCloseOnlyWhileItsProcedureRuns) {
    TFormServices form(parts);
    form.prepareToShow();
    form.show();
    // While drive calibration, one of this window's procedures, runs, Escape keeps the window open
    // and shows one box; after stopping, Escape closes it and the next tick sends one SetCooler
    // and one SetPressValve.
    ASSERT_TRUE(rig.furnace.procedures().driveCalibration().start());
    rig.ticks(1);
    press(form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(boxesSaying("Идёт выполнение программы!"), 1);

    rig.furnace.procedures().driveCalibration().stop();
    rig.ports.commands.clear();
    press(form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    rig.ticks(1);
    EXPECT_EQ(sent(Command::SetCooler), 1);
    EXPECT_EQ(sent(Command::SetPressValve), 1);
}

TEST_F(ServiceWindowTest, aWindowClosesWhileAProcedureItDidNotStartRuns) {
    // Overheat adjustment is started before this window exists, and Escape still closes the window
    // without a box.
    ASSERT_TRUE(rig.furnace.procedures().overheatAdjustment().start());
    TFormServices form(parts);
    form.prepareToShow();
    form.show();
    press(form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(boxesSaying("Идёт выполнение программы!"), 0);
}

TEST_F(ServiceWindowTest, officeEditsWaitForTheBlockAndTheOverheatAdjustmentHoldsTheWindow) {
    TFormOffices form(parts);
    form.prepareToShow();
    form.show();
    auto* offset = child<QLineEdit>(form, "edtTcouple_offset");
    ASSERT_NE(offset, nullptr);
    // Clearing identified disables the offset field; two ticks identify the block again, and the
    // field then shows an offset of 100.
    rig.furnace.link().status().identified = false; // as on a new link
    form.refresh();
    EXPECT_FALSE(offset->isEnabled());
    rig.ticks(2);
    form.refresh();
    EXPECT_TRUE(offset->isEnabled());
    EXPECT_EQ(offset->text().toStdString(), "100");
    EXPECT_FALSE(child<QLabel>(form, "lblThermocoupleSharp")->text().isEmpty());

    // While overheat adjustment runs, the button reads Stop, the coefficient field is read-only
    // and Escape is refused; a second click stops it, and Escape then closes the window.
    child<QPushButton>(form, "btnStartOverheatAdjust")->click();
    form.refresh();
    EXPECT_EQ(child<QPushButton>(form, "btnStartOverheatAdjust")->text().toStdString(), "Стоп");
    EXPECT_TRUE(child<QLineEdit>(form, "edtKoverheat")->isReadOnly());
    press(form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    child<QPushButton>(form, "btnStartOverheatAdjust")->click();
    press(form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ServiceWindowTest, theHeaterFiringDialogAsksBeforeEndingAFiringNotDone) {
    HeaterFiringDialog dialog(parts);
    ASSERT_TRUE(rig.furnace.procedures().heaterFiring().start());
    // After five virtual seconds the firing is still running, so Escape must ask before ending it.
    rig.runFor(std::chrono::seconds(5));
    dialog.show();
    dialog.refresh();
    EXPECT_EQ(child<QLabel>(dialog, "lblName")->text().left(7).toStdString(), "Участок");
    // Answers are used in order: No keeps the dialog open, and Yes on the second Escape closes it
    // and ends the firing.
    rig.dialogs.answers = {DialogAnswer::No, DialogAnswer::Yes};
    press(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxesSaying("Прервать обжиг нагревателя?"), 1);
    press(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(rig.furnace.procedures().heaterFiring().running());
}

TEST_F(ServiceWindowTest, theAutotestBarsMoveWhileUnderTestAndCancelStopsTheTest) {
    TFormAutotest form(parts);
    ASSERT_TRUE(form.startTest());
    form.show();
    auto* opening = child<QProgressBar>(form, "ProgressBar1");
    ASSERT_NE(opening, nullptr);
    // Runs up to 120 virtual seconds until the controller reports test step 1 or more.
    for (int second = 0; second < 120 && rig.furnace.status().testStep < 1; ++second)
        rig.runFor(std::chrono::seconds(1));
    rig.ticks(1); // the step read on a tick shows on the next
    form.refresh();
    EXPECT_EQ(opening->maximum(), 0); // the busy style
    EXPECT_EQ(child<QProgressBar>(form, "ProgressBar5")->value(), 0);
    // Exit both closes the window and stops the test; StopMode goes out on the next tick.
    child<QPushButton>(form, "btnExit")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(rig.furnace.procedures().autotest().running());
    rig.ticks(1);
    EXPECT_GE(sent(Command::StopMode), 1);
}

TEST_F(ServiceWindowTest, theAutotestWindowClosesByItselfWhenTheTestEnds) {
    TFormAutotest form(parts);
    ASSERT_TRUE(form.startTest());
    form.show();
    // Allows up to 900 virtual seconds for the test to finish; refresh() then closes the window
    // and shows the success box once.
    for (int second = 0; second < 900 && rig.furnace.procedures().autotest().running(); ++second)
        rig.runFor(std::chrono::seconds(1));
    form.refresh();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(boxesSaying("Проверка работоспособности прошла успешно.\nКРН готова к дальнейшей "
                          "эксплуатации."),
              1);
}

// A screen size with the name used in failure messages.
struct Screen {
    const char* name;
    QSize size;
};

class ServiceWindowLayout : public ServiceWindowTest,
                            public ::testing::WithParamInterface<Language> {};

// Texts are set in the parameter's language before layout, by prepareToShow for the two settings
// windows and by relabel for the other two. At each size, each window must report no layout
// problems and keep its frame inside the screen measured from the origin; it is then hidden before
// the next window is laid out.
TEST_P(ServiceWindowLayout, everyControlFitsOnTheSmallAndTheWideScreen) {
    model.catalogue.setLanguageIndex(GetParam());
    TFormServices services(parts);
    TFormOffices offices(parts);
    TFormAutotest autotest(parts);
    HeaterFiringDialog firing(parts);
    services.prepareToShow();
    offices.prepareToShow();
    autotest.relabel();
    firing.relabel();
    for (const Screen& screen :
         {Screen{"1024x600", {1024, 600}}, Screen{"1366x768", {1366, 768}}}) {
        for (QDialog* window : {static_cast<QDialog*>(&services), static_cast<QDialog*>(&offices),
                                static_cast<QDialog*>(&autotest), static_cast<QDialog*>(&firing)}) {
            test::layOutAt(*window, screen.size);
            EXPECT_EQ(test::layoutProblems(*window).join("\n").toStdString(), "")
                << window->objectName().toStdString() << " at " << screen.name;
            EXPECT_TRUE(QRect(QPoint(0, 0), screen.size).contains(window->frameGeometry()))
                << window->objectName().toStdString() << " at " << screen.name;
            window->hide();
        }
    }
}

// Runs the layout suite once in Russian and once in English.
INSTANTIATE_TEST_SUITE_P(Languages, ServiceWindowLayout,
                         ::testing::Values(Language::Russian, Language::English));

} // namespace
} // namespace krn
