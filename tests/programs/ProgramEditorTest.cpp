/*
 * Drives the program editor as an operator does, with list clicks, buttons, name entry,
 * confirmation boxes and copy and paste, against a fixed three-mass library that has a factory
 * twin. It checks each edit both as the screen shows it and as a saved and reloaded file gives it
 * back. The table test runs every EditCase in both languages on a fresh rig: optional preparation,
 * a selection, forgetRecords so only the step under test is observed, then the step. The fake
 * dialogs and name entry record what they showed and answer by a scripted rule. Further tests
 * cover the entry mode and initial text, list focus, button hints and the lock while a program
 * runs.
 */
#include "programs/ProgramEditor.h"

#include "ProgramTestSupport.h"
#include "programs/ProgramFile.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeNameEntry.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace krn {
namespace {

using test::BoxRule;
using test::EntryRule;

// No fixture layer carries this heating value; in the fixture A0 shows 930 and C0 shows 950. So
// describe reveals whether a paste took the source's value as it stands at paste time.
constexpr std::uint16_t kChanged = 999;

// "A[A0:930 A1:P700] B[] C[C0:950 C1:951]": each mass with its layers; a firing layer shows its
// heating temperature, a pressing layer "P" and its stand-by temperature.
std::string describe(const ProgramLibrary& library) {
    std::string text;
    for (int mass = 0; mass < library.massCount(); ++mass) {
        text += (mass > 0 ? " " : "") + library.massName(mass) + "[";
        const ProgramLibrary::RowRange rows = library.rowsOf(mass);
        // Rows are numbered over the whole library; each mass owns the block of count rows
        // starting at rows.first. B in the fixture has count 0 and prints "B[]".
        for (int row = rows.first; row < rows.first + rows.count; ++row) {
            const ProgParam& p = library.params(row);
            text +=
                (row > rows.first ? " " : "") + library.layerNameOf(row) + ":" +
                (p.isPressing() ? "P" + std::to_string(p.values[0]) : std::to_string(p.values[10]));
        }
        text += "]";
    }
    return text;
}

// The layer list: each name with "+P" for a pressing layer and "+i" for one changed from its
// factory twin.
std::string describe(const std::vector<LayerListItem>& items) {
    std::string text;
    for (const LayerListItem& item : items) {
        // No separator goes before the first name, so an empty layer list describes as "", which
        // the cases expect when no mass is selected.
        text += (text.empty() ? "" : " ") + item.name;
        text += item.pressing() ? "+P" : "";
        text += item.changedFromFactory() ? "+i" : "";
    }
    return text;
}

// The editor on a library of three masses: "A" with a firing and a pressing layer, "B" without
// layers and "C" with two firing layers. The factory library holds C0 as it is and C1 with
// other values.
struct EditorRig {
    test::MemoryProgramSettings settings;
    ProgramModel model{settings};
    MessageCatalogue catalogue;
    // Boxes answer Yes unless a step sets another rule, so delete confirmations go through by
    // default.
    test::FakeDialogs dialogs{BoxRule::Yes};
    test::FakeNameEntry entry;
    std::vector<std::string> logLines;
    bool running = false;
    int notices = 0;
    // Declared after every member it refers to; members are built in declaration order, so placing
    // it higher would hand it objects not yet constructed. The second callback reads the rig's
    // running flag on each call, so a test can lock the editor later.
    ProgramEditor editor{model,
                         catalogue,
                         dialogs,
                         entry,
                         [this](const std::string& line) { logLines.push_back(line); },
                         [this] {
                             return running;
                         }};

