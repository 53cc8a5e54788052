/*
 * A name is accepted only if isPlainName passes; mass names also need IniDocument::isStorableKey.
 */
#include "programs/NameRules.h"

#include "core/IniFile.h"
#include "core/TextEncoding.h"

#include <algorithm>

namespace krn {

namespace {

bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // DEL and every byte below 0x20, U+0001 among them, count as control; bytes above 0x7F are
    // left to the UTF-8 check.
    return byte < 0x20 || byte == 0x7F;
}

bool isBlank(char c) {
    return c == ' ';
}

bool isPlainName(std::string_view name) {
    return !name.empty() && encoding::isValidUtf8(name) &&
           std::none_of(name.begin(), name.end(), isControl) && !isBlank(name.front()) &&
           !isBlank(name.back());
}

} // namespace

bool isStorableMassName(std::string_view name) {
    return isPlainName(name) && IniDocument::isStorableKey(name);
}

bool isStorableLayerName(std::string_view name) {
    return isPlainName(name);
}

} // namespace krn
