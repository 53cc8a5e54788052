/*
 * Checks conversions between UTF-8, the CP1251 single-byte code page and UTF-16, and the detection
 * of how a text file is stored. Conversion to CP1251 and fitsCp1251 agree: whatever has no CP1251
 * byte becomes one question mark and makes fitsCp1251 false. Undecodable input in every direction
 * tested turns into the same three bytes.
 */
#include "core/TextEncoding.h"

#include <gtest/gtest.h>

namespace krn::encoding {
namespace {

TEST(TextEncoding, everyCp1251ByteButTheHoleSurvivesTheRoundTrip) {
    for (int value = 0; value < 256; ++value) {
        const std::string byte(1, static_cast<char>(value));
        const std::string utf8 = fromCp1251(byte);
        EXPECT_TRUE(isValidUtf8(utf8)) << value;
        // Every other byte round-trips, so 0x98 is the only byte without a character: it decodes
        // to the replacement bytes and cannot come back.
        if (value == 0x98) {
            EXPECT_EQ(utf8, "\xEF\xBF\xBD");
            EXPECT_EQ(toCp1251(utf8), "?");
            EXPECT_FALSE(fitsCp1251(utf8));
        } else {
            EXPECT_EQ(toCp1251(utf8), byte) << value;
            EXPECT_TRUE(fitsCp1251(utf8)) << value;
        }
    }
}

TEST(TextEncoding, cp1251BytesMapToTheirCharacters) {
    struct Case {
        std::string cp1251;
        std::string utf8;
    };
    const Case cases[] = {
        {"\xC0\xDF\xE0\xFF", "АЯая"},
        {"\xA8\xB8", "Ёё"},
        {"\xB9", "№"},
        {"\x88", "€"},
        {"\xA5\xB4", "Ґґ"},
        {"\xB0\x43", "°C"},
        {"\x01", "\x01"},
        {"\x96\x97", "\u2013\u2014"},
        {"\xAA\xBA\xAF\xBF", "ЄєЇї"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fromCp1251(c.cp1251), c.utf8);
        EXPECT_EQ(toCp1251(c.utf8), c.cp1251);
    }
}

TEST(TextEncoding, charactersWithoutCp1251FormBecomeQuestionMarks) {
    // An unmappable character and a malformed byte are each replaced by a single question mark.
    EXPECT_EQ(toCp1251("a漢b"), "a?b");
    EXPECT_FALSE(fitsCp1251("漢"));
    EXPECT_EQ(toCp1251("a\xFF"), "a?"); // malformed UTF-8
    EXPECT_FALSE(fitsCp1251("\xC3"));
}

TEST(TextEncoding, utf16RoundTripKeepsSurrogatePairs) {
    const std::string text = "Печь 🔥 KRN";
    const std::u16string utf16 = utf8ToUtf16(text);
    EXPECT_EQ(utf16, u"Печь 🔥 KRN");
    EXPECT_EQ(utf16ToUtf8(utf16), text);
    // A lone high surrogate has no character and becomes the replacement bytes.
    EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t{0xD800})), "\xEF\xBF\xBD");
}

TEST(TextEncoding, utf16LeBytesAreLittleEndianWithoutBom) {
    EXPECT_EQ(toUtf16LeBytes("AЖ\n"), std::string("A\0\x16\x04\n\0", 6));
    EXPECT_EQ(fromUtf16LeBytes(std::string("A\0\x16\x04", 4)), "AЖ");
    EXPECT_EQ(fromUtf16LeBytes(std::string("A\0B", 3)), "A\xEF\xBF\xBD"); // torn last unit
}

TEST(TextEncoding, malformedUtf8IsRecognised) {
    const std::string_view malformed[] = {
        "\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xD0",
    };
    for (const std::string_view bytes : malformed)
        EXPECT_FALSE(isValidUtf8(bytes)) << bytes.size();
    // Valid text containing a four-byte character passes.
    EXPECT_TRUE(isValidUtf8("Дентин 𝄞"));
}

TEST(TextEncoding, decodeTextFileRecognisesEachStoredForm) {
    struct Case {
        std::string bytes;
        TextFileEncoding encoding;
        std::string text;
    };
    // A byte-order mark decides the encoding even when the content after it is invalid, and that
    // content then decodes to the replacement bytes. Without a mark, valid UTF-8 is taken as UTF-8
    // and anything else as CP1251; empty input counts as UTF-8.
    const Case cases[] = {
        {std::string("\xFF\xFE\x1F\x04=\0", 6), TextFileEncoding::Utf16LeBom, "П="},
        {"\xEF\xBB\xBFП=", TextFileEncoding::Utf8Bom, "П="},
        {"П=", TextFileEncoding::Utf8, "П="},
        {"\xCF=", TextFileEncoding::Cp1251, "П="},
        {"\xEF\xBB\xBF\xCF", TextFileEncoding::Utf8Bom, "\xEF\xBF\xBD"},
        {"", TextFileEncoding::Utf8, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detectTextFileEncoding(c.bytes), c.encoding) << c.text;
        EXPECT_EQ(decodeTextFile(c.bytes), c.text);
    }
}

} // namespace
} // namespace krn::encoding
