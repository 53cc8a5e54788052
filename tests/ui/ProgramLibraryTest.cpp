/*
 * Exercises the program library panel of the composed console against a copy of the factory
 * library. Tests open it through scripted file dialogs, choose masses and layers, type into
 * ParameterFields or tap the numeric keypad, and then read back the layer values in
 * model.programs, the modified flag, the log, and what the scripted message dialogs were shown.
 * FakeFileDialogs supplies the paths to open or save and records open titles and saves, while the
 * fixture's FakeDialogs answers questions. The row constants are flat rows across the whole
 * library, whereas lbLayersClick takes a position within the chosen mass.
 */
#include "ConsoleTestFixture.h"
#include "programs/ProgramFile.h"
#include "programs/ProgramFiles.h"
#include "support/fakes/FakeFileDialogs.h"
#include "ui/LibraryList.h"
#include "ui/NumericKeypad.h"
#include "ui/ParameterField.h"
#include "ui/ParameterPages.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/ProgramPanel.h"
#include "ui/TAddMass.h"
#include "ui/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace krn {
namespace {

namespace fs = std::filesystem;

// Rows and layer positions of the factory library that the cases below use.
constexpr int kClassicMass = 0;  // "МК Классика": eight firing layers, rows 0..7
constexpr int kZirconiaMass = 4; // "Облицовка ZrO2": its fourth layer (row 27) has a timed
constexpr int kZirconiaRow = 27; // vacuum switch-off
constexpr int kPressingMass = 10; // "Прессование LS2": three pressing layers, then two firing
// Flat row of the pressing mass's first layer; params(kPressingFirstRow + 1) is its second layer.
constexpr int kPressingFirstRow = 53;

// The console with the factory library installed and a copy of it as the operator's library.
class ProgramLibraryTest : public test::ConsoleTestFixture {
protected:
    void SetUp() override {
        fs::create_directories(folder.path() / "FactorySetting");
        fs::copy_file(KRN_FACTORY_LIBRARY,
                      folder.path() / "FactorySetting" / "Studio_20_Factory.krn");
        // The operator's copy is the file the tests open, edit and overwrite.
        fs::copy_file(KRN_FACTORY_LIBRARY, library());
        start();
        // The panel exists only once start() has created the windows, so the dialogs are installed
        // after it.
        panel().setProgramFileDialogs(files);
    }
    // The end of the application asks the file dialogs, which go before the composition.
    void TearDown() override { composition.shutdown(); }

    TForm1& console() { return windows->console(); }
    ProgramLibraryPanel& panel() { return console().programLibrary(); }
    ProgramModel& programs() { return model.programs; }
    fs::path library() const { return folder.path() / "library.krn"; }
    ParameterField* field(const char* name) { return console().findChild<ParameterField*>(name); }
    QString labelText(const char* name) { return console().findChild<QLabel*>(name)->text(); }
    LibraryList* list(const char* name) { return console().findChild<LibraryList*>(name); }

    void openLibrary() {
        // The scripted path answers the open dialog, and the toolbar button opens it the way the
        // operator does, so the dialog's title is recorded too.
        files.toOpen = {library()};
        console().speedButton("sbOpenFile")->click();
    }
    void choose(int mass, int layer) {
        panel().lbNamesClick(mass);
        panel().lbLayersClick(layer);
    }
    // Replaces a field's text by typing, key by key, as the operator does.
    void retype(const char* name, const char* text) {
        ParameterField* target = field(name);
        target->selectAll();
        // Backspace after selectAll clears the field through its own key handling, so each
        // following key is checked as a typed one.
        QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClicks(target, text);
    }
    void showConsole() {
        console().mmStandardModeClick();
        // The window is made active, because focus, which several tests check, only settles in an
        // active window.
        QApplication::setActiveWindow(&console());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&console()));
    }
    // Moves the focus from the field to the mass list, as a tap on the list does.
    void leave(const char* name) {
        // Focusing the field first makes the move to the list a real focus-out from the field,
        // which is what runs its checks.
        field(name)->setFocus(Qt::MouseFocusReason);
        list("lbNames")->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const DialogMessage& message : dialogs.shown)
            texts.push_back(message.text);
        return texts;
    }
    // Lines are matched by their ending, so any prefix a log line carries is ignored.
    bool logged(const std::string& ending) const {
        const auto& lines = model.log.lines();
        return std::any_of(lines.begin(), lines.end(), [&ending](const std::string& line) {
            return line.size() >= ending.size() &&
                   line.compare(line.size() - ending.size(), ending.size(), ending) == 0;
        });
    }

    bool hasMass(const std::string& name) const {
        // Scans every mass of the library for an exact name match.
        const ProgramLibrary& library = model.programs.library();
        for (int mass = 0; mass < library.massCount(); ++mass)
            if (library.massName(mass) == name)
                return true;
        return false;
    }

    test::FakeFileDialogs files;
};

