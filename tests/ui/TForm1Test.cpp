/*
 * Tests for the standard console window built by ConsoleTestFixture. Each test first arranges what
 * it needs, such as a settings value or a file in the way, and then calls start(). It then drives
 * the console through menu actions, buttons or click handlers, and inspects widgets found by
 * object name, the fake dialogs, the fake sound counter and files in the temporary folder. One
 * table lists every relabelled control with its Russian and English text, so a single helper
 * checks a whole language at once. Other tests cover saved language choices, field hints, stage
 * colours, closing during a run, start-up folders and the log, the status hint panel,
 * model-dependent menus, shortcuts and the swap with the quick console.
 */
#include "ui/TForm1.h"

#include "ConsoleTestFixture.h"
#include "core/DataFolders.h"
#include "core/TextEncoding.h"
#include "ui/ParameterPages.h"
#include "ui/StatusLine.h"
#include "ui/TFormWelcome.h"
#include "ui/TQForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QToolButton>
#include <fstream>

namespace krn {
namespace {

// Which property of a control a table row compares: Text reads an action, label or button text,
// Title reads a group box title, Hint reads the tooltip and PageTitle reads the window title of a
// tab page.
enum class Shows { Text, Title, Hint, PageTitle };

// One expectation per row: the object name, the property it shows and its text in each language. A
// control can appear in more than one row with different Shows values, as sbStartPrg does for its
// text and its hint.
struct Relabelled {
    const char* name;
    Shows shows;
    const char* ru;
    const char* en;
};

// Every control the console relabels, with its text in both languages.
const Relabelled relabelTable[] = {
    {"Label1", Shows::Text, "Температура", "Temperature"},
    {"Label5", Shows::Text, "Температура", "Temperature"},
    {"Label17", Shows::Text, "Температура", "Temperature"},
    {"Label21", Shows::Text, "Температура", "Temperature"},
    {"Label29", Shows::Text, "Температура", "Temperature"},
    {"Label35", Shows::Text, "Температура", "Temperature"},
    {"Label3", Shows::Text, "Время", "Time"},
    {"Label7", Shows::Text, "Время", "Time"},
    {"Label19", Shows::Text, "Время", "Time"},
    {"Label33", Shows::Text, "Время", "Time"},
    {"Label9", Shows::Text, "Уровень", "Level"},
    {"Label13", Shows::Text, "Уровень", "Level"},
    {"Label11", Shows::Text, "Закрывание", "Closing"},
    {"Label15", Shows::Text, "Закрывание", "Closing"},
    {"Label31", Shows::Text, "Время", "Time"},
    {"Label37", Shows::Text, "Время", "Time"},
    {"Label23", Shows::Text, "Скорость", "Speed"},
    {"Label27", Shows::Text, "Обжиг", "Firing"},
    {"Label39", Shows::Text, "Включение", "On"},
    {"Label41", Shows::Text, "Выключение", "Off"},
    {"Label4", Shows::Text, "мин", "min"},
    {"Label12", Shows::Text, "мин", "min"},
    {"Label8", Shows::Text, "мин", "min"},
    {"Label16", Shows::Text, "мин", "min"},
    {"Label20", Shows::Text, "мин", "min"},
    {"Label32", Shows::Text, "мин", "min"},
    {"Label34", Shows::Text, "мин", "min"},
    {"Label38", Shows::Text, "мин", "min"},
    {"Label24", Shows::Text, "°C/мин", "°C/min"},
    {"lblFiringDimension", Shows::Text, "мм:сс", "mm:ss"},
    {"Label25", Shows::Text, "мм:сс <-> °C", "mm:ss <-> °C"},
    {"Label26", Shows::Text, "мм:сс <-> сек", "mm:ss <-> sec"},
    {"Label28", Shows::Text, "Температура", "Temperature"},
    {"Label43", Shows::Text, "Температура", "Temperature"},
    {"Label47", Shows::Text, "Время", "Time"},
    {"Label49", Shows::Text, "Время", "Time"},
    {"Label53", Shows::Text, "Время", "Time"},
    {"Label45", Shows::Text, "Скорость", "Speed"},
    {"Label46", Shows::Text, "°C/мин", "°C/min"},
    {"Label50", Shows::Text, "мин", "min"},
    {"Label51", Shows::Text, "мин", "min"},
    {"Label54", Shows::Text, "мин", "min"},
    {"Label48", Shows::Text, "сек", "sec"},
    {"Label52", Shows::Text, "сек", "sec"},
    {"gbPreDry", Shows::Title, "1.Предварительная сушка", "1.Predrying"},
    {"gbDry", Shows::Title, "2.Сушка", "2.Drying"},
    {"gbPreHeat", Shows::Title, "3.Предварительный нагрев", "3.Preheating"},
    {"gbHeat", Shows::Title, "4.Нагрев", "4.Heating"},
    {"gbCool", Shows::Title, "5.Охлаждение", "5.Cooling"},
    {"gbTempering", Shows::Title, "6.Закалка", "6.Tempering"},
    {"gbOpen", Shows::Title, "7.Открывание", "7.Opening"},
    {"gbVacuum", Shows::Title, "Вакуум", "Vacuum"},
    {"gbReadyPress", Shows::Title, "1.Готовность", "1.Preparedness"},
    {"gbHeatPress", Shows::Title, "2.Нагрев", "2.Heating"},
    {"gbFiringPress", Shows::Title, "3.Обжиг", "3.Firing"},
    {"gbPressPress", Shows::Title, "4.Прессование", "4.Pressing"},
    {"gbOpenPress", Shows::Title, "5.Открывание", "5.Opening"},
    {"mmAddition", Shows::Text, "Настройки", "Settings"},
    {"mmService", Shows::Text, "Сервисные", "Services"},
    {"mmOffice", Shows::Text, "Служебные", "Offices"},
    {"mmServiceBasic", Shows::Text, "Общие настройки", "Basic Services"},
    {"mmAutotest", Shows::Text, "Автотест", "Autotest"},
    {"mmView", Shows::Text, "Режим", "Mode"},
    {"mmQuickMode", Shows::Text, "Экспресс", "Express"},
    {"mmStandardMode", Shows::Text, "Стандартный", "Standard"},
    {"mmNightMode", Shows::Text, "Ночной режим", "Night mode"},
    {"mmPort", Shows::Text, "Выбор порта", "COM-port sets"},
    {"mmOpen", Shows::Text, "Открыть", "Open"},
    {"mmExit", Shows::Text, "Выход", "Exit"},
    {"mmVersion", Shows::Text, "Версия печи", "Furnace version"},
    {"mmFile", Shows::Text, "Файл", "File"},
    {"mmHelp1", Shows::Text, "Помощь", "Help"},
    {"mmAbout1", Shows::Text, "О программе", "About"},
    {"mmPair", Shows::Text, "Сопряжение", "Pairing"},
    {"mmSerialNumber", Shows::Text, "Серийный номер", "Serial number"},
    {"mmProgram", Shows::Text, "Программа", "Program"},
    {"mmServer", Shows::Text, "Сервер", "Server"},
    {"mmAdd", Shows::Text, "Добавить", "Add"},
    {"mmSave", Shows::Text, "Сохранить массы...", "Save masses..."},
    {"mmPrint", Shows::Text, "Печать...", "Print..."},
    {"mmSaveTmt", Shows::Text, "Сохранить телеметрию", "Save telemetry"},
    {"mmEdit", Shows::Text, "Параметры", "Parameters"},
    {"mmCopy", Shows::Text, "Копировать", "Copy"},
    {"mmPaste", Shows::Text, "Вставить", "Paste"},
    {"sbStartPrg", Shows::Text, "Пуск", "Start"},
    {"sbStopPrg", Shows::Text, "Стоп", "Stop"},
    {"sbChamberOpen", Shows::Text, "Открыть", "Open"},
    {"sbChamberClose", Shows::Text, "Закрыть", "Close"},
    {"sbMnlHeat", Shows::Text, "Нагрев", "Heater"},
    {"sbMnlPump", Shows::Text, "Насос", "Pump"},
    {"sbExit", Shows::Text, "Выход", "Exit"},
    {"sbOpenFile", Shows::Hint, "Открыть файл", "Open file"},
    {"sbAddFile", Shows::Hint, "Добавить из файла", "Add from file"},
    {"sbSaveFile", Shows::Hint, "Сохранить массы...", "Save masses..."},
    {"sbStartPrg", Shows::Hint, "Запуск программы", "Start program"},
    {"sbStopPrg", Shows::Hint, "Прервать программу", "Abort program"},
    {"sbExit", Shows::Hint, "Выход", "Exit"},
    {"sbTemperature", Shows::Hint, "Температура в камере", "Temperature in chamber"},
    {"sbPressure", Shows::Hint, "Разрежение в камере", "Rarefaction in chamber"},
    {"sbChamberOpen", Shows::Hint, "Открыть камеру", "Open chamber"},
    {"sbChamberClose", Shows::Hint, "Закрыть камеру", "Close chamber"},
    {"sbRst", Shows::Hint, "Сброс", "Reset"},
    {"sbMnlHeat", Shows::Hint, "Включение/выключение нагревателя", "Heater ON/OFF"},
    {"sbMnlPump", Shows::Hint, "Включение/выключение вакуумнасоса", "Pump ON/OFF"},
    {"cbCycleProg", Shows::Text, "Циклическая", "Cycle Programm"},
    {"TabSheet1", Shows::PageTitle, "Обжиг ", "Firing "},
    {"TabSheet2", Shows::PageTitle, "Прессование ", "Pressing "},
    {"lbNames", Shows::Hint, "Двойной клик для переименования", "Double click for rename"},
    {"lbLayers", Shows::Hint, "Двойной клик для переименования", "Double click for rename"},
    {"lblMass", Shows::Text, "Масса [Z]", "Mass [Z]"},
    {"lblLayer", Shows::Text, "Слой [X]", "Layer [X]"},
    {"lblParameters", Shows::Text, "Параметры [N]", "Parameters [N]"},
    {"lblMessages", Shows::Text, "Сообщения", "Messages"},
};

// The text a control shows in the way the table names.
QString shownText(const QObject* control, Shows shows) {
    // Hint and PageTitle rows must name widgets, and Title rows must name group boxes, because
    // these three casts are not checked.
    if (shows == Shows::Hint)
        return static_cast<const QWidget*>(control)->toolTip();
    if (shows == Shows::PageTitle)
        return static_cast<const QWidget*>(control)->windowTitle();
    if (shows == Shows::Title)
        return static_cast<const QGroupBox*>(control)->title();
    // Text rows try QAction, then QLabel, then QAbstractButton, which covers push buttons, tool
    // buttons and the cbCycleProg check box. Any other type yields "<no text>", which matches no
    // expected text, so that row fails and reports its name.
    if (const auto* action = qobject_cast<const QAction*>(control))
        return action->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return QStringLiteral("<no text>");
}

// An ASSERT inside this void helper returns only from the helper. A missing control therefore
// stops the check of the rows after it, but the calling test goes on. Any language other than
// English is compared against the Russian column.
void expectRelabelled(const TForm1& console, Language language) {
    for (const Relabelled& row : relabelTable) {
        const QObject* control = console.findChild<QObject*>(row.name);
        ASSERT_NE(control, nullptr) << row.name << " is missing";
        const char* expected = language == Language::English ? row.en : row.ru;
        EXPECT_EQ(shownText(control, row.shows).toStdString(), expected) << row.name;
    }
}

using TForm1Test = test::ConsoleTestFixture;

// With no saved language the console starts in Russian.
TEST_F(TForm1Test, everyControlIsLabelledInTheStartLanguage) {
    start();
    expectRelabelled(windows->console(), Language::Russian);
}

// The value is written before start() so the catalogue reads it on start-up. Elsewhere English is
// saved as "1", so "7" is out of range and falls back to Russian.
TEST_F(TForm1Test, languageAboveOneInTheSettingsStartsInRussian) {
    writeSetting("KRN LAST USER", "LastLanguage", "7");
    start();
    EXPECT_EQ(model.catalogue.languageIndex(), Language::Russian);
    expectRelabelled(windows->console(), Language::Russian);
}

// Triggering each language action relabels every row in the table and leaves that action checked.
// Switching back proves the texts are replaced each time.
TEST_F(TForm1Test, switchingToEnglishRelabelsEveryControlAndBack) {
    start();
    TForm1& console = windows->console();
    console.findChild<QAction*>("mmEnglish")->trigger();
    expectRelabelled(console, Language::English);
    EXPECT_TRUE(console.findChild<QAction*>("mmEnglish")->isChecked());
    console.findChild<QAction*>("mmRussian")->trigger();
    expectRelabelled(console, Language::Russian);
    EXPECT_TRUE(console.findChild<QAction*>("mmRussian")->isChecked());
}

// A field's tooltip holds its description and its allowed range. Edit1's tooltip adds a second
// line with a constraint against another field.
TEST_F(TForm1Test, fieldHintsAreDescriptionAndRange) {
    start();
    const auto* field = windows->console().findChild<QWidget*>("Edit1");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->toolTip().toStdString(), "Т(°С) предсушки 20 <Т< 700\nТ< Тсушка");
    const auto* pressing = windows->console().findChild<QWidget*>("Edit28");
    ASSERT_NE(pressing, nullptr);
    EXPECT_EQ(pressing->toolTip().toStdString(), "t(минут) открывания столика 0 <t< 15");
}

// The first switch writes "1" under KRN LAST USER / LastLanguage. After the settings file is
// deleted, a second switch to the same language must not create the file again, and the language
// stays English.
TEST_F(TForm1Test, choosingTheCurrentLanguageAgainWritesNothing) {
    start();
    TForm1& console = windows->console();
    console.mmEnglishClick();
    EXPECT_EQ(model.consoleParameters.readString("KRN LAST USER", "LastLanguage", ""), "1");
    std::filesystem::remove(model.paths.consoleParameters);
    console.mmEnglishClick();
    EXPECT_FALSE(std::filesystem::exists(model.paths.consoleParameters));
    EXPECT_EQ(model.catalogue.languageIndex(), Language::English);
}

// The language is changed from the welcome window's menu. The welcome button, the console's File
// menu and the quick console's language check all follow the change.
TEST_F(TForm1Test, theOtherWindowsFollowALanguageChange) {
    start();
    windows->welcome().findChild<QAction*>("MenuItem22")->trigger();
    EXPECT_EQ(model.catalogue.languageIndex(), Language::English);
    EXPECT_EQ(windows->welcome().findChild<QPushButton*>("btnStandard")->text().toStdString(),
              "Standard mode [2]");
    EXPECT_EQ(windows->console().findChild<QAction*>("mmFile")->text().toStdString(), "File");
    EXPECT_TRUE(windows->quick().findChild<QAction*>("mmEnglish")->isChecked());
}

// Each expected value is what QColor::name returns for the box's stageColour property, in
// lower-case #rrggbb form. The pressing boxes reuse the firing colours in order: gbHeatPress
// matches gbPreDry, gbFiringPress matches gbDry, gbPressPress matches gbPreHeat and gbOpenPress
// matches gbHeat.
TEST_F(TForm1Test, stageBoxesTakeTheirColoursFromBgrValues) {
    start();
    const struct {
        const char* box;
        const char* rgb;
    } colours[] = {
        {"gbPreDry", "#f6bbff"},     {"gbDry", "#bafefd"},       {"gbPreHeat", "#ffebb9"},
        {"gbHeat", "#bafec1"},       {"gbCool", "#ffffba"},      {"gbTempering", "#bacafe"},
        {"gbOpen", "#ffbacc"},       {"gbHeatPress", "#f6bbff"}, {"gbFiringPress", "#bafefd"},
        {"gbPressPress", "#ffebb9"}, {"gbOpenPress", "#bafec1"}};
    for (const auto& c : colours) {
        const auto* box = windows->console().findChild<QGroupBox*>(c.box);
        ASSERT_NE(box, nullptr) << c.box;
        EXPECT_EQ(box->property("stageColour").value<QColor>().name().toStdString(), c.rgb)
            << c.box;
    }
}

// Standard mode is shown first so that the test can see the console hide. While FiringRun is set,
// mmExit shows exactly one warning and the console stays open. After the run clears, sbExit closes
// the console and adds no dialog, so the count stays at one.
TEST_F(TForm1Test, closingDuringARunIsRefusedWithAMessage) {
    start();
    TForm1& console = windows->console();
    console.mmStandardModeClick();
    ASSERT_TRUE(console.isVisible());
    furnace().run().set(FiringRun);
    console.findChild<QAction*>("mmExit")->trigger();
    EXPECT_TRUE(console.isVisible());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Внимание");
    EXPECT_EQ(dialogs.shown[0].text, "Идёт выполнение программы!");

    furnace().run().clear(FiringRun);
    console.findChild<QToolButton*>("sbExit")->click();
    EXPECT_FALSE(console.isVisible());
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

// The log file name and the time stamp come from the fake clock. The file must hold exactly one
// separator line encoded as UTF-16LE, even after two shutdowns. The memo shows the same line
// without its trailing newline.
TEST_F(TForm1Test, startUpCreatesTheFoldersAndShutdownLogsItsLineInUtf16) {
    start();
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Users"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Logs"));
    windows->shutdown();
    windows->shutdown(); // the end of the application runs once
    const auto bytes = readWholeFile(folder.path() / "Logs" / "20240101.log");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, encoding::toUtf16LeBytes("12:00:00 //-----------------------------\n"));
    const auto* memo = windows->console().findChild<QPlainTextEdit*>("mMessage");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText().toStdString(), "12:00:00 //-----------------------------");
}

