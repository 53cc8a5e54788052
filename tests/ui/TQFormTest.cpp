/*
 * Tests the quick console as main composes it, with the factory program library loaded and no
 * furnace link open, so commands raise pop-up hints instead of acting. Fixture helpers find
 * controls by name, show and activate the console, and choose a mass and layer the way a user
 * does; hintNextTick reads which hint the model will show at the next poll tick. The tests cover
 * controls, captions in both languages, tabs, the step table, touch on the graph and parameters,
 * long-press hints, field highlighting, keys, hint timing, and the two consoles agreeing. They
 * also cover the report canvas and layout at two screen sizes in both languages.
 */
#include "ui/TQForm.h"

#include "ConsoleTestFixture.h"
#include "LayoutCheck.h"
#include "ui/GraphPanel.h"
#include "ui/LibraryList.h"
#include "ui/LongPressHint.h"
#include "ui/ParameterField.h"
#include "ui/ParameterPages.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/ProgramPanel.h"
#include "ui/TForm1.h"
#include "ui/graph/ProfileGraph.h"
#include "ui/quick/QuickHintPanel.h"
#include "ui/quick/QuickStepTable.h"
#include "ui/quick/QuickTabs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <string>

namespace krn {
namespace {

// Mass indexes into the factory library; SetUp asserts the library has more masses than the
// highest index used.
constexpr int kClassicMass = 0;   // firing layers only
constexpr int kPressingMass = 10; // its first layer is a pressing layer

// The quick console composed as main composes it, with the factory library loaded.
class TQFormTest : public test::ConsoleTestFixture {
protected:
    void SetUp() override {
        startWithFactoryLibrary();
        ASSERT_GT(model.programs.library().massCount(), kPressingMass);
    }
    // Shuts the composition down after every test, so each test starts with the windows freshly
    // built.
    void TearDown() override { composition.shutdown(); }