TEST_F(ProgramLibraryTest, anOpenedLibraryShowsItsMassesAndNoLayerUntilOneIsChosen) {
    openLibrary();
    ASSERT_EQ(files.openTitles.size(), 1u);
    EXPECT_EQ(files.openTitles[0], "Открыть массы");
    // The factory library holds 14 masses; the first is selected and shows its 8 layers, but no
    // layer, so the fields stay disabled.
    EXPECT_EQ(list("lbNames")->count(), 14);
    EXPECT_EQ(list("lbNames")->currentRow(), 0);
    EXPECT_EQ(list("lbNames")->item(0)->text().toStdString(), "МК Классика");
    EXPECT_EQ(list("lbLayers")->count(), 8);
    EXPECT_EQ(list("lbLayers")->currentRow(), -1);
    EXPECT_FALSE(field("Edit1")->isEnabled());
    EXPECT_TRUE(logged("library.krn\" загружен."));
}

TEST_F(ProgramLibraryTest, aChosenMassFillsTheLayerListWithItsMarkers) {
    openLibrary();
    // params takes a flat row: row 1 is the first mass's second layer.
    programs().library().params(1).values[0] = 600; // МК Классика, Опакер 1
    programs().library().params(kPressingFirstRow + 1).values[1] = 900; // a pressing layer
    const struct {
        int mass;
        int layer;
        const char* name;
        bool pressing;
        bool changed;
    } cases[] = {{kClassicMass, 0, "Оксидация", false, false},
                 {kClassicMass, 1, "Опакер 1", false, true},
                 {kPressingMass, 0, "Муфель 100 г", true, false},
                 {kPressingMass, 1, "Муфель 200 г", true, true},
                 {kPressingMass, 3, "Краски", false, false}};
    for (const auto& c : cases) {
        panel().lbNamesClick(c.mass);
        // The quick console's list is read again after each mass click, since it changes with the
        // mass.
        const std::vector<LayerListItem>& mirror = programs().layerList();
        ASSERT_EQ(list("lbLayers")->count(), static_cast<int>(mirror.size()));
        const QListWidgetItem* item = list("lbLayers")->item(c.layer);
        // Markers are bits in the item's data, tested one flag at a time.
        const auto data = item->data(LibraryList::kItemDataRole).toUInt();
        EXPECT_EQ(item->text().toStdString(), c.name);
        EXPECT_EQ((data & LayerListItem::kPressing) != 0, c.pressing) << c.name;
        EXPECT_EQ((data & LayerListItem::kChangedFromFactory) != 0, c.changed) << c.name;
        // The quick console's layer list mirrors the same entries.
        EXPECT_EQ(mirror[static_cast<std::size_t>(c.layer)].data, data) << c.name;
        EXPECT_EQ(mirror[static_cast<std::size_t>(c.layer)].name, c.name);
    }
}

TEST_F(ProgramLibraryTest, aFiringLayerShowsTheFiringPageAndAPressingLayerThePressingPage) {
    openLibrary();
    ParameterPages& pages = panel().parameterPages();

    choose(kClassicMass, 0);
    EXPECT_FALSE(pages.pressingPageShown());
    // The first layer's values as the factory set them; the firing hold shows as m:ss.
    const std::pair<const char*, const char*> firing[] = {{"Edit1", "650"},   {"Edit3", "50"},
                                                          {"Edit11", "980"},  {"Edit12", "80"},
                                                          {"Edit13", "5:00"}, {"Edit20", "0"}};
    for (const auto& [name, text] : firing) {
        EXPECT_EQ(field(name)->text().toStdString(), text) << name;
        EXPECT_TRUE(field(name)->isEnabled()) << name;
    }
    // A vacuum switch-off given as a temperature carries a degree unit.
    EXPECT_EQ(labelText("lblVacDimension").toStdString(), "°C");

    choose(kPressingMass, 0);
    EXPECT_TRUE(pages.pressingPageShown());
    const std::pair<const char*, const char*> pressing[] = {
        {"Edit21", "700"}, {"Edit22", "920"}, {"Edit23", "60"}, {"Edit24", "15"},
        {"Edit25", "0"},   {"Edit26", "5"},   {"Edit27", "0"},  {"Edit28", "1"}};
    for (const auto& [name, text] : pressing)
        EXPECT_EQ(field(name)->text().toStdString(), text) << name;
    // On the pressing page the firing fields are disabled.
    EXPECT_FALSE(field("Edit1")->isEnabled());

    // A vacuum switch-off given as a time shows as m:ss with its unit.
    panel().lbNamesClick(kZirconiaMass);
    // The mass's first layer is flat row 24, so 27 - 24 = 3 selects its fourth layer.
    panel().lbLayersClick(kZirconiaRow - 24);
    EXPECT_FALSE(pages.pressingPageShown());
    EXPECT_EQ(labelText("lblVacDimension").toStdString(), "мм:сс");
    EXPECT_NE(field("Edit20")->text().indexOf(':'), -1);

    panel().lbNamesClick(kClassicMass);
    // Choosing a mass again drops the layer choice: the fields empty and disable.
    EXPECT_FALSE(field("Edit1")->isEnabled());
    EXPECT_TRUE(field("Edit1")->text().isEmpty());
}

