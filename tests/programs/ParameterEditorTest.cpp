/*
 * Drives ParameterEditor over a ProgramModel whose factory and user libraries hold the same mass
 * with a firing layer and a pressing layer, so every change can be measured against the factory
 * value; log lines arrive through a callback into the fixture's vector. A mass is selected with
 * lbNamesClick and a layer with lbLayersClick before editing; changes arriving without a layer of
 * the matching kind are ignored. Edit1Change takes the whole firing page plus the changed index,
 * Edit21Change one pressing field, Edit1Exit runs the test on leaving a field, unstoredField names
 * the first typed text that was not stored, and memo and restore tap and put back a shown value.
 */
#include "programs/ParameterEditor.h"

#include "ProgramTestSupport.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

class ParameterEditorTest : public ::testing::Test {
protected:
    // Members are built in declaration order: model needs settings, and the editor needs model,
    // catalogue and the log its callback appends to, so all of them must be declared before it.
    test::MemoryProgramSettings settings;
    ProgramModel model{settings};
    MessageCatalogue catalogue;
    std::vector<std::string> log;
    ParameterEditor editor{model, catalogue, [this](const std::string& line) {
                               log.push_back(line);
                           }};

    void SetUp() override {
        // The factory and user libraries start identical, so no field carries a factory mark until
        // something is edited.
        const int fm = model.factoryLibrary().addMass("Дентин");
        model.factoryLibrary().insertLayer(fm, "Дентин 1", test::firingLayer());
        model.factoryLibrary().insertLayer(fm, "Пресс", ProgParam::newPressingLayer());
        const int m = model.library().addMass("Дентин");
        model.library().insertLayer(m, "Дентин 1", test::firingLayer());
        model.library().insertLayer(m, "Пресс", ProgParam::newPressingLayer());
        // Selects the mass only; each test picks its layer, and the one that picks none checks
        // that edits are ignored.
        model.lbNamesClick(0);
    }

    std::array<std::string, kFiringFieldCount> shownTexts() const {
        std::array<std::string, kFiringFieldCount> texts;
        // Texts come from the editor's own view, so type() sends the page as shown with one field
        // replaced.
        const ParameterView view = editor.view();
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = view.fields.at(i).text;
        return texts;
    }

    // Types `text` into firing field `param` of the selected layer.
    FiringChange type(std::size_t param, const std::string& text) {
        auto texts = shownTexts();
        texts[param] = text;
        return editor.Edit1Change(param, texts);
    }
};

TEST_F(ParameterEditorTest, firingLayerShowsHoldAsMinutesAndSecondsAndNoMarksWhenAsFactory) {
    model.lbLayersClick(0);
    const ParameterView view = editor.view();
    EXPECT_FALSE(view.pressing);
    ASSERT_EQ(view.fields.size(), 20u);
    EXPECT_EQ(view.fields[0].text, "450");
    EXPECT_EQ(view.fields[12].text, "1:00");
    EXPECT_EQ(view.fields[19].text, "929");
    EXPECT_EQ(view.vacuumUnit, "°C");
    EXPECT_EQ(view.firingHoldUnit, "мм:сс");
    for (const FieldView& field : view.fields)
        EXPECT_TRUE(field.factoryMark.empty());
    EXPECT_FALSE(model.layerList()[0].changedFromFactory());
}

TEST_F(ParameterEditorTest, typedHoldTimeIsStoredInSecondsAndLogged) {
    model.lbLayersClick(0);
    // "2:5" is stored as 125 seconds, while the log keeps the text as typed, not "2:05"; the
    // factory mark names the original 60.
    const FiringChange change = type(12, "2:5");
    EXPECT_TRUE(change.applied);
    EXPECT_TRUE(change.badTimeFields.empty());
    EXPECT_EQ(model.currentLayer().values[12], 125);
    EXPECT_EQ(change.firingHoldUnit, "мм:сс");
    EXPECT_TRUE(model.programModified());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], " Изменение пар-ра: Обжиг->Дентин->Дентин 1->Нагрев->Обжиг=2:5");
    EXPECT_EQ(change.factoryMarks[12], "Параметр изменён\nЗаводская установка 60");
    EXPECT_TRUE(change.factoryMarks[11].empty());

    // A plain number in the hold field is taken as seconds, and the unit shown switches to
    // seconds.
    EXPECT_EQ(type(12, "90").firingHoldUnit, "сек");
    EXPECT_EQ(model.currentLayer().values[12], 90);
}

TEST_F(ParameterEditorTest, wrongTimeFormatKeepsThePreviousValue) {
    model.lbLayersClick(0);
    for (const char* text : {"2:75", "2:123"}) {
        // Both malformed times are reported in badTimeFields and leave the stored 60.
        const FiringChange change = type(12, text);
        EXPECT_EQ(change.badTimeFields, (std::vector<std::size_t>{12})) << text;
        EXPECT_EQ(model.currentLayer().values[12], 60) << text;
    }
    type(12, ":30");
    EXPECT_EQ(model.currentLayer().values[12], 30);
    type(12, "2:");
    EXPECT_EQ(model.currentLayer().values[12], 120);
}

