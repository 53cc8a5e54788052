/*
 * Holds the entry dialog's mode table and the text rules that each input kind applies. A caller
 * looks up its row with entryModeSpec. While the user types, typeEntryText filters the text by
 * input kind and cuts it to the row's length. On OK, finishEntryText filters again and trims
 * blanks, except for passwords. Filtering works on UTF-8 byte by byte and refuses only ASCII
 * characters.
 */
#include "console/EntryModes.h"

#include "core/TextEncoding.h"
#include "core/texts/EntryDialogTexts.h"
#include "programs/NameRules.h"

#include <algorithm>
#include <array>

namespace krn {

namespace {

namespace et = texts::entry;

// The name field's limit comes from the name rules' maximum, so the dialog and the name rules
// agree on how long a name may be.
constexpr int kNameFieldLength = static_cast<int>(kMaxNameLength);
constexpr int kSerialNumberLength = 6;
constexpr int kCycleCountLength = 2;
constexpr int kUserNameLength = 150;
constexpr int kPasswordLength = 9;
constexpr int kSecretLength = 18;

// There is one row per EntryMode. Lookup matches the mode field, so the row order does not matter.
// Every row uses the standard keyboard and shows the layout button. Only AddLayer shows the press
// check box. The five password modes are masked.
constexpr std::array<EntryModeSpec, 12> kModes{{
    {EntryMode::AddMass, &et::kAddMassCaption, &et::kNameField, nullptr, &et::kAddMassHelp,
     InputKind::MassName, kNameFieldLength, KeyboardLayout::Standard, true, false, false},
    {EntryMode::AddLayer, &et::kAddLayerCaption, &et::kNameField, nullptr, &et::kAddLayerHelp,
     InputKind::Name, kNameFieldLength, KeyboardLayout::Standard, true, true, false},
    {EntryMode::RenameMass, &et::kRenameMassCaption, &et::kNameField, nullptr, &et::kRenameMassHelp,
     InputKind::MassName, kNameFieldLength, KeyboardLayout::Standard, true, false, false},
    {EntryMode::RenameLayer, &et::kRenameLayerCaption, &et::kNameField, nullptr,
     &et::kRenameLayerHelp, InputKind::Name, kNameFieldLength, KeyboardLayout::Standard, true,
     false, false},
    {EntryMode::SerialNumber, &et::kPairingCaption, &et::kPairingPrompt, nullptr, &et::kPairingHelp,
     InputKind::Digits, kSerialNumberLength, KeyboardLayout::Standard, true, false, false},
    {EntryMode::CycleCount, &et::kCycleCaption, &et::kCyclePrompt, nullptr, &et::kCycleHelp,
     InputKind::Digits, kCycleCountLength, KeyboardLayout::Standard, true, false, false},
    {EntryMode::NewUserName, &et::kNewUserCaption, &et::kNewUserPrompt, &et::kNewUserNote,
     &et::kNewUserHelp, InputKind::UserName, kUserNameLength, KeyboardLayout::Standard, true, false,
     false},
    {EntryMode::NewPassword, &et::kNewPasswordCaption, &et::kNewPasswordCaption,
     &et::kDigitsOnlyNote, &et::kNewPasswordHelp, InputKind::Digits, kPasswordLength,
     KeyboardLayout::Standard, true, false, true},
    {EntryMode::LoginPassword, &et::kPasswordCaption, &et::kPasswordPrompt, &et::kDigitsOnlyNote,
     &et::kLoginPasswordHelp, InputKind::Digits, kPasswordLength, KeyboardLayout::Standard, true,
     false, true},
    {EntryMode::DeletionPassword, &et::kPasswordCaption, &et::kPasswordPrompt, &et::kDigitsOnlyNote,
     &et::kDeletionPasswordHelp, InputKind::Digits, kPasswordLength, KeyboardLayout::Standard, true,
     false, true},
    {EntryMode::TelemetryPassword, &et::kPasswordCaption, &et::kPasswordPrompt, nullptr,
     &et::kServicePasswordHelp, InputKind::Password, kSecretLength, KeyboardLayout::Standard, true,
     false, true},
    {EntryMode::ServicePassword, &et::kPasswordCaption, &et::kPasswordPrompt, nullptr,
     &et::kServicePasswordHelp, InputKind::Password, kSecretLength, KeyboardLayout::Standard, true,
     false, true},
}};

// Line breaks and the other control characters: no file line can hold them.
bool isControl(char c) {
    // The byte is cast to unsigned so that UTF-8 bytes of 0x80 and above are never taken for
    // control characters.
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
}

bool refusedInName(char c) {
    return c == '\\' || c == '/' || c == '.' || c == ':' || c == '=' || isControl(c);
}

bool refusedInUserName(char c) {
    constexpr std::string_view kRefused = "\\/.:<>\"|?*";
    return kRefused.find(c) != std::string_view::npos || isControl(c);
}

bool refused(char c, InputKind kind) {
    // Mass names and plain names share one character rule. The mass name's extra rule about its
    // first character is applied after filtering, in filterEntryText.
    switch (kind) {
    case InputKind::Digits:
        return c < '0' || c > '9';
    case InputKind::UserName:
        return refusedInUserName(c);
    case InputKind::Password:
        return isControl(c);
    case InputKind::MassName:
    case InputKind::Name:
        break;
    }
    // Also reached for any value outside the listed kinds, which then gets the name rules.
    return refusedInName(c);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::span<const EntryModeSpec> entryModeTable() {
    return kModes;
}

const EntryModeSpec& entryModeSpec(EntryMode mode) {
    const auto* found =
        std::find_if(kModes.begin(), kModes.end(),
                     [mode](const EntryModeSpec& entry) { return entry.mode == mode; });
    // An unknown mode falls back to the first row, AddMass, instead of failing.
    return found != kModes.end() ? *found : kModes.front();
}

EntryMode entryModeOf(NameEntryMode mode) {
    switch (mode) {
    case NameEntryMode::AddMass:
        return EntryMode::AddMass;
    case NameEntryMode::AddLayer:
        return EntryMode::AddLayer;
    case NameEntryMode::RenameMass:
        return EntryMode::RenameMass;
    case NameEntryMode::RenameLayer:
        return EntryMode::RenameLayer;
    }
    // Reached only for values outside NameEntryMode's enumerators; such values open as AddMass.
    return EntryMode::AddMass;
}

const TextPair& inputKindHint(InputKind kind) {
    return isDigitsOnly(kind) ? et::kDigitsInput : et::kLettersAndDigitsInput;
}

bool isDigitsOnly(InputKind kind) {
    return kind == InputKind::Digits;
}

// The refused characters are all ASCII, and ASCII bytes never occur inside a multi-byte UTF-8
// sequence, so filtering byte by byte keeps every other character whole.
std::string filterEntryText(std::string_view utf8, InputKind kind) {
    std::string text;
    text.reserve(utf8.size());
    for (const char c : utf8) {
        if (!refused(c, kind))
            text += c;
    }
    // Leading '[', ';', blanks and tabs are stripped together, so a '[' hidden behind blanks still
    // goes: "; [A" becomes "A". When nothing else is left, the whole text is erased.
    if (kind == InputKind::MassName) {
        const auto start = text.find_first_not_of("[; \t");
        text.erase(0, start == std::string::npos ? text.size() : start);
    }
    return text;
}

std::string typeEntryText(std::string_view utf8, const EntryModeSpec& form) {
    const std::string filtered = filterEntryText(utf8, form.input);
    // end moves forward by whole UTF-8 characters, so the cut never splits a multi-byte character.
    // With maxLength 6, "1234567" stops after six steps at byte 6 and gives "123456".
    std::size_t end = 0;
    for (int characters = 0; characters < form.maxLength && end < filtered.size(); ++characters)
        encoding::decodeUtf8(filtered, end);
    return filtered.substr(0, end);
}

std::string finishEntryText(std::string_view utf8, InputKind kind) {
    std::string text = filterEntryText(utf8, kind);
    // Passwords are returned straight after filtering, so blanks typed at either end stay part of
    // the password.
    if (kind == InputKind::Password)
        return text;
    // Trailing blanks go first, then leading ones: "  ab " becomes "ab", and text that is all
    // blanks becomes empty.
    while (!text.empty() && isBlank(text.back()))
        text.pop_back();
    const auto start = std::find_if_not(text.begin(), text.end(), isBlank);
    text.erase(text.begin(), start);
    return text;
}

} // namespace krn