TEST_F(ProgramLibraryTest, aValueChangedFromTheFactorySettingCarriesAMarkInBothLanguages) {
    openLibrary();
    // Flat row 0 is the first mass's first layer, whose factory value is 650.
    programs().library().params(0).values[0] = 600;
    choose(kClassicMass, 0);
    EXPECT_EQ(field("Edit1")->factoryMark().toStdString(),
              "Параметр изменён\nЗаводская установка 650");
    EXPECT_TRUE(field("Edit2")->factoryMark().isEmpty());
    // The mark is rebuilt in the new language.
    console().mmEnglishClick();
    EXPECT_EQ(field("Edit1")->factoryMark().toStdString(),
              "Parameter changed\nFactory setting 650");

    // Typing the factory value back removes the mark.
    retype("Edit1", "650");
    EXPECT_TRUE(field("Edit1")->factoryMark().isEmpty());
}

TEST_F(ProgramLibraryTest, typedValuesGoIntoTheLayerAndMarkTheLibraryChanged) {
    openLibrary();
    choose(kClassicMass, 0);
    EXPECT_FALSE(programs().programModified());
    retype("Edit13", "2:05");
    // Field EditN holds values[N-1]; "2:05" is stored as 2*60+5 = 125 seconds and the unit reads
    // minutes and seconds.
    EXPECT_EQ(programs().currentLayer().values[12], 125);
    EXPECT_EQ(labelText("lblFiringDimension").toStdString(), "мм:сс");
    retype("Edit13", "90");
    // A bare number is stored as seconds and the unit changes to match.
    EXPECT_EQ(programs().currentLayer().values[12], 90);
    EXPECT_EQ(labelText("lblFiringDimension").toStdString(), "сек");
    // A '.' in the vacuum switch-off field is typed as ':' and makes it a time.
    retype("Edit20", "1.30");
    EXPECT_EQ(field("Edit20")->text().toStdString(), "1:30");
    // "1:30" becomes 60+30 = 90 and the layer's flags become exactly kVacuumOffIsTime.
    EXPECT_EQ(programs().currentLayer().values[19], 90);
    EXPECT_EQ(programs().currentLayer().flags, ProgParam::kVacuumOffIsTime);
    EXPECT_EQ(labelText("lblVacDimension").toStdString(), "мм:сс");
    // Letters never reach a field.
    retype("Edit12", "7x0");
    // The letter is dropped, leaving 70.
    EXPECT_EQ(field("Edit12")->text().toStdString(), "70");
    EXPECT_TRUE(programs().programModified());
    // The log names the whole path of the edited value, ending with its new value.
    EXPECT_TRUE(logged(" Изменение пар-ра: Обжиг->МК Классика->Оксидация->Нагрев->Скорость=70"));
    // Valid edits raise no message.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ProgramLibraryTest, aBadMinutesAndSecondsValueWarnsAndTheFieldKeepsTheFocus) {
    showConsole();
    openLibrary();
    choose(kClassicMass, 0);
    field("Edit13")->setFocus(Qt::MouseFocusReason);
    // Typing the final "5" makes the seconds 75, which draws the warning.
    retype("Edit13", "2:75");
    const std::string warning = "Неверный формат времени \"мм:сс\"!";
    ASSERT_EQ(shownTexts(), std::vector<std::string>{warning});
    EXPECT_EQ(dialogs.shown[0].caption, "Внимание");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Warning);
    // 127 = 2*60+7.
    EXPECT_EQ(programs().currentLayer().values[12], 127); // "2:7" was the last good text

    leave("Edit13");
    // Leaving repeats the warning and the focus stays in the field.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{warning, warning}));
    EXPECT_TRUE(field("Edit13")->hasFocus());
}