// Each log line is prefixed with the clock's hh:mm:ss. After the clock advances five seconds the
// second line carries the later stamp and appears first in the memo, above the older line.
TEST_F(TForm1Test, theMemoShowsTheNewestLineOnTop) {
    start();
    model.log.add(" first");
    clock.advance(std::chrono::seconds(5));
    model.log.add(" second");
    const auto* memo = windows->console().findChild<QPlainTextEdit*>("mMessage");
    EXPECT_EQ(memo->toPlainText().toStdString(), "12:00:05 second\n12:00:00 first");
}

// A status tip event is sent straight to the button, as hovering would send it. The console routes
// the text to the hint panel, where it equals the button's Russian hint from the table.
TEST_F(TForm1Test, hintsGoToTheFifthStatusPanel) {
    start();
    TForm1& console = windows->console();
    QStatusTipEvent tip(console.speedButton("sbStartPrg")->statusTip());
    QApplication::sendEvent(console.speedButton("sbStartPrg"), &tip);
    EXPECT_EQ(console.statusLine().panelText(StatusLine::kHintPanel).toStdString(),
              "Запуск программы");
}

// Before any furnace answers, the model code is 0. Night mode shows its refusal text and the
// version item shows the unknown-model caption, in that order.
TEST_F(TForm1Test, nightModeAndVersionBeforeAFurnaceAnswersShowTheUnknownModel) {
    start();
    TForm1& console = windows->console();
    console.menuItem("mmNightMode")->trigger();
    console.menuItem("mmVersion")->trigger();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Этот режим для КРН 2.0 ГРАНДЕ и выше.");
    EXPECT_EQ(dialogs.shown[1].caption, "Неизвестный тип печи (id=0).");
}

