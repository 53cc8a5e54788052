/*
 * Converts text between the console's internal UTF-8 and Windows-1251, UTF-16 and UTF-16LE bytes,
 * and recognises how a text file is stored. The UTF-8 readers walk their input with decodeUtf8,
 * which yields one character per call, or nothing for a malformed byte while stepping a single
 * byte on. UTF-8 output goes through appendUtf8, which writes invalid values as U+FFFD.
 * Windows-1251 uses the table of its upper half in both directions. decodeTextFile picks a decoder
 * through detectTextFileEncoding, whose order of tests decides which decoder a file gets.
 */
#include "core/TextEncoding.h"

#include <array>

namespace krn::encoding {

namespace {

// Stands in for any character that cannot be decoded or has no value; cp1251Byte refuses to encode
// it.
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Unicode of the Windows-1251 bytes 0x80..0xFF; 0x98 has no character.
constexpr std::array<char16_t, 128> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";

// The Windows-1251 byte of a character, or nothing.
std::optional<char> cp1251Byte(char32_t codePoint) {
    // ASCII maps to itself, and the 64 code points 0x0410..0x044F are computed: а U+0430 gives
    // 0x430 − 0x410 + 0xC0 = 0xE0.
    if (codePoint < 0x80)
        return static_cast<char>(codePoint);
    if (codePoint >= 0x0410 && codePoint <= 0x044F) // the Russian alphabet, the common case
        return static_cast<char>(codePoint - 0x0410 + 0xC0);
    // Without this test, the table entry of byte 0x98 would turn U+FFFD into that byte; as
    // written, toCp1251 writes '?' and fitsCp1251 fails.
    if (codePoint == kReplacementCharacter)
        return std::nullopt;
    // Any other character needs a linear scan of the 128 entries.
    for (std::size_t i = 0; i < kCp1251High.size(); ++i) {
        if (kCp1251High[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isSurrogate(char32_t codePoint) {
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

} // namespace

std::optional<char32_t> decodeUtf8(std::string_view utf8, std::size_t& pos) {
    // Reads utf8[pos] unchecked, so pos must be below utf8.size().
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // The leads 0x80..0xC1 and 0xF5 and above start no valid sequence and fall to the else branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1Fu, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0Fu, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07u, minimum = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    // A sequence cut off by the end of the text fails instead of reading past it.
    if (pos + length > utf8.size()) {
        ++pos;
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[pos + i]);
        if (!isContinuation(byte)) {
            ++pos;
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    // Rejects overlong forms, values beyond U+10FFFF and surrogates; E0 80 80 decodes to 0, below
    // the minimum 0x800, and fails.
    if (codePoint < minimum || codePoint > 0x10FFFF || isSurrogate(codePoint)) {
        ++pos;
        return std::nullopt;
    }
    // Only a full valid sequence moves pos by its length; every failure above moves it by one.
    pos += length;
    return codePoint;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    // Values that UTF-8 cannot carry are written as U+FFFD instead.
    if (codePoint > 0x10FFFF || isSurrogate(codePoint))
        codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string fromCp1251(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // ASCII bytes are copied through, and every other byte is looked up at byte − 0x80, so no
        // byte is dropped.
        if (byte < 0x80)
            out.push_back(c);
        else
            appendUtf8(out, kCp1251High[byte - 0x80]);
    }
    return out;
}

std::string toCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto codePoint = decodeUtf8(utf8, pos);
        // The output gets one byte per character and one '?' per malformed byte, since decodeUtf8
        // skips only that byte.
        const auto byte = codePoint ? cp1251Byte(*codePoint) : std::nullopt;
        out.push_back(byte.value_or('?'));
    }
    return out;
}

bool fitsCp1251(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto codePoint = decodeUtf8(utf8, pos);
        // Malformed UTF-8 also counts as not fitting; the scan stops at the first miss.
        if (!codePoint || !cp1251Byte(*codePoint))
            return false;
    }
    return true;
}

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        // Each malformed byte becomes U+FFFD; a character above U+FFFF becomes a surrogate pair,
        // so U+1F600 has offset 0xF600 and gives 0xD83D then 0xDE00.
        const char32_t codePoint = decodeUtf8(utf8, pos).value_or(kReplacementCharacter);
        if (codePoint < 0x10000) {
            out.push_back(static_cast<char16_t>(codePoint));
        } else {
            const char32_t offset = codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size() * 2);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool pairFollows =
            high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF;
        // A high surrogate followed by a low one is joined into one character; any lone surrogate
        // becomes U+FFFD.
        if (pairFollows) {
            appendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, isSurrogate(unit) ? kReplacementCharacter : unit);
        }
    }
    return out;
}

std::string toUtf16LeBytes(std::string_view utf8) {
    const std::u16string units = utf8ToUtf16(utf8);
    std::string out;
    out.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        // The low byte comes first, as little-endian order requires.
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
}

std::string fromUtf16LeBytes(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    // Each pair of bytes forms one unit, low byte first; an odd last byte is left to the test
    // below.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(low | (high << 8)));
    }
    if (bytes.size() % 2 != 0) // a torn last unit is shown, not dropped silently
        units.push_back(static_cast<char16_t>(kReplacementCharacter));
    // Lone surrogates in the data come out as U+FFFD through utf16ToUtf8.
    return utf16ToUtf8(units);
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (!decodeUtf8(bytes, pos))
            return false;
    }
    return true;
}

TextFileEncoding detectTextFileEncoding(std::string_view bytes) {
    // The marks are tested before validity, so a UTF-8 mark is stripped and not kept as text; pure
    // ASCII and an empty file pass isValidUtf8 and count as Utf8.
    if (bytes.starts_with(kUtf16LeBom))
        return TextFileEncoding::Utf16LeBom;
    if (bytes.starts_with(kUtf8Bom))
        return TextFileEncoding::Utf8Bom;
    return isValidUtf8(bytes) ? TextFileEncoding::Utf8 : TextFileEncoding::Cp1251;
}

std::string decodeTextFile(std::string_view bytes) {
    switch (detectTextFileEncoding(bytes)) {
    case TextFileEncoding::Utf16LeBom:
        return fromUtf16LeBytes(bytes.substr(kUtf16LeBom.size()));
    case TextFileEncoding::Utf8Bom:
        // Malformed parts of a file that claims UTF-8 become U+FFFD.
        return utf16ToUtf8(utf8ToUtf16(bytes.substr(kUtf8Bom.size())));
    case TextFileEncoding::Utf8:
        // This text is already well-formed, so it is returned unchanged.
        return std::string(bytes);
    case TextFileEncoding::Cp1251:
        break;
    }
    // Only the Windows-1251 case reaches this line.
    return fromCp1251(bytes);
}

} // namespace krn::encoding
