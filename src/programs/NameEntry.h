#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace krn {

// The entry dialog's modes the program editor opens it in.
enum class NameEntryMode : std::uint8_t { AddMass, AddLayer, RenameMass, RenameLayer };

// What the operator confirmed: the name and, in the add-layer mode, the pressing tick.
struct NameEntryAnswer {
    std::string text;
    bool pressing = false;
};

// The single-line entry dialog as the program editor sees it: shown modally in a mode with a
// starting text; the confirmed answer, or nothing when the operator cancels.
class NameEntry {
public:
    virtual ~NameEntry() = default;
    virtual std::optional<NameEntryAnswer> ask(NameEntryMode mode,
                                               std::string_view initialText) = 0;
};

} // namespace krn