    TForm1& console() { return windows->console(); }
    TQForm& quick() { return windows->quick(); }
    // The default widget type is enough for presence checks; a missing name fails the test with
    // the name and returns null.
    template <typename Widget = QWidget> Widget* control(const char* name) {
        auto* found = quick().findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void showQuick() {
        windows->screens().showQuick();
        quick().activateWindow();
        // Activation is awaited because several tests send keys that only an active window
        // receives; refresh then copies the model into the widgets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&quick()));
        quick().refresh();
    }
    void chooseInQuick(int mass, int layer) {
        auto* masses = control<QComboBox>("QcbMasses");
        masses->setCurrentIndex(mass);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the signal is emitted by hand; the list's chosen signal stands for a tap on the layer.
        emit masses->activated(mass);
        emit quick().findChild<LibraryList*>("QlbLayers")->chosen(layer);
        quick().refresh();
    }
    // The hint the panel shows after the next poll tick.
    std::optional<std::uint8_t> hintNextTick() {
        // For example, a hint requested at tick t is visible from t + 1 on, so reading at
        // completedTicks() + 1 shows what the panel will show once the poll timer ticks.
        const std::uint64_t next = furnace().poll().completedTicks() + 1;
        if (!model.popupHint.visible(next))
            return std::nullopt;
        return model.popupHint.number();
    }
};

TEST_F(TQFormTest, everyControlOfTheDataModelIsThereUnderItsName) {
    for (const char* name : {"lblTemperature",
                             "lblPressure",
                             "lblPressurePrefix",
                             "lblNameFurnaceState",
                             "Label9",
                             "lblModeState",
                             "lblHeaterState",
                             "lblPumpState",
                             "lblChamberState",
                             "lblPressState",
                             "PageControl1",
                             "TabSheet1",
                             "TabSheet2",
                             "QcbMasses",
                             "QgbMasses",
                             "QlbLayers",
                             "QgbLayers",
                             "GroupBox1",
                             "edtLastLayer",
                             "lblTimeZone",
                             "lblVacOn",
                             "lblVacOff",
                             "lblNameCurZone",
                             "btnStandBy",
                             "pbStandBy",
                             "pcParameter",
                             "ScrollBox1",
                             "ScrollBox2",
                             "cbCycleProg",
                             "btScrollParamsUp",
                             "btScrollParamsDn",
                             "PageControl3",
                             "TabSheet3",
                             "QpbGraph",
                             "TabSheet6",
                             "clbTable",
                             "ScrollBox3",
                             "btnScrollTableUp",
                             "btnScrollTableDn",
                             "btUp",
                             "btDn",
                             "btHeat",
                             "btPump",
                             "btStartPausePrg",
                             "btStopPrg",
                             "btExit",
                             "btFullView",
                             "tkEditNumPad",
                             "pVsplyvPodskaz",
                             "lblVsplyvPodskaz",
                             "cgQTempatureRange",
                             "cgQRarefractionRange"})
        control(name);
    // The parameter fields are Edit1 to Edit28, all of the ParameterField type.
    for (int n = 1; n <= 28; ++n)
        control<ParameterField>(("Edit" + std::to_string(n)).c_str());
    // The state captions share their names with parameter labels: they are found in their group.
    auto* state = control<QGroupBox>("lblNameFurnaceState");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
        EXPECT_NE(state->findChild<QLabel*>(name), nullptr) << name;
    // Menu items are looked up through the window's accessor and must all exist.
    for (const char* name : {"mmOpen", "mmAdd", "mmSettings", "mmNightMode", "mmStandardMode",
                             "mmExit", "mmServer", "mmSave", "mmPrint", "mmSaveTmt"})
        EXPECT_NE(quick().menuItem(name), nullptr) << name;
}

TEST_F(TQFormTest, captionsInBothLanguages) {
    struct Caption {
        const char* name;
        const char* ru;
        const char* en;
    };
    const Caption buttons[] = {
        {"btStartPausePrg", "Пуск [&A]", "Start [&A]"},
        {"btStopPrg", "Стоп [&S]", "Stop [&S]"},
        {"btDn", "Открыть [&D]", "Open [&D]"},
        {"btUp", "Закрыть [&E]", "Close [&E]"},
        {"btHeat", "Нагрев [&H]", "Heater [&H]"},
        {"btPump", "Насос [&V]", "Pump [&V]"},
        {"btExit", "Выход [&B]", "Exit [&B]"},
        {"btnStandBy", "Выкл.по завершении[R]", "Turn OFF [R]"},
    };
    const Caption groups[] = {
        {"QgbMasses", "Масса [Z]", "Mass [Z]"},
        {"QgbLayers", "Слой [X]", "Layer [X]"},
        {"GroupBox1", "Слой [X]", "Layer [X]"},
        {"lblNameFurnaceState", "Состояние печи", "Furnace State"},
    };
    const Caption labels[] = {
        {"lblNameTime", "Время", "Time"},
        {"lblNameVacOn", "Вакуум вкл.", "Vacuum ON"},
        {"lblNameVacOff", "Вакуум выкл.", "Vacuum OFF"},
        {"Label9", "Нет печи", "No furnace"},
    };
    // The language is changed through the screens, which retranslate both consoles, then each
    // table of captions is checked.
    for (const Language language : {Language::English, Language::Russian}) {
        windows->screens().chooseLanguage(language);
        const bool en = language == Language::English;
        for (const Caption& c : buttons)
            EXPECT_EQ(control<QPushButton>(c.name)->text().toStdString(), en ? c.en : c.ru);
        for (const Caption& c : groups)
            EXPECT_EQ(control<QGroupBox>(c.name)->title().toStdString(), en ? c.en : c.ru);
        for (const Caption& c : labels)
            EXPECT_EQ(control<QLabel>(c.name)->text().toStdString(), en ? c.en : c.ru);
        const QTabWidget& left = quick().leftTabs();
        const QTabWidget& right = quick().rightTabs();
        EXPECT_EQ(left.tabText(0).toStdString(), en ? "Masses [M]" : "Массы [M]");
        EXPECT_EQ(left.tabText(1).toStdString(), en ? "Parameters [N]" : "Параметры [N]");
        EXPECT_EQ(right.tabText(0).toStdString(), en ? "Graphic [G]" : "График [G]");
        EXPECT_EQ(right.tabText(1).toStdString(), en ? "Table [T]" : "Таблица [T]");
        EXPECT_EQ(control<QCheckBox>("cbCycleProg")->text().toStdString(),
                  en ? "Cycle Programm" : "Циклическая");
        EXPECT_EQ(quick().menuItem("mmSettings")->text().toStdString(),
                  en ? "Settings" : "Настройки");
    }
}

// A tap on the parameters tab with no layer leaves the masses tab up and says why.
TEST_F(TQFormTest, theParametersTabOpensOnlyWithALayer) {
    showQuick();
    QTabBar* bar = quick().leftTabs().tabBar();
    // The tab is clicked at its centre as a finger would; with no layer chosen the masses tab
    // stays up and hint 2 is requested.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(TQForm::kParametersTab).center());
    EXPECT_EQ(quick().leftTabs().currentIndex(), TQForm::kMassesTab);
    EXPECT_EQ(hintNextTick(), 2);
    chooseInQuick(kClassicMass, 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(TQForm::kParametersTab).center());
    // Once a layer is chosen, the same click opens the parameters tab.
    EXPECT_EQ(quick().leftTabs().currentIndex(), TQForm::kParametersTab);
}

TEST_F(TQFormTest, theTableHasARowPerStepThatATapCannotTick) {
    showQuick();
    auto* table = control<QListWidget>("clbTable");
    EXPECT_EQ(table->count(), 0);
    chooseInQuick(kPressingMass, 0);
    // A row per step of the chosen layer: five for the pressing mass's first layer, fifteen for
    // the classic one.
    EXPECT_EQ(table->count(), 5);
    chooseInQuick(kClassicMass, 0);
    ASSERT_EQ(table->count(), 15);
    quick().rightTabs().setCurrentIndex(TQForm::kTableTab);
    for (int row : {0, 3}) {
        QListWidgetItem* item = table->item(row);
        EXPECT_FALSE(item->flags().testFlag(Qt::ItemIsUserCheckable));
        const QRect at = table->visualItemRect(item);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at.topLeft() + QPoint(10, 22));
        // A single and a double click on each row must neither tick nor select it.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at.center());
        EXPECT_EQ(item->checkState(), Qt::Unchecked) << row;
        EXPECT_FALSE(item->isSelected()) << row;
    }
    EXPECT_EQ(table->item(0)->text().toStdString(), "Подготовка к выполнению программы");

