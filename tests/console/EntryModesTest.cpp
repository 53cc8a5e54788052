/*
 * Tests the text-entry rules. filterEntryText drops the characters an InputKind refuses.
 * typeEntryText filters text and then cuts it to the mode's maxLength, counted in characters.
 * finishEntryText filters and trims when OK is pressed. entryModeTable holds one EntryModeSpec row
 * per EntryMode: captions, prompts, help, limits, masking and keyboard, looked up by
 * entryModeSpec. entryModeOf maps each NameEntryMode onto its EntryMode.
 */
#include "console/EntryModes.h"

#include <gtest/gtest.h>
#include <set>

namespace krn {
namespace {

struct FilterCase {
    const char* typed;
    InputKind kind;
    const char* kept;
};

// Name and MassName drop '.', '\', '/', ':', '=', tabs and line breaks. MassName also drops
// leading ';', '[' and blanks, but keeps brackets inside the text; Name keeps a leading '['.
// Digits keeps only ASCII digits, so Cyrillic leaves nothing. UserName keeps '=' but drops path
// and wildcard characters. Password drops only tabs and line breaks.
TEST(EntryModes, refusedCharactersNeverReachTheText) {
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
        {"a\\b/c.d:e<f>g\"h|i?j*k", InputKind::UserName, "abcdefghijk"},
        {"Иванов=И\tИ\n", InputKind::UserName, "Иванов=ИИ"},
        {"gtk#wmz.:/\\<>*=\t\n", InputKind::Password, "gtk#wmz.:/\\<>*="},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(filterEntryText(c.typed, c.kind), c.kept) << "typed " << c.typed;
}

// Blanks are trimmed around names, and the dot in "e.max" is dropped, so finishing filters too.
// Digits keep leading zeros, and passwords come back untouched, spaces included.
TEST(EntryModes, okTrimsBlanksAroundNamesButNotPasswords) {
    EXPECT_EQ(finishEntryText("  IPS e.max  ", InputKind::Name), "IPS emax");
    EXPECT_EQ(finishEntryText("   ", InputKind::MassName), "");
    EXPECT_EQ(finishEntryText("0042", InputKind::Digits), "0042");
    EXPECT_EQ(finishEntryText(" pW 354 ", InputKind::Password), " pW 354 ");
}

// Filtering happens before the cut to 18 characters. The dot in "Q.RST" is removed first, so "R"
// still fits as the 18th character. "Прессование 123456" is 11 letters, a blank and six digits, 18
// in all. The limit counts characters, not UTF-8 bytes.
TEST(EntryModes, nameQuestionsTypeIntoTheirModesField) {
    struct Case {
        NameEntryMode mode;
        const char* typed;
        const char* finished;
    };
    const Case cases[] = {
        {NameEntryMode::AddMass, "[A.B ", "AB"},
        {NameEntryMode::RenameMass, ";Dentin: A2", "Dentin A2"},
        {NameEntryMode::AddLayer, "[A.B ", "[AB"},
        {NameEntryMode::RenameLayer, "Прессование 1234567890", "Прессование 123456"},
        {NameEntryMode::AddLayer, "ABCDEFGHIJKLMNOPQ.RST", "ABCDEFGHIJKLMNOPQR"},
        {NameEntryMode::AddMass, " . ", ""},
    };
    for (const Case& c : cases) {
        const EntryModeSpec& form = entryModeSpec(entryModeOf(c.mode));
        EXPECT_EQ(finishEntryText(typeEntryText(c.typed, form), form.input), c.finished)
            << "typed " << c.typed;
    }
}

// Each row has a unique mode, non-null texts and a positive limit, and lookup returns that very
// row. The count check expects one row for every enumerator from 0 through ServicePassword.
TEST(EntryModes, everyModeHasItsTextsAndOneRow) {
    std::set<EntryMode> seen;
    for (const EntryModeSpec& entry : entryModeTable()) {
        EXPECT_TRUE(seen.insert(entry.mode).second) << "a mode has two rows";
        EXPECT_NE(entry.caption, nullptr);
        EXPECT_NE(entry.prompt, nullptr);
        EXPECT_NE(entry.help, nullptr);
        EXPECT_GT(entry.maxLength, 0);
        EXPECT_EQ(&entryModeSpec(entry.mode), &entry);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(EntryMode::ServicePassword) + 1);
}

// Twenty digits typed are cut to the 18-character limit.
TEST(EntryModes, theOfficePasswordIsAMaskedPasswordOfEighteenCharacters) {
    const EntryModeSpec& password = entryModeSpec(EntryMode::ServicePassword);
    EXPECT_TRUE(password.masked);
    EXPECT_EQ(password.maxLength, 18);
    EXPECT_EQ(password.caption->ru, "Ввод пароля");
    EXPECT_EQ(password.prompt->en, "Enter your password:");
    EXPECT_EQ(password.input, InputKind::Password);
    EXPECT_EQ(typeEntryText("12345678901234567890", password), "123456789012345678");
}

TEST(EntryModes, modesTakeTheirLimitsAndControls) {
    const EntryModeSpec& telemetry = entryModeSpec(EntryMode::TelemetryPassword);
    EXPECT_EQ(telemetry.input, InputKind::Password);
    EXPECT_EQ(telemetry.maxLength, 18);
    EXPECT_TRUE(telemetry.masked);
    EXPECT_EQ(telemetry.caption->en, "Password");
    EXPECT_EQ(telemetry.keyboard, KeyboardLayout::Standard);

    const EntryModeSpec& serial = entryModeSpec(EntryMode::SerialNumber);
    EXPECT_EQ(serial.input, InputKind::Digits);
    EXPECT_EQ(serial.maxLength, 6);
    EXPECT_EQ(serial.caption->ru, "Сопряжение");
    EXPECT_EQ(serial.prompt->en, "Enter Serial Number KRN:");

    const EntryModeSpec& cycles = entryModeSpec(EntryMode::CycleCount);
    EXPECT_EQ(cycles.input, InputKind::Digits);
    EXPECT_EQ(cycles.maxLength, 2);
    EXPECT_EQ(cycles.keyboard, KeyboardLayout::Standard);
    EXPECT_EQ(cycles.caption->ru, "Циклическая");
    EXPECT_EQ(cycles.caption->en, "Cycle Programm");

    for (const EntryMode mode :
         {EntryMode::AddMass, EntryMode::AddLayer, EntryMode::RenameMass, EntryMode::RenameLayer}) {
        const EntryModeSpec& entry = entryModeSpec(mode);
        EXPECT_EQ(entry.maxLength, 18);
        EXPECT_EQ(entry.prompt->ru, "Название:");
        EXPECT_EQ(entry.help->en, "question");
        EXPECT_EQ(entry.pressCheckBoxShown, mode == EntryMode::AddLayer);
        EXPECT_EQ(entry.input == InputKind::MassName,
                  mode == EntryMode::AddMass || mode == EntryMode::RenameMass);
        EXPECT_EQ(entry.keyboard, KeyboardLayout::Standard);
        EXPECT_FALSE(entry.masked);
    }
}

// Each "ж" is two UTF-8 bytes, so the first 300 bytes are 150 characters: the 151st is cut.
TEST(EntryModes, userQuestionsTakeNamesOf150CharactersAndMaskedPasswordsOfNineDigits) {
    const EntryModeSpec& name = entryModeSpec(EntryMode::NewUserName);
    EXPECT_EQ(name.input, InputKind::UserName);
    EXPECT_FALSE(name.masked);
    EXPECT_EQ(name.caption->en, "Add User");
    EXPECT_EQ(name.prompt->ru, "Имя нового пользователя:");
    std::string typed;
    for (int i = 0; i < 151; ++i)
        typed += "ж";
    EXPECT_EQ(typeEntryText(typed, name), typed.substr(0, 300));

    struct Case {
        EntryMode mode;
        const char* caption;
        const char* prompt;
        const char* helpStart;
    };
    const Case cases[] = {
        {EntryMode::NewPassword,
         "Ввод нового пароля:", "Ввод нового пароля:", "Введите и запомните пароль"},
        {EntryMode::LoginPassword, "Ввод пароля",
         "Введите Ваш пароль:", "Введите Ваш пароль и нажмите"},
        {EntryMode::DeletionPassword, "Ввод пароля",
         "Введите Ваш пароль:", "Введите Ваш пароль для подтверждения удаления"},
    };
    for (const Case& c : cases) {
        const EntryModeSpec& form = entryModeSpec(c.mode);
        EXPECT_EQ(form.caption->ru, c.caption);
        EXPECT_EQ(form.prompt->ru, c.prompt);
        EXPECT_TRUE(form.help->ru.starts_with(c.helpStart)) << form.help->ru;
        EXPECT_EQ(form.note->en, "numbers only");
        EXPECT_TRUE(form.masked);
        // The 'a' is dropped, and the remaining twelve digits are cut to the nine-digit limit:
        // "123456789".
        EXPECT_EQ(typeEntryText("12a3456789012", form), "123456789");
    }
}

} // namespace
} // namespace krn