    // Masses are added in order A, B, C, so their indexes are 0, 1 and 2, and the cases select
    // them by those numbers.
    explicit EditorRig(Language language = Language::English) {
        catalogue.setLanguageIndex(language);
        ProgramLibrary& library = model.library();
        const int a = library.addMass("A");
        library.insertLayer(a, "A0", test::firingLayer(0));
        library.insertLayer(a, "A1", ProgParam::newPressingLayer());
        library.addMass("B");
        const int c = library.addMass("C");
        library.insertLayer(c, "C0", test::firingLayer(20));
        library.insertLayer(c, "C1", test::firingLayer(21));
        // Only C has a factory twin. C0 matches it while C1 differs, which is why C's layer list
        // reads "C0 C1+i" and the layers of A never show "+i".
        ProgramLibrary& factory = model.factoryLibrary();
        const int fc = factory.addMass("C");
        factory.insertLayer(fc, "C0", test::firingLayer(20));
        factory.insertLayer(fc, "C1", test::firingLayer(0));
        // Counts the editor's change notices; each case expects the count for its own step only.
        editor.onChanged([this] { ++notices; });
        // These hooks fire when a dialog opens while its rule says it must not; they turn that
        // into a test failure instead of an answer.
        dialogs.onUnexpected = [](const DialogMessage& message) {
            ADD_FAILURE() << "unexpected box: " << message.text;
        };
        entry.onUnexpected = [](NameEntryMode mode) {
            ADD_FAILURE() << "unexpected entry dialog, mode " << static_cast<int>(mode);
        };
    }