TEST_F(ProgramLibraryTest, leavingAFieldOutOfItsRangeTakesTheFocusBack) {
    showConsole();
    openLibrary();
    choose(kClassicMass, 0);
    retype("Edit1", "5"); // pre-drying holds 20..700 °C
    // Unlike a bad time, a value out of range brings no message; the field just keeps the focus.
    leave("Edit1");
    EXPECT_TRUE(field("Edit1")->hasFocus());
    EXPECT_TRUE(dialogs.shown.empty());
    retype("Edit1", "500");
    leave("Edit1");
    // Back in range, the focus goes where the tap sent it.
    EXPECT_TRUE(list("lbNames")->hasFocus());
}

TEST_F(ProgramLibraryTest, aTapOnAFieldBringsUpTheKeypadThatTypesIntoIt) {
    showConsole();
    openLibrary();
    choose(kClassicMass, 0);
    NumericKeypad& keypad = panel().parameterPages().keypad();
    const auto key = [&keypad](const char* name) {
        QPushButton* button = keypad.findChild<QPushButton*>(name);
        EXPECT_NE(button, nullptr) << name;
        return button;
    };
    // A tap brings the keypad up aimed at the tapped field; the colon key is offered only to
    // fields that take minutes and seconds.
    QTest::mouseClick(field("Edit13"), Qt::LeftButton);
    EXPECT_TRUE(keypad.isVisible());
    EXPECT_EQ(keypad.target(), field("Edit13"));
    EXPECT_TRUE(key("keyColon")->isVisible()); // the firing hold may be typed as m:ss

    QTest::mouseClick(field("Edit1"), Qt::LeftButton);
    EXPECT_EQ(keypad.target(), field("Edit1"));
    EXPECT_FALSE(key("keyColon")->isVisible());
    field("Edit1")->selectAll();
    for (const char* name : {"key_6", "key_0", "key_5"})
        key(name)->click();
    EXPECT_EQ(field("Edit1")->text().toStdString(), "605");
    // Each key writes through to the layer at once.
    EXPECT_EQ(programs().currentLayer().values[0], 605);
    EXPECT_TRUE(field("Edit1")->hasFocus()); // the keys never take the focus
    key("keyEnter")->click();                // all fields in range: the keypad goes
    EXPECT_FALSE(keypad.isVisible());

    // A field out of range takes the focus back, and the keypad follows it.
    retype("Edit2", "99"); // pre-drying hold: 0..15 min
    QTest::mouseClick(field("Edit1"), Qt::LeftButton);
    // Enter checks every field of the page, not only the keypad's target, and finds Edit2.
    key("keyEnter")->click();
    // Events are processed so the focus move has taken effect before it is checked.
    QApplication::processEvents();
    EXPECT_TRUE(keypad.isVisible());
    EXPECT_EQ(keypad.target(), field("Edit2"));
    EXPECT_TRUE(field("Edit2")->hasFocus());
}

TEST_F(ProgramLibraryTest, aChangedLibraryIsOfferedForSavingAtShutdown) {
    openLibrary();
    choose(kClassicMass, 2);
    retype("Edit1", "560");
    const fs::path saved = folder.path() / "saved.krn";
    // The save path and the Yes answer are scripted before the shutdown asks for them.
    files.toSave = {saved};
    dialogs.answers = {DialogAnswer::Yes};
    windows->shutdown();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Параметры программ были изменены.\nСохранить?");
    EXPECT_EQ(dialogs.shown[0].caption, "Внимание");
    const ProgramFileRead read = readProgramFile(saved);
    ASSERT_EQ(read.status, FileReadStatus::Ok);
    ASSERT_GT(read.content.masses.at(0).layers.size(), 2u);
    // Layer position 2 of the first mass holds the edited 560.
    EXPECT_EQ(read.content.masses[0].layers[2].params.values[0], 560);
    // A completed save clears the modified flag.
    EXPECT_FALSE(programs().programModified());
}

TEST_F(ProgramLibraryTest, anUnchangedLibraryIsNotOfferedForSaving) {
    openLibrary();
    windows->shutdown();
    // Without changes no question is asked and no file is saved.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(files.saves.empty());
}

TEST_F(ProgramLibraryTest, aNoToTheShutdownQuestionSavesNothing) {
    openLibrary();
    choose(kClassicMass, 0);
    retype("Edit2", "3");
    dialogs.answers = {DialogAnswer::No};
    windows->shutdown();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // The question was asked once; No leaves no save.
    EXPECT_TRUE(files.saves.empty());
}

