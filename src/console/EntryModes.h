#pragma once

#include "core/TextPair.h"
#include "programs/NameEntry.h"

#include <span>
#include <string>
#include <string_view>

// The modes of the single-line entry dialog, as data: each caller picks a mode and the dialog
// takes its texts, input rules and keyboard from the mode's row.
namespace krn {

// What may be typed. Names cannot hold '\', '/', '.', ':' (they become folder and file names),
// '=' or control characters such as line breaks (program files cannot store them); a mass name,
// which is a key of the program file, cannot begin with '[' or ';' either. A user name is a
// folder name on every platform: no '\', '/', '.', ':', '<', '>', '"', '|', '?', '*' or control
// character. A password may hold any character a key types; only control characters are refused.
enum class InputKind { MassName, Name, UserName, Digits, Password };

enum class KeyboardLayout { Standard, NumPad };

enum class EntryMode {
    AddMass,
    AddLayer,
    RenameMass,
    RenameLayer,
    SerialNumber,
    CycleCount,
    NewUserName,
    NewPassword,
    LoginPassword,
    DeletionPassword,  // the password again, to confirm a user's deletion
    TelemetryPassword, // unlocks the recorded curve on the graph
    ServicePassword,   // opens the office window
};

struct EntryModeSpec {
    EntryMode mode;
    const TextPair* caption;
    const TextPair* prompt;
    const TextPair* note; // the line under the field; none when null
    const TextPair* help;
    InputKind input;
    int maxLength;
    KeyboardLayout keyboard;
    bool layoutButtonShown;
    bool pressCheckBoxShown;
    bool masked; // password entry: the text shows as '*'
};

std::span<const EntryModeSpec> entryModeTable();
const EntryModeSpec& entryModeSpec(EntryMode mode);
// The mode the program editor's name questions open the dialog in.
EntryMode entryModeOf(NameEntryMode mode);

// The hint of the input-kind button beside the text field.
const TextPair& inputKindHint(InputKind kind);
bool isDigitsOnly(InputKind kind);

// The text with every character the input kind refuses taken out ("A.B" gives "AB").
std::string filterEntryText(std::string_view utf8, InputKind kind);
// What typing the text into a mode's field leaves: refused characters dropped, then cut at the
// field's maximum length (in characters).
std::string typeEntryText(std::string_view utf8, const EntryModeSpec& form);
// The text an OK hands back: names lose blanks at either end, which no file keeps; a password
// stays as typed.
std::string finishEntryText(std::string_view utf8, InputKind kind);

} // namespace krn