    // The run's row stands out; the rows done are ticked.
    furnace().run().set(FiringRun);
    // The mask's low three bits mark rows 0 to 2 done and 3 is the running row: row 2 comes out
    // ticked, row 3 selected but unticked.
    furnace().run().quickTable = {0b111, 3};
    quick().refresh();
    EXPECT_TRUE(table->item(3)->isSelected());
    EXPECT_EQ(table->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(table->item(3)->checkState(), Qt::Unchecked);
    const QImage shown = table->viewport()->grab().toImage();
    const QRect row3 = table->visualItemRect(table->item(3));
    // A pixel inside row 3 must show the selected row's colour, so the highlight is really
    // painted.
    EXPECT_EQ(shown.pixelColor(row3.right() - 20, row3.center().y()), QColor(0x1f, 0x6f, 0xb2));
    // Ending the run drops the highlight at the next refresh.
    furnace().run().clear(FiringRun);
    quick().refresh();
    EXPECT_FALSE(table->item(3)->isSelected());
}

// The table comes up only once the run is far down it: the run's row is in view.
TEST_F(TQFormTest, theRunsRowIsInViewWhenTheTableComesUpLater) {
    showQuick();
    test::layOutAt(quick(), {1024, 600});
    chooseInQuick(kClassicMass, 0);
    furnace().run().set(FiringRun);
    // Bits 0 to 12 are set and row 13 runs, far down the fifteen rows, on the small screen.
    furnace().run().quickTable = {0x1FFF, 13};
    quick().refresh();
    QApplication::processEvents();
    // The table tab is opened only after the refresh, so the scroll must happen when the tab
    // appears, not when the run data arrived.
    quick().rightTabs().setCurrentIndex(TQForm::kTableTab);
    auto* table = control<QListWidget>("clbTable");
    QWidget* view = control<QScrollArea>("ScrollBox3")->viewport();
    // Row 13's rectangle, mapped from the table into the scroll box's viewport, so its top and
    // bottom compare with the viewport height.
    const auto row13 = [table, view] {
        return table->visualItemRect(table->item(13)).translated(table->mapTo(view, QPoint(0, 0)));
    };
    // The box scrolls once the tab is up and laid out; the row may be wider than the view.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return row13().top() >= 0 && row13().bottom() < view->height(); }, 2000))
        << row13().y() << " in " << view->height();
    furnace().run().clear(FiringRun);
}

TEST_F(TQFormTest, theReadOutFollowsAFingerAndGoesWhenItLifts) {
    showQuick();
    chooseInQuick(kClassicMass, 0);
    auto* graph = control<ProfileGraph>("QpbGraph");
    QPointingDevice* touch = QTest::createTouchDevice();
    // The readout follows the touch point exactly: a press at the centre, then a move by (20,
    // -10), then a release clears it.
    const QPoint at(graph->width() / 2, graph->height() / 2);
    QTest::touchEvent(graph, touch).press(0, at);
    QApplication::processEvents();
    EXPECT_EQ(graph->pointer(), (Point{at.x(), at.y()}));
    QTest::touchEvent(graph, touch).move(0, at + QPoint(20, -10));
    QApplication::processEvents();
    EXPECT_EQ(graph->pointer(), (Point{at.x() + 20, at.y() - 10}));
    QTest::touchEvent(graph, touch).release(0, at + QPoint(20, -10));
    QApplication::processEvents();
    EXPECT_EQ(graph->pointer(), std::nullopt);
}

// The small screen, where the firing page is taller than its box.
TEST_F(TQFormTest, aFingerDragsTheParametersAndTheButtonsScrollThem) {
    // Laid out at 1024×600 before showing; the ASSERT on the maximum then proves the firing page
    // is taller than its box.
    test::layOutAt(quick(), {1024, 600});
    showQuick();
    chooseInQuick(kClassicMass, 0);
    quick().leftTabs().setCurrentIndex(TQForm::kParametersTab);
    QApplication::processEvents();
    QScrollArea* box = quick().parameterPages().firingScroll();
    QScrollBar* bar = box->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_EQ(bar->value(), 0);

    QPointingDevice* touch = QTest::createTouchDevice();
    QWidget* viewport = box->viewport();
    QPoint at(viewport->width() / 2, viewport->height() - 10);
    QTest::touchEvent(viewport, touch).press(0, at);
    // Ten moves, each a fifteenth of the viewport height, with 20 ms pauses so the scroller sees a
    // drag; two thirds of the height in all, upwards.
    for (int step = 0; step < 10; ++step) {
        at.ry() -= viewport->height() / 15;
        QTest::qWait(20);
        QTest::touchEvent(viewport, touch).move(0, at);
    }
    QTest::touchEvent(viewport, touch).release(0, at);
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->value() > 0; }, 3000));
    // Waiting until the scroller is inactive lets any kinetic scrolling end, so the button checks
    // start from a steady value.
    ASSERT_TRUE(QTest::qWaitFor(
        [box] { return QScroller::scroller(box->viewport())->state() == QScroller::Inactive; },
        3000));