TEST_F(ProgramLibraryTest, saveAndOpenThroughTheMenuGiveBackTheSameLibrary) {
    console().menuItem("mmOpen")->trigger(); // cancelled: nothing changes
    EXPECT_EQ(list("lbNames")->count(), 0);
    files.toOpen = {library()};
    console().menuItem("mmOpen")->trigger();
    choose(kPressingMass, 1);
    retype("Edit24", "22");
    const fs::path saved = folder.path() / "round trip.krn";
    files.toSave = {saved};
    // The menu save writes to the scripted path and logs it by name.
    console().menuItem("mmSave")->trigger();
    EXPECT_TRUE(logged("round trip.krn\" сохранён."));
    EXPECT_FALSE(programs().programModified());

    files.toOpen = {saved};
    console().speedButton("sbOpenFile")->click();
    choose(kPressingMass, 1);
    EXPECT_EQ(field("Edit24")->text().toStdString(), "22");
    EXPECT_EQ(list("lbNames")->count(), 14);
    // 72 flat rows across the 14 masses: the edit changed a value, not the structure.
    EXPECT_EQ(programs().library().rowCount(), 72);
}

TEST_F(ProgramLibraryTest, aFailedSaveIsShownAndNotLoggedAsSaved) {
    openLibrary();
    choose(kClassicMass, 0);
    retype("Edit2", "3");
    // The folder does not exist, so the write fails.
    files.toSave = {folder.path() / "no such folder" / "lost.krn"};
    console().speedButton("sbSaveFile")->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Ошибка");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Stop);
    // rfind with position 0 is a prefix test: the message starts with this text and goes on with
    // details.
    EXPECT_EQ(dialogs.shown[0].text.rfind("Не удалось сохранить массы в файл\n", 0), 0u);
    EXPECT_FALSE(logged(" сохранён."));
    // A failed save leaves the library marked modified.
    EXPECT_TRUE(programs().programModified());
}

TEST_F(ProgramLibraryTest, addingAFileAppendsItsMasses) {
    openLibrary();
    files.toOpen = {library()};
    console().menuItem("mmAdd")->trigger();
    ASSERT_EQ(files.openTitles.size(), 2u);
    EXPECT_EQ(files.openTitles[1], "Добавить массы");
    // Adding the same file again appends its 14 masses, so 28 in all, the 15th again the first
    // mass.
    EXPECT_EQ(list("lbNames")->count(), 28);
    EXPECT_EQ(list("lbNames")->item(14)->text().toStdString(), "МК Классика");
    // An append marks the library modified, unlike an open.
    EXPECT_TRUE(programs().programModified());
}

