#pragma once

#include <string>
#include <string_view>

namespace krn {

// Lower-case form of a UTF-8 text for case-insensitive comparison of names: Latin and Cyrillic
// letters (including Ё, Ґ, Є, І, Ї, Ў) fold; other characters and malformed bytes stay as they are.
std::string foldCase(std::string_view utf8);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

} // namespace krn