    const int dragged = bar->value();
    QTest::mouseClick(control<QPushButton>("btScrollParamsUp"), Qt::LeftButton);
    // The up button scrolls back from the dragged position, and the down button moves it off the
    // top again.
    EXPECT_LT(bar->value(), dragged);
    QTest::mouseClick(control<QPushButton>("btScrollParamsDn"), Qt::LeftButton);
    EXPECT_GT(bar->value(), bar->minimum());
}

// A finger cannot hover: holding it on a control shows the control's hint, and the release
// after the hint does not press a button. A short tap still does.
TEST_F(TQFormTest, holdingAControlShowsItsHintAndDoesNotPressIt) {
    showQuick();
    chooseInQuick(kClassicMass, 0);
    auto* start = control<QPushButton>("btStartPausePrg");
    auto* field = control<ParameterField>("Edit1");
    auto* economy = control<QLabel>("lblPressurePrefix");
    struct Held {
        QWidget* control;
        int tab;
        QString hint;
    };
    // The cases cover a button, a parameter field on the other tab and a plain label, each with
    // the hint text its hold must show.
    const Held cases[] = {
        {start, TQForm::kMassesTab, "Запуск программы"},
        {field, TQForm::kParametersTab, "Т(°С) предсушки"},
        {economy, TQForm::kMassesTab, "Экономичный режим"},
    };
    for (const Held& held : cases) {
        const std::string name = held.control->objectName().toStdString();
        quick().leftTabs().setCurrentIndex(held.tab);
        QApplication::processEvents();
        ASSERT_TRUE(held.control->isVisible()) << name;
        ASSERT_FALSE(held.hint.isEmpty()) << name;
        QToolTip::hideText();
        // A fresh spy each round, so a stray click is counted against the control being held.
        QSignalSpy clicked(start, &QPushButton::clicked);
        const QPoint centre = held.control->rect().center();
        QTest::mousePress(held.control, Qt::LeftButton, {}, centre);
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000)) << name;
        EXPECT_TRUE(QToolTip::text().contains(held.hint))
            << name << ": " << QToolTip::text().toStdString();
        // The release comes after the hint is up; it must not click the start button or leave it
        // pressed.
        QTest::mouseRelease(held.control, Qt::LeftButton, {}, centre);
        EXPECT_EQ(clicked.count(), 0) << name;
        EXPECT_FALSE(start->isDown()) << name;
    }
    QToolTip::hideText();
    QSignalSpy clicked(start, &QPushButton::clicked);
    // A short tap still clicks once, and waiting past the hold time shows no hint, because the
    // release cancelled it.
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::qWait(LongPressHint::kHoldMs + 100);
    EXPECT_FALSE(QToolTip::isVisible());
}