TEST_F(ProgramLibraryTest, theListTheEditorWorksOnIsWhiteAndTheOtherLightBlue) {
    showConsole();
    openLibrary();
    panel().lbNamesClick(kClassicMass);
    const ProgramPanel& lists = panel().programPanel();
    EXPECT_EQ(lists.listFocus(), ListFocus::Masses);
    // The styles are recognised by their colours: white for the list the editor works on, light
    // blue for the other.
    EXPECT_TRUE(list("lbNames")->styleSheet().contains("#ffffff"));
    EXPECT_TRUE(list("lbLayers")->styleSheet().contains("#eaf7ff"));

    // A tap on a layer gives the layer list the editor's focus and chooses the layer, with
    // the click sound.
    const int clicks = sound.clicks;
    const QRect second = list("lbLayers")->visualItemRect(list("lbLayers")->item(1));
    // visualItemRect is in viewport coordinates, so the click goes to the viewport.
    QTest::mouseClick(list("lbLayers")->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(lists.listFocus(), ListFocus::Layers);
    EXPECT_TRUE(list("lbLayers")->styleSheet().contains("#ffffff"));
    EXPECT_TRUE(list("lbNames")->styleSheet().contains("#eaf7ff"));
    EXPECT_EQ(programs().selectedLayer(), 1);
    // 575 is the second layer's pre-drying value.
    EXPECT_EQ(field("Edit1")->text().toStdString(), "575");
    EXPECT_EQ(sound.clicks, clicks + 1);
}

// parametersAccepted carries whether the page was the pressing one.
TEST_F(ProgramLibraryTest, onlyAPageThatPassesTheRangeTestIsReportedAccepted) {
    openLibrary();
    std::vector<bool> accepted;
    QObject::connect(&panel(), &ProgramLibraryPanel::parametersAccepted,
                     [&accepted](bool pressing) { accepted.push_back(pressing); });
    choose(kClassicMass, 0);
    panel().Edit1Exit();
    retype("Edit1", "5");
    // Out of range, the same exit reports nothing.
    panel().Edit1Exit();
    QApplication::processEvents();
    // Put back in range so the next choice may leave the layer.
    retype("Edit1", "500"); // the layer may be left again
    choose(kPressingMass, 0);
    panel().Edit21Exit();
    // Edit24 out of range while Edit21 is fine: Edit21's exit checks the whole page and reports
    // nothing, so only one false and one true arrive.
    retype("Edit24", "60"); // hold minutes hold 0..59
    panel().Edit21Exit();
    QApplication::processEvents();
    EXPECT_EQ(accepted, (std::vector<bool>{false, true}));
}

// The tap that brings the keypad up selects the field's text, so the first key replaces it; Esc
// on the keypad puts back the value of the tap, in the field and in the layer, unit included.
TEST_F(ProgramLibraryTest, theKeypadReplacesOnTheFirstKeyAndEscPutsTheTappedValueBack) {
    struct Case {
        int mass;
        const char* field;
        std::size_t param;
        std::vector<const char*> keys;
        const char* typed;
    };
    // Each case gives the field, its index in values, the keypad keys and the text they leave; the
    // third changes the unit and the flag, which Esc must undo too.
    const Case cases[] = {
        {kClassicMass, "Edit1", 0, {"key_9"}, "9"},                     // out of range: not stored
        {kClassicMass, "Edit1", 0, {"key_6", "key_0", "key_0"}, "600"}, // stored, then put back
        {kClassicMass, "Edit20", 19, {"key_1", "keyColon", "key_3", "key_0"}, "1:30"},
        {kPressingMass, "Edit24", 3, {"key_5"}, "5"},
    };
    showConsole();
    openLibrary();
    NumericKeypad& keypad = panel().parameterPages().keypad();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        choose(c.mass, 0);
        // Text, layer and unit are taken before the tap, since Esc restores the state of the tap.
        const QString before = field(c.field)->text();
        const ProgParam layerBefore = programs().currentLayer();
        const QString unitBefore = labelText("lblVacDimension");
        QTest::mouseClick(field(c.field), Qt::LeftButton);
        ASSERT_TRUE(keypad.isVisible());
        for (const char* key : c.keys)
            keypad.findChild<QPushButton*>(key)->click();
        EXPECT_EQ(field(c.field)->text().toStdString(), c.typed);
        keypad.findChild<QPushButton*>("keyEscape")->click();
        EXPECT_EQ(field(c.field)->text(), before);
        EXPECT_EQ(programs().currentLayer().values, layerBefore.values);
        EXPECT_EQ(programs().currentLayer().flags, layerBefore.flags);
        EXPECT_EQ(labelText("lblVacDimension"), unitBefore);
        EXPECT_FALSE(keypad.isVisible());
    }
}

// A value typed out of range holds the operator on the layer whichever way he tries to leave
// it: the field keeps the error colour, the focus and the keypad with its range, and the layer
// keeps its value. 99650 and 65536 never reach the layer, wrapped or not.
TEST_F(ProgramLibraryTest, aLayerWithATypedValueOutOfRangeCannotBeLeft) {
    struct Way {
        const char* name;
        std::function<void()> leave;
        std::function<bool()> left;
    };
    // Each way pairs an attempt to leave the layer with a test that it succeeded; openLibrary
    // already recorded one open title, so a second means an open or add happened.
    const Way ways[] = {
        {"another mass", [this] { panel().lbNamesClick(kZirconiaMass); },
         [this] {
             return programs().selectedMass() != kClassicMass;
         }},
        {"another layer", [this] { panel().lbLayersClick(1); },
         [this] {
             return programs().selectedLayer() != 0;
         }},
        {"the same mass again", [this] { panel().lbNamesClick(kClassicMass); },
         [this] {
             return !programs().layerSelected();
         }},
        {"save", [this] { console().speedButton("sbSaveFile")->click(); },
         [this] {
             return !files.saves.empty();
         }},
        {"open", [this] { console().speedButton("sbOpenFile")->click(); },
         [this] {
             return files.openTitles.size() > 1;
         }},
        {"add", [this] { console().speedButton("sbAddFile")->click(); },
         [this] {
             return files.openTitles.size() > 1;
         }},
        {"language", [this] { console().mmEnglishClick(); },
         [this] {
             return model.catalogue.languageIndex() == Language::English;
         }},
        {"close", [this] { console().close(); },
         [this] {
             return !console().isVisible();
         }},
    };
    showConsole();
    openLibrary();
    for (const char* typed : {"99650", "65536", "701"}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(typed) + " then " + way.name);
            choose(kClassicMass, 0);
            retype("Edit1", typed); // pre-drying holds 20..700 °C
            way.leave();
            QApplication::processEvents();
            EXPECT_FALSE(way.left());
            // The factory value 650 stays in the layer: no typed value reached it.
            EXPECT_EQ(programs().currentLayer().values[0], 650);
            EXPECT_EQ(field("Edit1")->text().toStdString(), typed);
            EXPECT_TRUE(field("Edit1")->outOfRange());
            EXPECT_TRUE(field("Edit1")->hasFocus());
            NumericKeypad& keypad = panel().parameterPages().keypad();
            EXPECT_TRUE(keypad.isVisible());
            // The keypad shows the field's range.
            EXPECT_TRUE(keypad.rangeText().contains("20 <Т< 700"));
            // Set back in range so the next way starts from a layer that may be left.
            retype("Edit1", "650");
            EXPECT_FALSE(field("Edit1")->outOfRange());
        }
    }
    // Range errors never raise a message, whatever was tried.
    EXPECT_TRUE(dialogs.shown.empty());
}

