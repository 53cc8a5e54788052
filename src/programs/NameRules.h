#pragma once

#include <cstddef>
#include <string_view>

namespace krn {

// Mass and layer names are 1 to 18 characters long (the entry dialog's limit).
inline constexpr std::size_t kMaxNameLength = 18;

// Names the program file can store and give back unchanged; the entry dialog refuses others.
// Mass names are keys of the file's "Mass" section: no '=', no blank at either end, not starting
// with '[' or ';'. Layer names are joined with U+0001 in a key's value, which is read without
// the blanks at its ends: no blank at either end. Neither may hold a control character (line
// breaks, U+0001) or malformed UTF-8.
bool isStorableMassName(std::string_view name);
bool isStorableLayerName(std::string_view name);

} // namespace krn