// The entered field is light blue; leaving it gives it back the window colour.
TEST_F(TQFormTest, theEnteredFieldIsLightBlue) {
    showQuick();
    chooseInQuick(kClassicMass, 0);
    quick().leftTabs().setCurrentIndex(TQForm::kParametersTab);
    const auto background = [](QWidget* field) {
        // The colour is sampled a third of the way across and five pixels above the bottom edge of
        // the field.
        return field->grab().toImage().pixelColor(field->width() / 3, field->height() - 5);
    };
    const QColor lightBlue(0xd5, 0xe6, 0xf3);
    quick().parameterPages().enterField(false, 0);
    QApplication::processEvents();
    auto* first = control<ParameterField>("Edit1");
    EXPECT_EQ(background(first), lightBlue);
    // Entering the second field returns the first to its normal colour and highlights the second.
    quick().parameterPages().enterField(false, 1);
    QApplication::processEvents();
    EXPECT_NE(background(first), lightBlue);
    EXPECT_EQ(background(control<ParameterField>("Edit2")), lightBlue);
}

TEST_F(TQFormTest, keysActInAFieldAndCtrlOrAltCombinationsDoNot) {
    showQuick();
    chooseInQuick(kClassicMass, 0);
    quick().leftTabs().setCurrentIndex(TQForm::kParametersTab);
    auto* field = control<ParameterField>("Edit1");
    field->setFocus();
    const QString before = field->text();
    // D in a field is the open button: with no link the chamber state is unknown.
    QTest::keyClick(field, Qt::Key_D);
    EXPECT_EQ(field->text(), before);
    EXPECT_EQ(hintNextTick(), 9);
    // Clearing the hint lets the next checks tell whether a key raised a new one.
    model.popupHint = {};
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(hintNextTick(), std::nullopt);
    // Ф lies on the A key: start, refused here with no port open.
    QKeyEvent russianA(QEvent::KeyPress, 0x0424, Qt::NoModifier, QString(QChar(0x0424)));
    QApplication::sendEvent(field, &russianA);
    EXPECT_EQ(hintNextTick(), 13);
    // Escape in the field raises no hint.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(hintNextTick(), std::nullopt);
    QTest::keyClick(field, Qt::Key_M);
    EXPECT_EQ(quick().leftTabs().currentIndex(), TQForm::kMassesTab);
    QTest::keyClick(&quick(), Qt::Key_T);
    EXPECT_EQ(quick().rightTabs().currentIndex(), TQForm::kTableTab);
    QTest::keyClick(&quick(), Qt::Key_G);
    EXPECT_EQ(quick().rightTabs().currentIndex(), TQForm::kGraphTab);
    QTest::keyClick(&quick(), Qt::Key_N);
    EXPECT_EQ(quick().leftTabs().currentIndex(), TQForm::kParametersTab);
    // Returning with N puts the focus back on the first field.
    EXPECT_EQ(QApplication::focusWidget(), control<ParameterField>("Edit1"));
}