// Values other programs stored out of range are kept as they are: shown in the error colour,
// not holding the operator on the layer, and saved unchanged.
TEST_F(ProgramLibraryTest, aFileWithAValueOutOfRangeLoadsAndSavesUnchanged) {
    // The value is written into the file directly, so it never passes the field's range check.
    ProgramFileContent content = readProgramFile(library()).content;
    content.masses.at(kClassicMass).layers.at(0).params.values[0] = 900;
    ASSERT_EQ(writeProgramFile(library(), content), FileWriteStatus::Ok);
    openLibrary();
    choose(kClassicMass, 0);
    EXPECT_EQ(field("Edit1")->text().toStdString(), "900");
    EXPECT_TRUE(field("Edit1")->outOfRange());
    // A loaded value out of range does not hold the operator on the layer.
    panel().lbLayersClick(1);
    EXPECT_EQ(programs().selectedLayer(), 1);
    files.toSave = {library()};
    console().speedButton("sbSaveFile")->click();
    const ProgramFileContent saved = readProgramFile(library()).content;
    EXPECT_EQ(saved.masses.at(kClassicMass).layers.at(0).params.values[0], 900);
    // The save writes 900 unchanged and clears the modified flag.
    EXPECT_FALSE(programs().programModified());
}

// Answers the entry dialog once it is up with `name` and OK, or cancels when `name` is null;
// records the dialog's caption.
void answerEntryDialog(const char* name, std::string* caption) {
    // The entry dialog is modal and its exec blocks the action, so the answer runs from a zero
    // timer that fires inside the dialog's event loop.
    QTimer::singleShot(0, [name, caption] {
        auto* dialog = qobject_cast<TAddMass*>(QApplication::activeModalWidget());
        // A failed ASSERT returns from the lambda only, leaving the caption unset.
        ASSERT_NE(dialog, nullptr);
        *caption = dialog->windowTitle().toStdString();
        if (!name) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit*>("edtMass")->setText(QString::fromUtf8(name));
        dialog->findChild<QPushButton*>("btnMass")->click();
    });
}