TEST_F(ParameterEditorTest, vacuumSwitchOffTurnsIntoATimeAndBack) {
    model.lbLayersClick(0);
    type(12, "2:00");
    // '.' typed into the field arrives as ':'
    ASSERT_EQ(filterFiringKey('.', 19, "1"), KeyAction::TypeColon);
    // "1:30" stores 90 and sets flags bit 1, so the field shows a time; typing "130" stores a
    // temperature and clears the bit.
    FiringChange change = type(19, "1:30");
    EXPECT_EQ(model.currentLayer().values[19], 90);
    EXPECT_EQ(model.currentLayer().flags, 1);
    EXPECT_EQ(change.vacuumUnit, "мм:сс");
    EXPECT_EQ(editor.view().fields[19].text, "1:30");
    change = type(19, "130");
    EXPECT_EQ(model.currentLayer().values[19], 130);
    EXPECT_EQ(model.currentLayer().flags, 0);
    EXPECT_EQ(change.vacuumUnit, "°C");
}

TEST_F(ParameterEditorTest, emptyHeatingRateStoresOneAndOtherEmptyFieldsZero) {
    model.lbLayersClick(0);
    auto texts = shownTexts();
    // The empty heating rate stores 1 and the empty field 1 stores 0, yet the log line for field
    // 11 shows "0", since empty text is logged as zero.
    texts[11] = "";
    texts[1] = "";
    editor.Edit1Change(11, texts);
    EXPECT_EQ(model.currentLayer().values[11], 1);
    EXPECT_EQ(model.currentLayer().values[1], 0);
    EXPECT_EQ(log.back(), " Изменение пар-ра: Обжиг->Дентин->Дентин 1->Нагрев->Скорость=0");
}

TEST_F(ParameterEditorTest, changesWithoutAMatchingLayerAreIgnored) {
    // No layer is selected, so nothing is stored.
    EXPECT_FALSE(type(0, "500").applied); // no layer selected
    model.lbLayersClick(1);               // a pressing layer
    std::array<std::string, kFiringFieldCount> texts{};
    // A firing-page change on a pressing layer is ignored even with an all-empty page, which
    // leaves the flags untouched.
    EXPECT_FALSE(editor.Edit1Change(19, texts).applied);
    EXPECT_EQ(model.currentLayer().flags, 0x80); // the pressing bit survives
    model.lbLayersClick(0);
    // The reverse, a pressing change on a firing layer, is ignored too, and no ignored change is
    // logged or marks the program modified.
    EXPECT_FALSE(editor.Edit21Change(0, "600").applied);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(model.programModified());
}

TEST_F(ParameterEditorTest, pressingFieldChangeStoresOnlyThatField) {
    model.lbLayersClick(1);
    ParameterView view = editor.view();
    ASSERT_TRUE(view.pressing);
    ASSERT_EQ(view.fields.size(), 8u);
    // The total grows by field 4's seconds: "26:00" becomes "26:30" after typing 30.
    EXPECT_EQ(view.pressingTotalTime, "26:00");
    model.currentLayer().values[12] = 777; // meaningless in a pressing layer, never touched
    const PressingChange change = editor.Edit21Change(4, "30");
    EXPECT_TRUE(change.applied);
    EXPECT_EQ(model.currentLayer().values[4], 30);
    EXPECT_EQ(model.currentLayer().values[12], 777);
    EXPECT_EQ(change.pressingTotalTime, "26:30");
    EXPECT_EQ(change.factoryMark, "Параметр изменён\nЗаводская установка 0");
    EXPECT_EQ(log.back(), " Изменение пар-ра: Прессование->Дентин->Пресс->Обжиг->Время(сек)=30");
    // An empty pressing field stores 0 and logs "0".
    editor.Edit21Change(4, "");
    EXPECT_EQ(model.currentLayer().values[4], 0);
    EXPECT_EQ(log.back(), " Изменение пар-ра: Прессование->Дентин->Пресс->Обжиг->Время(сек)=0");
}

TEST_F(ParameterEditorTest, changedLayerIsMarkedInTheLayerList) {
    model.lbLayersClick(0);
    type(10, "940");
    // The layer list is rebuilt by selecting the mass again, which shows the edited layer as
    // changed from factory.
    model.lbNamesClick(0);
    EXPECT_TRUE(model.layerList()[0].changedFromFactory());
    catalogue.setLanguageIndex(Language::English);
    model.lbLayersClick(0);
    // The factory mark is built in the language current when the view is made.
    EXPECT_EQ(editor.view().fields[10].factoryMark, "Parameter changed\nFactory setting 930");
}