TEST_F(TQFormTest, keyXChoosesTheFirstLayerWhenNoneIsAndBLeaves) {
    showQuick();
    // Choosing the mass on the standard console leaves no layer selected, which the ASSERT checks
    // before X is pressed.
    console().programLibrary().lbNamesClick(kClassicMass);
    ASSERT_FALSE(model.programs.layerSelected());
    QTest::keyClick(&quick(), Qt::Key_X);
    EXPECT_TRUE(model.programs.layerSelected());
    EXPECT_EQ(model.programs.selectedLayer(), 0);
    QTest::keyClick(&quick(), Qt::Key_B);
    // B leaves the quick console, which is hidden afterwards.
    EXPECT_FALSE(quick().isVisible());
}

// The pop-up hint shows for three poll ticks, also without a link, and a tap hides it.
TEST_F(TQFormTest, thePopupHintShowsForThreeTicksAndATapHidesIt) {
    showQuick();
    // Start with no layer requests hint 2 at the current tick.
    control<QPushButton>("btStartPausePrg")->click();
    const std::uint64_t asked = furnace().poll().completedTicks();
    const auto shownAt = [this](std::uint64_t ticks) {
        return model.popupHint.visible(ticks) ? model.popupHint.number() : -1;
    };
    // Invisible at the requesting tick itself, shown at the following three, gone at the fourth.
    EXPECT_EQ(shownAt(asked), -1);
    EXPECT_EQ(shownAt(asked + 1), 2);
    EXPECT_EQ(shownAt(asked + 3), 2);
    EXPECT_EQ(shownAt(asked + 4), -1);
    // The panel itself, at the next tick: the poll timer ticks with no link open.
    furnace().Timer1Timer();
    quick().refresh();
    EXPECT_EQ(quick().hintPanel().text().toStdString(), "Выберите слой!");
    // The panel takes no focus, so a tap on it does not take the focus from a field.
    EXPECT_EQ(quick().hintPanel().focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(&quick().hintPanel(), Qt::LeftButton);
    EXPECT_FALSE(quick().hintPanel().isVisible());
    // After the tap the hint stays hidden at the next tick, although its three ticks are not over.
    furnace().Timer1Timer();
    quick().refresh();
    EXPECT_FALSE(quick().hintPanel().isVisible());
}

// Both consoles show the same library after each step, whichever console took it.
TEST_F(TQFormTest, theTwoConsolesShowTheSameAfterEveryStep) {
    ProgramPanel& standard = console().programLibrary().programPanel();
    ParameterPages& standardPages = console().programLibrary().parameterPages();
    // Refreshes both consoles, then compares the quick console's masses, layers, parameter texts,
    // pressing page, cycle box and menu items with the standard console's.
    const auto expectSame = [&](const std::string& step) {
        windows->refresh();
        auto* masses = control<QComboBox>("QcbMasses");
        auto* layers = control<LibraryList>("QlbLayers");
        EXPECT_EQ(masses->count(), standard.masses()->count()) << step;
        EXPECT_EQ(masses->currentIndex(), standard.masses()->currentRow()) << step;
        ASSERT_EQ(layers->count(), standard.layers()->count()) << step;
        for (int row = 0; row < layers->count(); ++row)
            EXPECT_EQ(layers->item(row)->text(), standard.layers()->item(row)->text()) << step;
        EXPECT_EQ(layers->currentRow(), standard.layers()->currentRow()) << step;
        EXPECT_EQ(quick().parameterPages().firingTexts(), standardPages.firingTexts()) << step;
        EXPECT_EQ(quick().parameterPages().pressingTexts(), standardPages.pressingTexts()) << step;
        EXPECT_EQ(quick().parameterPages().pressingPageShown(), standardPages.pressingPageShown())
            << step;
        EXPECT_EQ(quick().parameterPages().cycleBox()->isChecked(),
                  standardPages.cycleBox()->isChecked())
            << step;
        EXPECT_EQ(quick().parameterPages().cycleBox()->isEnabled(),
                  standardPages.cycleBox()->isEnabled())
            << step;
        for (const char* item : {"mmOpen", "mmAdd", "mmNightMode"})
            EXPECT_EQ(quick().menuItem(item)->isEnabled(), console().menuItem(item)->isEnabled())
                << item << " " << step;
        // During a run the quick console's layer list gives way to the running layer's name.
        EXPECT_EQ(control<QGroupBox>("QgbLayers")->isVisibleTo(&quick()),
                  standard.layers()->isEnabled())
            << step;
    };
    showQuick();
    chooseInQuick(kClassicMass, 1);
    expectSame("a layer chosen on the quick console");
    console().programLibrary().lbNamesClick(kPressingMass);
    console().programLibrary().lbLayersClick(0);
    expectSame("a pressing layer chosen on the standard console");
    auto* field = control<ParameterField>("Edit22");
    field->setText("905");
    // Both signals are emitted by hand as typing and leaving the field would; the value must reach
    // the standard console's second pressing field.
    emit field->textEdited(field->text());
    emit field->left();
    EXPECT_EQ(standardPages.pressingField(1)->text().toStdString(), "905");
    expectSame("a pressing value typed on the quick console");
    standardPages.cycleBox()->setChecked(true);
    expectSame("the cyclic box ticked on the standard console");
    // Starting a run ticks the cycle box on the quick console and disables opening programs.
    furnace().run().set(FiringRun);
    furnace().runControl().PrepareStartProg();
    expectSame("a run started");
    EXPECT_FALSE(quick().menuItem("mmOpen")->isEnabled());
    EXPECT_TRUE(quick().parameterPages().cycleBox()->isChecked());
    // Aborting reverses both: opening is enabled again and the cycle box unticked.
    furnace().runControl().AbortProgramm();
    expectSame("the run aborted");
    EXPECT_TRUE(quick().menuItem("mmOpen")->isEnabled());
    EXPECT_FALSE(quick().parameterPages().cycleBox()->isChecked());
    chooseInQuick(kClassicMass, 0);
    field = console().findChild<ParameterField*>("Edit1");
    field->setText("450");
    // Only textEdited is emitted, so a typed value must reach the other console before the field
    // is left.
    emit field->textEdited(field->text());
    expectSame("a firing value typed on the standard console");
    EXPECT_EQ(quick().parameterPages().firingField(0)->text().toStdString(), "450");
    windows->screens().chooseLanguage(Language::English);
    expectSame("the language changed");
    // The edits stay unsaved: the end of the test asks nothing.
    model.programs.setProgramModified(false);
}

TEST_F(TQFormTest, theReportPicturesTheGraphOfTheActiveConsole) {
    showQuick();
    // While the quick console is active the report draws its graph; once the standard console is
    // active again, its own graph.
    EXPECT_EQ(&console().reportCanvas(), control<ProfileGraph>("QpbGraph"));
    windows->screens().showStandard();
    console().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console()));
    EXPECT_EQ(&console().reportCanvas(), &console().graph().canvas());
}