    // A negative layer skips the layer click, leaving only the mass selected. A mass of -1 is
    // still passed on as the click.
    void select(int mass, int layer) {
        editor.lbNamesClick(mass);
        if (layer >= 0)
            editor.lbLayersClick(layer);
    }
    // Must run before the handler opens the entry dialog; the dialog then confirms with this name
    // and pressing flag.
    void type(std::string name, bool pressing = false) {
        entry.rule = EntryRule::Confirm;
        entry.answer = {std::move(name), pressing};
    }
    void copyFrom(int mass, int layer) {
        select(mass, layer);
        editor.mmCopyClick();
    }
    // What the logic remembers of the steps before the one under test is forgotten.
    void forgetRecords() {
        dialogs.shown.clear();
        entry.opened.clear();
        logLines.clear();
        settings.selections.clear();
        notices = 0;
        // Cleared so that the expected modified flag reflects only the step under test, not the
        // preparation.
        model.setProgramModified(false);
    }
    // The library as a save and a later load give it back.
    std::string savedAndReloaded() const {
        test::TempFolder folder;
        const auto file = folder / "edited.krn";
        // A failure here is reported against the calling test, and the reload still runs on
        // whatever was written.
        EXPECT_EQ(writeProgramFile(file, contentOf(model.library())), FileWriteStatus::Ok);
        ProgramLibrary reloaded;
        // The reload goes into a fresh, empty library, so nothing left over from the rig can leak
        // into the description.
        appendToLibrary(reloaded, readProgramFile(file).content);
        return describe(reloaded);
    }
};

// The rig's library exactly as describe prints it; cases with a null library expect the text taken
// before their step, which for most of them is this one.
constexpr const char* kFixture = "A[A0:930 A1:P700] B[] C[C0:950 C1:951]";

struct Text {
    const char* ru;
    const char* en;
    // English picks the second text; any other language picks the Russian one.
    std::string in(Language language) const { return language == Language::English ? en : ru; }
};

struct Box {
    DialogIcon icon;
    Text text;
};

const Box kMassNotSelected{DialogIcon::Warning,
                           {"Необходимо выбрать Массу!", "Mass must have been selected!"}};
// Eleven layers is the mass limit that fillTheFirstMass reaches; the twelfth add must show this
// box instead of opening the entry dialog.
const Box kMassIsFull{DialogIcon::Warning,
                      {"В массе уже 11 слоёв!", "The mass already has 11 layers!"}};
const Box kDeleteMass{
    DialogIcon::Question,
    {"Вы действительно хотите удалить массу?", "Are you sure to delete the Mass?"}};
const Box kDeleteLayer{
    DialogIcon::Question,
    {"Вы действительно хотите удалить слой?", "Are you sure to delete the Layer?"}};
const Box kProgramNotSelected{
    DialogIcon::Stop, {"Необходимо выбрать программу!", "Program must have been selected!"}};
const Box kBufferEmpty{DialogIcon::Stop, {"Буфер пустой!", "Buffer is empty!"}};

// The leading blank belongs to the expected log line, since the log comparison is exact.
const Text kMassAdded{" Масса добавлена.", " Mass added."};
const Text kLayerAdded{" Слой добавлен.", " Layer added."};
const Text kMassDeleted{" Масса удалена.", " Mass deleted."};
const Text kLayerDeleted{" Слой удален.", " Layer deleted."};

using Step = std::function<void(EditorRig&)>;
using Selection = std::pair<int, int>;
using Handler = void (ProgramEditor::*)();

// Steps of the operator.
Step press(Handler handler) {
    // Calls the given ProgramEditor member function on the rig's own editor, so one step value
    // serves every rig.
    return [handler](EditorRig& r) {
        (r.editor.*handler)();
    };
}
Step typeAnd(const char* name, Handler handler, bool pressing = false) {
    // The name pointer is captured by value; callers pass string literals, which live for the
    // whole run.
    return [=](EditorRig& r) {
        r.type(name, pressing);
        (r.editor.*handler)();
    };
}
Step cancelAnd(Handler handler) {
    return [handler](EditorRig& r) {
        r.entry.rule = EntryRule::Cancel;
        (r.editor.*handler)();
    };
}
Step answerNoAnd(Handler handler) {
    return [handler](EditorRig& r) {
        // The rule holds for every box of the step, so the confirmation answers No.
        r.dialogs.rule = BoxRule::No;
        (r.editor.*handler)();
    };
}
// The entry dialog must not open.
Step noEntryAnd(Handler handler) {
    return [handler](EditorRig& r) {
        // If the handler opens the entry dialog despite this rule, the rig's hook reports a
        // failure.
        r.entry.rule = EntryRule::Fail;
        (r.editor.*handler)();
    };
}
Step copied(int mass, int layer) {
    return [=](EditorRig& r) {
        r.copyFrom(mass, layer);
    };
}

// Preparations.
void fillTheFirstMass(EditorRig& r) {
    // Starts at index 2 because A already holds A0 and A1; the added layers are zero records named
    // A2 up to A10 when the limit is eleven.
    for (int k = 2; k < ProgramLibrary::kMaxLayersPerMass; ++k)
        r.model.library().insertLayer(0, "A" + std::to_string(k), ProgParam{});
}
// Copies A0 and then changes row 0, which is A0, directly in the library. The paste case expects
// C0 to read 999, so the clipboard holds the source row and not a snapshot of its values.
void copyThenChangeTheSource(EditorRig& r) {
    r.copyFrom(0, 0);
    r.model.library().params(0).values[10] = kChanged;
}
// The copy left A0 selected, so the delete removes the copied row itself; the later paste finds
// the buffer empty.
void copyThenDeleteTheSource(EditorRig& r) {
    r.copyFrom(0, 0);
    r.editor.btnDelLayerClick();
}
// The library is cleared and filled with its own content, so equal rows come back, yet the later
// paste still reports an empty buffer.
void copyThenReload(EditorRig& r) {
    r.copyFrom(0, 0);
    const ProgramFileContent content = contentOf(r.model.library());
    r.model.clearLibrary();
    appendToLibrary(r.model.library(), content);
}

struct Outcome {
    const char* library; // after a save and reload; null: as before the step
    Selection selected;
    const char* layerList;
    bool modified;
    int notices;
    // The selections the editor stores in the settings during the step, in the order written.
    std::vector<Selection> settingsWrites = {};
    // The boxes in the order shown; checkBoxes checks their icon, text, caption and buttons.
    std::vector<Box> boxes = {};
    std::vector<Text> logLines = {};
};

struct EditCase {
    const char* name;
    Step prepare; // before the selection; may be empty
    // Applied after prepare and before forgetRecords, so its own settings writes and notices are
    // not counted.
    Selection selectedBefore;
    Step act;
    Outcome expected;
};

constexpr Handler kAddMass = &ProgramEditor::btnAddMassClick;
constexpr Handler kAddLayer = &ProgramEditor::btnAddLayerClick;
constexpr Handler kDelMass = &ProgramEditor::btnDelMassClick;
constexpr Handler kDelLayer = &ProgramEditor::btnDelLayerClick;
// These two move the selected layer when a layer is selected and the mass otherwise, as the moving
// cases show.
constexpr Handler kUp = &ProgramEditor::sbUpMassClick;
constexpr Handler kDown = &ProgramEditor::sbDnMassClick;
constexpr Handler kRenameMass = &ProgramEditor::lbNamesDblClick;
constexpr Handler kRenameLayer = &ProgramEditor::lbLayersDblClick;
constexpr Handler kCopy = &ProgramEditor::mmCopyClick;
constexpr Handler kPaste = &ProgramEditor::mmPasteClick;

// Built once and reused by both language runs; each case still gets a fresh rig. Worked example:
// adding at selection (0,1) appends A2 as a zero record, which describe prints as "A2:0".
// Answering No to a layer delete still drops the layer selection, with one notice and one write of
// (2,-1). After renaming C to "Cx", its layers lose "+i" because no factory mass carries the new
// name. A rename to " " changes nothing and keeps the selection.
const std::vector<EditCase>& editCases() {
    // clang-format off
    static const std::vector<EditCase> kCases = {
        // Adding a mass.
        {"addMass", {}, {-1, -1}, typeAnd("Enamel", kAddMass),
         {"A[A0:930 A1:P700] B[] C[C0:950 C1:951] Enamel[]", {-1, -1}, "", true, 1, {}, {},
          {kMassAdded}}},
        {"addMassCancelled", {}, {2, -1}, cancelAnd(kAddMass),
         {nullptr, {2, -1}, "C0 C1+i", false, 0}},
        {"addMassWithAnExistingName", {}, {0, -1}, typeAnd("A", kAddMass),
         {"A[A0:930 A1:P700] B[] C[C0:950 C1:951] A[]", {0, -1}, "A0 A1+P", true, 1, {}, {},
          {kMassAdded}}},
        // Adding a layer.
        {"addLayerWithoutMass", {}, {-1, -1}, noEntryAnd(kAddLayer),
         {nullptr, {-1, -1}, "", false, 0, {}, {kMassNotSelected}}},
        {"addLayerToTheFirstOfThreeMasses", {}, {0, 1}, typeAnd("A2", kAddLayer),
         {"A[A0:930 A1:P700 A2:0] B[] C[C0:950 C1:951]", {0, 1}, "A0 A1+P A2", true, 1, {}, {},
          {kLayerAdded}}},
        {"addPressingLayer", {}, {1, -1}, typeAnd("Press", kAddLayer, true),
         {"A[A0:930 A1:P700] B[Press:P700] C[C0:950 C1:951]", {1, -1}, "Press+P", true, 1, {},
          {}, {kLayerAdded}}},
        {"addLayerCancelled", {}, {2, -1}, cancelAnd(kAddLayer),
         {nullptr, {2, -1}, "C0 C1+i", false, 0}},
        {"addTwelfthLayer", fillTheFirstMass, {0, -1}, noEntryAnd(kAddLayer),
         {nullptr, {0, -1}, "A0 A1+P A2 A3 A4 A5 A6 A7 A8 A9 A10", false, 0, {}, {kMassIsFull}}},
        // Deleting: later masses move up, nothing is selected afterwards.
        {"deleteTheSecondOfThreeMasses", {}, {1, -1}, press(kDelMass),
         {"A[A0:930 A1:P700] C[C0:950 C1:951]", {-1, -1}, "", true, 1, {}, {kDeleteMass},
          {kMassDeleted}}},
        {"deleteTheFirstMass", {}, {0, -1}, press(kDelMass),
         {"B[] C[C0:950 C1:951]", {-1, -1}, "", true, 1, {}, {kDeleteMass}, {kMassDeleted}}},
        {"deleteMassAnsweredNo", {}, {0, -1}, answerNoAnd(kDelMass),
         {nullptr, {0, -1}, "A0 A1+P", false, 0, {}, {kDeleteMass}}},
        {"deleteLayer", {}, {0, 0}, press(kDelLayer),
         {"A[A1:P700] B[] C[C0:950 C1:951]", {0, -1}, "A1+P", true, 1, {{0, -1}}, {kDeleteLayer},
          {kLayerDeleted}}},
        {"deleteLayerAnsweredNo", {}, {2, 1}, answerNoAnd(kDelLayer),
         {nullptr, {2, -1}, "C0 C1+i", false, 1, {{2, -1}}, {kDeleteLayer}}},
        {"deleteLayerWithoutLayer", {}, {2, -1}, press(kDelLayer),
         {nullptr, {2, -1}, "C0 C1+i", false, 0}},
        // Renaming: the factory twins are found by the new names.
        {"renameMass", {}, {2, 1}, typeAnd("Cx", kRenameMass),
         {"A[A0:930 A1:P700] B[] Cx[C0:950 C1:951]", {2, 1}, "C0 C1", true, 1}},
        {"renameMassWithoutSelection", {}, {-1, -1}, noEntryAnd(kRenameMass),
         {nullptr, {-1, -1}, "", false, 0}},
        {"renameLayer", {}, {2, 1}, typeAnd("Top", kRenameLayer),
         {"A[A0:930 A1:P700] B[] C[C0:950 Top:951]", {2, -1}, "C0 Top", true, 1, {{2, -1}}}},
        {"renameLayerWithoutLayer", {}, {2, -1}, noEntryAnd(kRenameLayer),
         {nullptr, {2, -1}, "C0 C1+i", false, 0}},
        {"renameLayerToAnUnstorableName", {}, {2, 1}, typeAnd(" ", kRenameLayer),
         {nullptr, {2, 1}, "C0 C1+i", false, 0}},
        // Moving masses: the row blocks swap, an empty mass only changes its index; a press at
        // either end changes nothing but counts as an edit.
        {"emptyMassUpPastTwoLayers", {}, {1, -1}, press(kUp),
         {"B[] A[A0:930 A1:P700] C[C0:950 C1:951]", {0, -1}, "", true, 1, {{0, -1}}}},
        {"massDownPastAnEmptyMass", {}, {0, -1}, press(kDown),
         {"B[] A[A0:930 A1:P700] C[C0:950 C1:951]", {1, -1}, "A0 A1+P", true, 1, {{1, -1}}}},
        {"massUpPastAnEmptyMass", {}, {2, -1}, press(kUp),
         {"A[A0:930 A1:P700] C[C0:950 C1:951] B[]", {1, -1}, "C0 C1+i", true, 1, {{1, -1}}}},
        {"firstMassUp", {}, {0, -1}, press(kUp), {nullptr, {0, -1}, "A0 A1+P", true, 1}},
        {"lastMassDown", {}, {2, -1}, press(kDown), {nullptr, {2, -1}, "C0 C1+i", true, 1}},
        {"moveWithoutSelection", {}, {-1, -1}, press(kDown), {nullptr, {-1, -1}, "", false, 0}},
        // Moving layers: the moved layer stays selected, remembered in one write.
        {"layerUp", {}, {2, 1}, press(kUp),
         {"A[A0:930 A1:P700] B[] C[C1:951 C0:950]", {2, 0}, "C1+i C0", true, 1, {{2, 0}}}},
        {"layerDown", {}, {0, 0}, press(kDown),
         {"A[A1:P700 A0:930] B[] C[C0:950 C1:951]", {0, 1}, "A1+P A0", true, 1, {{0, 1}}}},
        {"firstLayerUp", {}, {0, 0}, press(kUp), {nullptr, {0, 0}, "A0 A1+P", true, 1}},
        {"lastLayerDown", {}, {2, 1}, press(kDown), {nullptr, {2, 1}, "C0 C1+i", true, 1}},
        // Copy and paste: the markers follow the pasted values.
        {"copyWithoutLayer", {}, {0, -1}, press(kCopy),
         {nullptr, {0, -1}, "A0 A1+P", false, 0, {}, {kProgramNotSelected}}},
        {"pasteWithEmptyClipboard", {}, {2, 0}, press(kPaste),
         {nullptr, {2, 0}, "C0 C1+i", false, 0, {}, {kBufferEmpty}}},
        {"pasteWithoutLayer", copied(0, 0), {2, -1}, press(kPaste),
         {nullptr, {2, -1}, "C0 C1+i", false, 0, {}, {kProgramNotSelected}}},
        {"pastePressingOverFiring", copied(0, 1), {2, 0}, press(kPaste),
         {"A[A0:930 A1:P700] B[] C[C0:P700 C1:951]", {2, 0}, "C0+P+i C1+i", true, 1}},
        {"pasteTakesTheValuesAtPasteTime", copyThenChangeTheSource, {2, 0}, press(kPaste),
         {"A[A0:999 A1:P700] B[] C[C0:999 C1:951]", {2, 0}, "C0+i C1+i", true, 1}},
        {"pasteAfterTheSourceWasDeleted", copyThenDeleteTheSource, {2, 0}, press(kPaste),
         {nullptr, {2, 0}, "C0 C1+i", false, 0, {}, {kBufferEmpty}}},
        {"pasteAfterTheLibraryWasReloaded", copyThenReload, {2, 0}, press(kPaste),
         {nullptr, {2, 0}, "C0 C1+i", false, 0, {}, {kBufferEmpty}}},
    };
    // clang-format on
    return kCases;
}

void checkBoxes(const EditorRig& rig, const std::vector<Box>& expected, Language language) {
    // An ASSERT here ends only this helper on a count mismatch; the caller goes on checking the
    // other fields.
    ASSERT_EQ(rig.dialogs.shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DialogMessage& box = rig.dialogs.shown[i];
        const bool question = expected[i].icon == DialogIcon::Question;
        EXPECT_EQ(box.text, expected[i].text.in(language));
        // Every box uses the same caption per language. Question boxes offer Yes and No and all
        // other boxes offer OK.
        EXPECT_EQ(box.caption, language == Language::English ? "Attention" : "Внимание");
        EXPECT_EQ(box.icon, expected[i].icon);
        EXPECT_EQ(box.buttons, question ? DialogButtons::YesNo : DialogButtons::Ok);
    }
}

// Parameterised by language so every case runs once in Russian and once in English.
class ProgramEditorEdits : public ::testing::TestWithParam<Language> {};

TEST_P(ProgramEditorEdits, everyEditAsTheOperatorSeesItAndAsTheFileKeepsIt) {
    const Language language = GetParam();
    for (const EditCase& c : editCases()) {
        // Failures carry the case name, since all cases share this one test.
        SCOPED_TRACE(c.name);
        EditorRig rig(language);
        if (c.prepare)
            c.prepare(rig);
        rig.select(c.selectedBefore.first, c.selectedBefore.second);
        // Taken after the selection, so a null expected library means the step left the library
        // exactly as it was.
        const std::string before = describe(rig.model.library());
        rig.forgetRecords();

        c.act(rig);

        // Checked after every step, including those expected to change nothing.
        EXPECT_TRUE(rig.model.library().invariantsHold());
        const Outcome& e = c.expected;
        // A round trip through the file, so the check covers what a save keeps, not only the
        // in-memory rows.
        EXPECT_EQ(rig.savedAndReloaded(), e.library != nullptr ? e.library : before);
        checkBoxes(rig, e.boxes, language);
        std::vector<std::string> logLines;
        for (const Text& line : e.logLines)
            logLines.push_back(line.in(language));
        EXPECT_EQ(rig.logLines, logLines);
        EXPECT_EQ(rig.model.programModified(), e.modified);
        EXPECT_EQ(Selection(rig.model.selectedMass(), rig.model.selectedLayer()), e.selected);
        EXPECT_EQ(describe(rig.model.layerList()), e.layerList);
        EXPECT_EQ(rig.settings.selections, e.settingsWrites);
        EXPECT_EQ(rig.notices, e.notices);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ProgramEditorEdits,
                         ::testing::Values(Language::Russian, Language::English));

TEST(ProgramEditor, fixtureSurvivesASaveAndReload) {
    const EditorRig rig;
    EXPECT_EQ(rig.savedAndReloaded(), kFixture);
}

// Add commands open the entry dialog empty; renames open it with the selected mass's or layer's
// current name. The entry is cancelled, so nothing changes.
TEST(ProgramEditor, namesAreAskedInTheModeOfTheCommandWithTheCurrentName) {
    struct Case {
        Selection selected;
        Handler handler;
        NameEntryMode mode;
        const char* initialText;
    };
    const std::vector<Case> cases = {
        {{-1, -1}, &ProgramEditor::btnAddMassClick, NameEntryMode::AddMass, ""},
        {{2, -1}, &ProgramEditor::btnAddLayerClick, NameEntryMode::AddLayer, ""},
        {{2, -1}, &ProgramEditor::lbNamesDblClick, NameEntryMode::RenameMass, "C"},
        {{2, 1}, &ProgramEditor::lbLayersDblClick, NameEntryMode::RenameLayer, "C1"},
    };
    for (const Case& c : cases) {
        EditorRig rig;
        rig.select(c.selected.first, c.selected.second);
        rig.entry.rule = EntryRule::Cancel;
        (rig.editor.*c.handler)();
        ASSERT_EQ(rig.entry.opened.size(), 1u);
        EXPECT_EQ(rig.entry.opened[0].mode, c.mode);
        EXPECT_EQ(rig.entry.opened[0].initialText, c.initialText);
    }
}

// addClick and deleteClick act on the focused list. Clicking a layer focuses the layers, a later
// click on the mass list moves the focus back, and a mouse-down on the layer list focuses it even
// with no layer selected. Then the delete removes nothing, and the library stays as the fixture.
TEST(ProgramEditor, addAndDeleteActOnTheFocusedList) {
    struct Case {
        Step focus;
        ListFocus expected;
        NameEntryMode addMode;
        const char* afterDelete;
    };
    const std::vector<Case> cases = {
        {[](EditorRig& r) { r.select(2, 0); }, ListFocus::Layers, NameEntryMode::AddLayer,
         "A[A0:930 A1:P700] B[] C[C1:951]"},
        {[](EditorRig& r) {
             r.select(2, 0);
             r.editor.lbNamesClick(2);
         },
         ListFocus::Masses, NameEntryMode::AddMass, "A[A0:930 A1:P700] B[]"},
        {[](EditorRig& r) {
             r.select(2, -1);
             r.editor.lbLayersMouseDown();
         },
         ListFocus::Layers, NameEntryMode::AddLayer, kFixture},
    };
    for (const Case& c : cases) {
        EditorRig rig;
        c.focus(rig);
        EXPECT_EQ(rig.editor.listFocus(), c.expected);
        rig.entry.rule = EntryRule::Cancel;
        // The add is cancelled so only the entry mode is observed; the delete that follows is
        // confirmed by the default Yes rule.
        rig.editor.addClick();
        ASSERT_EQ(rig.entry.opened.size(), 1u);
        EXPECT_EQ(rig.entry.opened[0].mode, c.addMode);
        rig.editor.deleteClick();
        EXPECT_EQ(describe(rig.model.library()), c.afterDelete);
    }
}

TEST(ProgramEditor, buttonHintsFollowTheFocusAndTheLanguage) {
    struct Case {
        Language language;
        ListFocus focus;
        EditorButtonHints hints;
    };
    const std::vector<Case> cases = {
        {Language::Russian,
         ListFocus::Masses,
         {"Добавить массу", "Удалить массу", "Перемещение массы вверх", "Перемещение массы вниз"}},
        {Language::Russian,
         ListFocus::Layers,
         {"Добавить слой", "Удалить слой", "Перемещение слоя вверх", "Перемещение слоя вниз"}},
        {Language::English,
         ListFocus::Masses,
         {"Add Mass", "Delete Mass", "Move Mass Up", "Move Mass Down"}},
        {Language::English,
         ListFocus::Layers,
         {"Add Layer", "Delete Layer", "Move Layer Up", "Move Layer Down"}},
    };
    for (const Case& c : cases) {
        EditorRig rig(c.language);
        // Mass A is selected first so that a mouse-down on the layer list has a list to focus.
        rig.select(0, -1);
        if (c.focus == ListFocus::Layers)
            rig.editor.lbLayersMouseDown();
        EXPECT_EQ(rig.editor.buttonHints(), c.hints);
    }
}

TEST(ProgramEditor, nothingHappensWhileAProgramRuns) {
    // Every handler the editor exposes to the operator, each checked on its own fresh rig.
    const std::vector<std::pair<const char*, Handler>> handlers = {
        {"btnAddMassClick", &ProgramEditor::btnAddMassClick},
        {"btnAddLayerClick", &ProgramEditor::btnAddLayerClick},
        {"btnDelMassClick", &ProgramEditor::btnDelMassClick},
        {"btnDelLayerClick", &ProgramEditor::btnDelLayerClick},
        {"sbUpMassClick", &ProgramEditor::sbUpMassClick},
        {"sbDnMassClick", &ProgramEditor::sbDnMassClick},
        {"lbNamesDblClick", &ProgramEditor::lbNamesDblClick},
        {"lbLayersDblClick", &ProgramEditor::lbLayersDblClick},
        {"lbLayersMouseDown", &ProgramEditor::lbLayersMouseDown},
        {"mmCopyClick", &ProgramEditor::mmCopyClick},
        {"mmPasteClick", &ProgramEditor::mmPasteClick},
        {"addClick", &ProgramEditor::addClick},
        {"deleteClick", &ProgramEditor::deleteClick},
    };
    for (const auto& [name, handler] : handlers) {
        SCOPED_TRACE(name);
        EditorRig rig;
        // Puts pressing layer A1 on the clipboard before the lock, so the paste after the lock
        // shows whether the clipboard survived.
        rig.copyFrom(0, 1);
        rig.select(2, 0); // every handler would act on this selection
        rig.forgetRecords();
        rig.running = true;
        // The answer is set but the rule switches to Fail right after, so an entry dialog that
        // opened would fail the test instead of consuming the answer.
        rig.type("Locked", true);
        rig.entry.rule = EntryRule::Fail;
        rig.dialogs.rule = BoxRule::Fail;

        (rig.editor.*handler)();

        EXPECT_EQ(describe(rig.model.library()), kFixture);
        EXPECT_EQ(Selection(rig.model.selectedMass(), rig.model.selectedLayer()), Selection(2, 0));
        EXPECT_FALSE(rig.model.programModified());
        EXPECT_EQ(rig.notices, 0);
        EXPECT_TRUE(rig.logLines.empty());

        // The clipboard still holds the pressing layer copied before the run.
        rig.running = false;
        rig.editor.mmPasteClick();
        EXPECT_EQ(describe(rig.model.library()), "A[A0:930 A1:P700] B[] C[C0:P700 C1:951]");
    }
}

} // namespace
} // namespace krn
