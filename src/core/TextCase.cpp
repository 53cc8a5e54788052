/*
 * Folds Latin and Cyrillic capitals to lower case one character at a time, so that names can be
 * compared regardless of case.
 */
#include "core/TextCase.h"

#include "core/TextEncoding.h"

namespace krn {

namespace {

char32_t lowerCase(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F) // А..Я
        return c + 0x20;
    // Ѐ..Џ sit 0x50 below their small letters, so Ё U+0401 becomes ё U+0451.
    if (c >= 0x0400 && c <= 0x040F) // Ѐ..Џ
        return c + 0x50;
    if (c == 0x0490) // Ґ
        return 0x0491;
    return c;
}

} // namespace

std::string foldCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const auto codePoint = encoding::decodeUtf8(utf8, pos);
        // A byte that starts no valid character is copied unchanged, and decoding resumes at the
        // next byte.
        if (codePoint)
            encoding::appendUtf8(out, lowerCase(*codePoint));
        else
            out.push_back(utf8[start]);
    }
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // The direct comparison skips both folds for texts that already match byte for byte.
    return a == b || foldCase(a) == foldCase(b);
}

} // namespace krn