// One screen size with the language used for a layout pass.
struct Screen {
    QSize size;
    Language language;
};

// Nothing outside the window, cut or on top of another control; every target touch-sized.
TEST_F(TQFormTest, fitsOnBothScreenSizesInBothLanguages) {
    const Screen screens[] = {
        {{1024, 600}, Language::Russian},
        {{1024, 600}, Language::English},
        {{1366, 768}, Language::Russian},
        {{1366, 768}, Language::English},
    };
    for (const Screen& screen : screens) {
        const std::string name = std::to_string(screen.size.width()) +
                                 (screen.language == Language::English ? " en" : " ru");
        windows->screens().chooseLanguage(screen.language);
        // The language is set before laying out, since the captions' lengths change the sizes
        // checked.
        test::layOutAt(quick(), screen.size);
        for (const auto& [mass, tab] : {std::pair{kClassicMass, TQForm::kMassesTab},
                                        std::pair{kPressingMass, TQForm::kParametersTab}}) {
            chooseInQuick(mass, 0);
            quick().leftTabs().setCurrentIndex(tab);
            quick().refresh();
            QApplication::processEvents();
            // An empty joined list means layoutProblems found no control outside, cut or
            // overlapping, for this mass and tab.
            EXPECT_EQ(test::layoutProblems(quick()).join("\n").toStdString(), "") << name;
        }
        // The longest hint, up while no furnace answers, its last readings still shown.
        FurnaceStatus& last = furnace().link().status();
        last.statusReceived = true;
        last.displayTemperature = 1200;
        last.vacuum = 100;
        model.popupHint.request(13, furnace().poll().completedTicks());
        furnace().Timer1Timer();
        quick().refresh();
        QApplication::processEvents();
        ASSERT_TRUE(quick().hintPanel().isVisible()) << name;
        EXPECT_EQ(test::layoutProblems(quick()).join("\n").toStdString(), "") << name;
        // The hint panel must lie inside the right tab area and must not widen the window beyond
        // the screen.
        EXPECT_TRUE(quick().rightTabs().geometry().contains(quick().hintPanel().geometry()))
            << name;
        EXPECT_LE(quick().width(), screen.size.width()) << name;
        model.popupHint = {};
        // The furnace answers, then falls silent: the state lines give way to "no furnace"
        // without the window outgrowing the screen on the way.
        furnace().link().phases().enterPhase(LinkPhase::Polling, "test");
        quick().refresh();
        QApplication::processEvents();
        furnace().link().phases().enterPhase(LinkPhase::Lost, "test");
        quick().refresh();
        QApplication::processEvents();
        EXPECT_TRUE(control<QLabel>("Label9")->isVisible()) << name;
        EXPECT_LE(quick().width(), screen.size.width()) << name;
        for (auto* button : quick().findChildren<QPushButton*>()) {
            if (!button->isVisible())
                continue;
            // Every visible button is at least 48 pixels each way, a size a finger can hit.
            EXPECT_GE(button->height(), 48) << button->objectName().toStdString() << " " << name;
            EXPECT_GE(button->width(), 48) << button->objectName().toStdString() << " " << name;
        }
        for (const char* name7 :
             {"btStartPausePrg", "btStopPrg", "btDn", "btUp", "btHeat", "btPump", "btExit"})
            EXPECT_GE(control<QPushButton>(name7)->height(), 64) << name7 << " " << name;
        EXPECT_GE(control<QComboBox>("QcbMasses")->height(), 48) << name;
        auto* layers = control<LibraryList>("QlbLayers");
        ASSERT_GT(layers->count(), 0) << name;
        // The first layer row is at least 44 pixels high; the ASSERT above ensures such a row
        // exists.
        EXPECT_GE(layers->visualItemRect(layers->item(0)).height(), 44) << name;

        // A run with the table up: the running layer's box and the zone label in place of the
        // lists.
        furnace().run().set(FiringRun);
        furnace().runControl().PrepareStartProg();
        quick().rightTabs().setCurrentIndex(TQForm::kTableTab);
        windows->refresh();
        QApplication::processEvents();
        EXPECT_EQ(test::layoutProblems(quick()).join("\n").toStdString(), "") << name << " run";
        // During the run the step table must fill the scroll box's viewport in width.
        EXPECT_GE(control<QListWidget>("clbTable")->width(),
                  control<QScrollArea>("ScrollBox3")->viewport()->width())
            << name;
        for (const char* name7 :
             {"btStartPausePrg", "btStopPrg", "btDn", "btUp", "btHeat", "btPump", "btExit"})
            EXPECT_GE(control<QPushButton>(name7)->height(), 64) << name7 << " " << name << " run";
        // The run is aborted and the graph tab restored so the next screen starts in the same
        // state.
        furnace().runControl().AbortProgramm();
        quick().rightTabs().setCurrentIndex(TQForm::kGraphTab);
    }
}

} // namespace
} // namespace krn