// Values outside a field's range never reach the layer, however they were typed; the page
// keeps showing them so the operator can correct them.
TEST_F(ParameterEditorTest, outOfRangeTextsAreNotStored) {
    struct Case {
        bool pressing;
        std::size_t param;
        const char* text;
    };
    const Case cases[] = {
        {false, 0, "99650"}, // would wrap to 34114
        {false, 0, "65536"}, // would wrap to 0
        {false, 0, "701"},   {false, 0, ""},  {false, 11, "0"},   {false, 12, "60:01"},
        {true, 0, "99650"},  {true, 3, "60"}, {true, 1, "65556"}, {true, 2, ""},
    };
    for (const Case& c : cases) {
        model.lbLayersClick(c.pressing ? 1 : 0);
        const std::uint16_t before = model.currentLayer().values.at(c.param);
        if (c.pressing)
            editor.Edit21Change(c.param, c.text);
        else
            type(c.param, c.text);
        EXPECT_EQ(model.currentLayer().values.at(c.param), before) << c.param << " " << c.text;
        EXPECT_EQ(log.back().substr(log.back().rfind('=') + 1), *c.text ? c.text : "0");
    }
}

TEST_F(ParameterEditorTest, unstoredFieldNamesTheFirstTypedFieldOutOfRange) {
    model.lbLayersClick(0);
    auto texts = shownTexts();
    EXPECT_EQ(editor.unstoredField(texts), std::nullopt);
    texts[4] = "1300";
    texts[9] = "99650";
    editor.Edit1Change(9, texts);
    // Fields are reported in index order: 4 before 9 while both are bad, then 9 before the
    // malformed time in 12, then 12 with the time flag set.
    EXPECT_EQ(editor.unstoredField(texts), (FieldTestFailure{4, false}));
    texts[12] = "1:75";
    texts[4] = "500";
    editor.Edit1Change(4, texts);
    EXPECT_EQ(editor.unstoredField(texts), (FieldTestFailure{9, false}));
    texts[9] = "5";
    EXPECT_EQ(editor.unstoredField(texts), (FieldTestFailure{12, true}));
}

TEST_F(ParameterEditorTest, valueLoadedOutOfRangeDoesNotHoldTheOperatorOnTheLayer) {
    model.lbLayersClick(0);
    // The text shown matches the stored value, so unstoredField finds nothing, but the exit test
    // still refuses the 900 in field 0.
    model.currentLayer().values[0] = 900; // as a file may bring it
    const auto texts = shownTexts();
    EXPECT_EQ(texts[0], "900");
    EXPECT_EQ(editor.unstoredField(texts), std::nullopt);
    EXPECT_EQ(editor.Edit1Exit(texts), (FieldTestFailure{0, false}));
}

TEST_F(ParameterEditorTest, restorePutsBackTheTappedValueAndItsUnit) {
    model.lbLayersClick(0);
    // memo records the shown text of field 19; restore stores it again together with its unit,
    // here clearing the time bit that typing "1:30" set.
    const auto tapped = editor.memo(false, 19);
    ASSERT_TRUE(tapped.has_value());
    EXPECT_EQ(tapped->text, "929");
    type(19, "1:30");
    ASSERT_EQ(model.currentLayer().flags, 1);
    editor.restore(*tapped);
    EXPECT_EQ(model.currentLayer().values[19], 929);
    EXPECT_EQ(model.currentLayer().flags, 0);
    EXPECT_EQ(log.back(), " Изменение пар-ра: Обжиг->Дентин->Дентин 1->Вакуум->Выключение=929");

    const std::size_t lines = log.size();
    editor.restore(*tapped); // nothing changed since: nothing to log
    EXPECT_EQ(log.size(), lines);
    // The shown layer is firing, so a pressing field cannot be tapped.
    EXPECT_FALSE(editor.memo(true, 0).has_value()); // not the shown layer's kind
}

// Typing key by key passes through values inside the range ("99" on the way to "99650"); the
// layer keeps the value the field had before the edit while the text is out of range.
TEST_F(ParameterEditorTest, keysTypedOnTheWayToAValueOutOfRangeLeaveTheStartValue) {
    model.lbLayersClick(0);
    // Field 0 accepts 20..700: "9" and "996" onward are out of range and fall back to 450, the
    // value when the edit began, while "99" is stored only on the way.
    for (const char* text : {"9", "99", "996", "9965", "99650"})
        type(0, text);
    EXPECT_EQ(model.currentLayer().values[0], 450);
    type(0, "500");
    EXPECT_EQ(model.currentLayer().values[0], 500);
    auto texts = shownTexts();
    // Leaving the field with 500 accepted makes 500 the value a new edit falls back to, so the
    // out-of-range "5" keeps it.
    ASSERT_EQ(editor.Edit1Exit(texts), std::nullopt);
    type(0, "5"); // a new edit starts from the value accepted on leaving the field
    EXPECT_EQ(model.currentLayer().values[0], 500);

    model.lbLayersClick(1);
    for (const char* text : {"5", "50", "500"})
        editor.Edit21Change(3, text);
    EXPECT_EQ(model.currentLayer().values[3], 20);
}

} // namespace
} // namespace krn