// The buttons under the lists act on the focused list, click first and rename on a double
// click; the entry dialog names what they add.
TEST_F(ProgramLibraryTest, theListButtonsEditTheFocusedList) {
    struct Case {
        const char* what;
        // Which list has the focus decides what the buttons act on.
        int layer; // -1: the mass list has the focus
        std::function<void()> act;
        const char* answer;
        const char* caption;
        std::function<bool()> done;
    };
    // Returns an action that clicks the named button when the case runs.
    const auto button = [this](const char* name) {
        return [this, name] {
            console().findChild<QPushButton*>(name)->click();
        };
    };
    // The delete and move cases open no entry dialog, so their expected caption stays empty.
    const Case cases[] = {
        {"add a mass", -1, button("btnAddMass"), "Новая масса", "Добавить массу",
         [this] {
             return hasMass("Новая масса");
         }},
        {"add a layer", 0, button("btnAddMass"), "Новый слой", "Добавить слой",
         [this] {
             // 8 layers plus the added one.
             return programs().library().layerCount(kClassicMass) == 9;
         }},
        {"rename the mass", -1,
         [this] { emit console().findChild<ProgramPanel*>()->massDoubleClicked(); }, "Классика",
         "Переименовать массу",
         [this] {
             return hasMass("Классика") && !hasMass("МК Классика");
         }},
        {"delete the layer", 1, button("btnDelMass"), nullptr, "",
         [this] {
             return programs().library().layerCount(kClassicMass) == 7;
         }},
        {"move the layer up", 1, button("sbUpMass"), nullptr, "",
         [this] {
             // Moving the second layer up puts it first.
             return programs().selectedLayer() == 0 && programs().selectedLayerName() == "Опакер 1";
         }},
    };
    showConsole();
    openLibrary();
    // Any confirmation question is answered Yes.
    dialogs.rule = test::BoxRule::Yes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The library is reopened for every case, so each starts from the unchanged factory copy.
        openLibrary();
        panel().lbNamesClick(kClassicMass);
        if (c.layer >= 0)
            panel().lbLayersClick(c.layer);
        std::string caption;
        if (c.answer)
            answerEntryDialog(c.answer, &caption);
        const int clicks = sound.clicks;
        c.act();
        QApplication::processEvents();
        EXPECT_EQ(caption, c.caption);
        EXPECT_TRUE(c.done());
        EXPECT_TRUE(programs().programModified());
        // Each edit plays at least one click.
        EXPECT_GT(sound.clicks, clicks);
    }
}

TEST_F(ProgramLibraryTest, theButtonHintsFollowTheFocusInBothLanguages) {
    showConsole();
    openLibrary();
    const auto hint = [this](const char* name) {
        return console().findChild<QPushButton*>(name)->toolTip().toStdString();
    };
    panel().lbNamesClick(kClassicMass);
    // With the mass list focused the hints speak of masses.
    EXPECT_EQ(hint("btnAddMass"), "Добавить массу");
    EXPECT_EQ(hint("sbDnMass"), "Перемещение массы вниз");
    panel().lbLayersClick(0);
    // With the layer list focused they speak of layers.
    EXPECT_EQ(hint("btnDelMass"), "Удалить слой");
    console().mmEnglishClick();
    EXPECT_EQ(hint("sbUpMass"), "Move Layer Up");
    // English changes both the hint and the button text.
    EXPECT_EQ(console().findChild<QPushButton*>("sbUpMass")->text().toStdString(), "Up");
}

// Ctrl+V in a parameter field pastes text into the field; on the layer list it pastes the
// copied layer's values.
TEST_F(ProgramLibraryTest, ctrlVPastesTextInAFieldAndTheCopiedLayerOnTheList) {
    showConsole();
    openLibrary();
    choose(kClassicMass, 0);
    const ProgParam::Values copied = programs().currentLayer().values;
    // Ctrl+C on the layer list copies the chosen layer's values.
    QTest::keyClick(list("lbLayers"), Qt::Key_C, Qt::ControlModifier);
    choose(kClassicMass, 3);
    ASSERT_NE(programs().currentLayer().values, copied);

    QApplication::clipboard()->setText("123");
    field("Edit2")->setFocus(Qt::MouseFocusReason);
    field("Edit2")->selectAll();
    // In a field Ctrl+V pastes clipboard text and leaves the copied layer unused.
    QTest::keyClick(field("Edit2"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field("Edit2")->text().toStdString(), "123");
    EXPECT_NE(programs().currentLayer().values, copied);

    // 123 is out of the hold's range and would keep the focus, so a valid value goes in before the
    // list takes the focus.
    retype("Edit2", "1");
    list("lbLayers")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(list("lbLayers"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(programs().currentLayer().values, copied);
    // The pasted values show in the fields at once.
    EXPECT_EQ(field("Edit1")->text().toStdString(), std::to_string(copied[0]));
    EXPECT_TRUE(programs().programModified());
}

// While a program runs the buttons, the menu items and the keys edit nothing.
TEST_F(ProgramLibraryTest, nothingIsEditedWhileAProgramRuns) {
    showConsole();
    openLibrary();
    choose(kClassicMass, 0);
    // Setting the lock on the furnace's run state stands for a running program.
    furnace().run().controlsLocked = true;
    for (const char* name : {"btnAddMass", "btnDelMass", "sbUpMass", "sbDnMass"})
        console().findChild<QPushButton*>(name)->click();
    console().menuItem("mmCopy")->trigger();
    choose(kClassicMass, 2);
    console().menuItem("mmPaste")->trigger();
    QTest::keyClick(list("lbLayers"), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(programs().programModified());
    // Still the factory's 8 layers: nothing was added, deleted or moved.
    EXPECT_EQ(programs().library().layerCount(kClassicMass), 8);
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
} // namespace krn
