/*
 * Checks the text-entry rules: filterEntryText drops what an input kind refuses as it is typed,
 * finishEntryText trims on OK, and entryModeTable holds one row per mode, which entryModeSpec
 * finds together with its texts, length limit and controls.
 */
#include "ui/model/EntryModes.h"

#include <gtest/gtest.h>
#include <set>

namespace krn {
namespace {

// One typing case: the text typed, the input kind it is filtered for, and the text that must
// remain.
struct FilterCase {
    const char* typed;
    InputKind kind;
    const char* kept;
};

TEST(EntryModes, refusedCharactersNeverReachTheText) {
    // MassName drops leading '[', ';' and blanks, so ";;[ IPS" keeps "IPS", while a Name keeps
    // "[Layer" whole; both drop dots and path characters, and Digits keeps only 0 to 9, so "Ёлка"
    // leaves nothing.
    const FilterCase cases[] = {
        {"A.B", InputKind::Name, "AB"},
        {"A.B", InputKind::MassName, "AB"},
        {"a\\b/c:d=e", InputKind::Name, "abcde"},
        {"line\nbreak\r", InputKind::MassName, "linebreak"},
        {"tab\there", InputKind::Name, "tabhere"},
        {"[Zirconia", InputKind::MassName, "Zirconia"},
        {";;[ IPS", InputKind::MassName, "IPS"},
        {"[Layer", InputKind::Name, "[Layer"},
        {"Dentin [A2]", InputKind::MassName, "Dentin [A2]"},
        {"Прессование 1.2", InputKind::Name, "Прессование 12"},
        {"12a.3-4", InputKind::Digits, "1234"},
        {"Ёлка", InputKind::Digits, ""},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(filterEntryText(c.typed, c.kind), c.kept) << "typed " << c.typed;
}

// The dot goes as in filtering but the inner blank stays; only outer blanks are trimmed, and
// Digits keeps its leading zeros.
TEST(EntryModes, okTrimsBlanksAroundNames) {
    EXPECT_EQ(finishEntryText("  IPS e.max  ", InputKind::Name), "IPS emax");
    EXPECT_EQ(finishEntryText("   ", InputKind::MassName), "");
    EXPECT_EQ(finishEntryText("0042", InputKind::Digits), "0042");
}

TEST(EntryModes, everyModeHasItsTextsAndOneRow) {
    std::set<EntryMode> seen;
    for (const EntryModeSpec& spec : entryModeTable()) {
        EXPECT_TRUE(seen.insert(spec.mode).second) << "a mode has two rows";
        EXPECT_NE(spec.caption, nullptr);
        EXPECT_NE(spec.prompt, nullptr);
        EXPECT_NE(spec.help, nullptr);
        EXPECT_GT(spec.maxLength, 0);
        // entryModeSpec must hand back the table's own row, not a copy, so the addresses match.
        EXPECT_EQ(&entryModeSpec(spec.mode), &spec);
    }
    // Five distinct modes in all.
    EXPECT_EQ(seen.size(), 5u);
}

TEST(EntryModes, modesTakeTheirLimitsAndControls) {
    const EntryModeSpec& serial = entryModeSpec(EntryMode::SerialNumber);
    EXPECT_EQ(serial.input, InputKind::Digits);
    EXPECT_EQ(serial.maxLength, 6);
    EXPECT_EQ(serial.caption->ru, "Сопряжение");
    EXPECT_EQ(serial.prompt->en, "Enter Serial Number KRN:");

    for (const EntryMode mode :
         {EntryMode::AddMass, EntryMode::AddLayer, EntryMode::RenameMass, EntryMode::RenameLayer}) {
        const EntryModeSpec& spec = entryModeSpec(mode);
        EXPECT_EQ(spec.maxLength, 18);
        EXPECT_EQ(spec.prompt->ru, "Название:");
        EXPECT_EQ(spec.help->en, "question");
        EXPECT_EQ(spec.pressCheckBoxShown, mode == EntryMode::AddLayer);
        EXPECT_EQ(spec.input == InputKind::MassName,
                  mode == EntryMode::AddMass || mode == EntryMode::RenameMass);
        EXPECT_EQ(spec.keyboard, KeyboardLayout::Standard);
        EXPECT_FALSE(spec.masked);
    }
}

} // namespace
} // namespace krn