// With the model code set to 15 and the next dialog answered Yes, the click handler emits
// nightModeRequested exactly once. The lambda counts each emission.
TEST_F(TForm1Test, nightModeYesOnAGrandeAsksTheLinkForNightMode) {
    start();
    furnace().link().status().modelCode = 15;
    dialogs.answers = {DialogAnswer::Yes};
    int requests = 0;
    QObject::connect(&windows->console(), &TForm1::nightModeRequested, [&requests] { ++requests; });
    windows->console().mmNightModeClick();
    EXPECT_EQ(requests, 1);
}

// Shortcuts are compared in the portable text form QKeySequence::toString returns.
TEST_F(TForm1Test, menuShortcutsAreTheConsoleKeys) {
    start();
    const struct {
        const char* item;
        const char* keys;
    } shortcuts[] = {{"mmExit", "Ctrl+X"},
                     {"mmNightMode", "Ctrl+N"},
                     {"mmQuickMode", "Ctrl+Y"},
                     {"mmCopy", "Ctrl+C"},
                     {"mmPaste", "Ctrl+V"}};
    for (const auto& s : shortcuts)
        EXPECT_EQ(windows->console().menuItem(s.item)->shortcut().toString().toStdString(), s.keys)
            << s.item;
}

// Each speed button plays one click sound when pressed. Stop with no program running and Pump with
// no furnace connected still give two clicks in total.
TEST_F(TForm1Test, speedButtonsClickFirst) {
    start();
    TForm1& console = windows->console();
    console.mmStandardModeClick();
    console.speedButton("sbStopPrg")->click();
    console.speedButton("sbMnlPump")->click();
    EXPECT_EQ(sound.clicks, 2);
}

// Quick mode hides the console and shows the quick console. The quick console's standard-mode item
// reverses the swap.
TEST_F(TForm1Test, quickModeHidesTheConsoleAndTheQuickConsoleComesBack) {
    start();
    TForm1& console = windows->console();
    console.mmStandardModeClick();
    console.menuItem("mmQuickMode")->trigger();
    EXPECT_FALSE(console.isVisible());
    EXPECT_TRUE(windows->quick().isVisible());
    windows->quick().menuItem("mmStandardMode")->trigger();
    EXPECT_TRUE(console.isVisible());
    EXPECT_FALSE(windows->quick().isVisible());
}

// Users is created beforehand so that only Logs can fail. A regular file at that path blocks the
// directory, and start() throws FolderCreationError.
TEST_F(TForm1Test, aLogFolderThatCannotBeCreatedStopsTheStart) {
    std::filesystem::create_directories(folder.path() / "Users");
    std::ofstream(folder.path() / "Logs") << "a file in the way";
    EXPECT_THROW(start(), FolderCreationError);
}

} // namespace
} // namespace krn
