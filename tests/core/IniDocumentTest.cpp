/*
 * Checks the in-memory ini document. Values must round-trip through serialize and parse, and names
 * compare without case. Edits must keep the layout of the text around them, and names that cannot
 * be stored are refused. Structures are stored as hex followed by a checksum.
 */
#include "core/IniFile.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

TEST(IniDocument, valuesReadBackExactlyAsWritten) {
    const std::string values[] = {
        "",
        "plain",
        "  leading and trailing  ",
        "\"quoted\"",
        "\"",
        "a \"b\" c",
        "Слой\x01Эмаль\x01",
        "x=y=z",
        "; not a comment",
        "\t",
    };
    // Each value is written and read back in a fresh document, covering quotes, edge blanks,
    // control bytes, equals signs and a leading semicolon that must not become a comment.
    for (const std::string& value : values) {
        IniDocument document;
        document.setValue("Mass", "Дентин А2", value);
        const IniDocument reread = IniDocument::parse(document.serialize());
        EXPECT_EQ(reread.value("Mass", "Дентин А2"), value) << document.serialize();
    }
}

TEST(IniDocument, readingTrimsBlanksAndOneQuotePair) {
    // Blanks around the key and the value are removed, then one enclosing quote pair. Two pairs
    // leave one, and a lone opening quote stays along with the blank after it.
    const auto document = IniDocument::parse("[S]\n  a key \t=  \"\"x\"\"  \nb=\" y\r\n");
    EXPECT_EQ(document.value("S", "a key"), "\"x\"");
    EXPECT_EQ(document.value("S", "b"), "\" y");
}

TEST(IniDocument, namesCompareWithoutCaseInLatinAndCyrillic) {
    const auto document = IniDocument::parse("[KRN Last User]\r\nЁЛКА Ґ=1\r\n");
    EXPECT_EQ(document.value("krn LAST user", "ёлка ґ"), "1");
    EXPECT_TRUE(document.hasSection("KRN LAST USER"));
    EXPECT_FALSE(document.value("KRN LAST USER", "елка ґ")); // Ё and Е are different letters
}

TEST(IniDocument, overwritingKeepsTheKeySpellingAndPlace) {
    auto document = IniDocument::parse("[S]\r\nFirst=1\r\nSecond=2\r\n");
    // Section and key match without case, yet the text keeps the key's first spelling, First.
    document.setValue("s", "FIRST", "9");
    EXPECT_EQ(document.serialize(), "[S]\r\nFirst=9\r\nSecond=2\r\n");
}

TEST(IniDocument, firstOfDuplicateKeysWinsAndRemovalTakesAll) {
    auto document = IniDocument::parse("[S]\r\nk=1\r\nK=2\r\nother=3\r\n");
    EXPECT_EQ(document.value("S", "k"), "1");
    document.removeKey("S", "k");
    EXPECT_FALSE(document.value("S", "k"));
    EXPECT_EQ(document.serialize(), "[S]\r\nother=3\r\n");
}

TEST(IniDocument, unstorableNamesAreRefusedRatherThanCorruptingTheFile) {
    const std::string keys[] = {"", " lead", "trail ", "a=b", "[Mass]", ";x", "two\nlines"};
    for (const std::string& key : keys) {
        EXPECT_FALSE(IniDocument::isStorableKey(key)) << key;
        IniDocument document;
        // A refused key changes nothing, so the document stays empty.
        document.setValue("S", key, "v");
        EXPECT_EQ(document.serialize(), "") << key;
    }
    EXPECT_TRUE(IniDocument::isStorableKey("Дентин А2 (№1)"));
    EXPECT_FALSE(IniDocument::isStorableSection("a]b"));
}

TEST(IniDocument, lineBreaksInsideAValueBecomeBlanks) {
    IniDocument document;
    document.setValue("S", "k", "one\r\ntwo");
    // Each of the two break characters becomes one blank.
    EXPECT_EQ(document.value("S", "k"), "one  two");
    EXPECT_EQ(document.serialize(), "[S]\r\nk=one  two\r\n");
}

TEST(IniDocument, sectionReplacementKeepsTheSeparatingBlankLine) {
    auto document = IniDocument::parse("[Mass]\r\nold=1\r\n; note\r\n\r\n[Parameter]\r\n0=AA\r\n");
    // The key holding an equals sign is dropped, and the leading blank of the last value makes the
    // writer quote it. The comment in the old section goes with that section, while the blank line
    // before the next section stays.
    document.setSection("MASS", {{"new", "2"}, {"bad=key", "3"}, {"other", " 4"}});
    EXPECT_EQ(document.serialize(),
              "[Mass]\r\nnew=2\r\nother=\" 4\"\r\n\r\n[Parameter]\r\n0=AA\r\n");
    const std::vector<IniDocument::Entry> expected = {{"new", "2"}, {"other", " 4"}};
    EXPECT_EQ(document.section("mass"), expected);
}

TEST(IniDocument, linesOutsideEntriesSurviveParseAndSerialize) {
    const std::string text =
        "top line\r\n; c\r\n[A]\r\nno equals\r\n =v\r\n[B] tail\r\n\r\n[A]\r\n";
    // Lines without an entry, comments and text after a section header are kept verbatim, and the
    // repeated section A is named only once.
    EXPECT_EQ(IniDocument::parse(text).serialize(), text);
    EXPECT_EQ(IniDocument::parse(text).sectionNames(), (std::vector<std::string>{"A", "B"}));
    // Bare line feeds and carriage returns become CRLF, and so does the end of the last line.
    EXPECT_EQ(IniDocument::parse("a\nb\rc").serialize(), "a\r\nb\r\nc\r\n");
}

TEST(IniDocument, removedSectionIsGoneEverywhere) {
    auto document = IniDocument::parse("[A]\r\nk=1\r\n[B]\r\n[a]\r\nk=2\r\n");
    document.removeSection("A");
    EXPECT_EQ(document.serialize(), "[B]\r\n");
}

TEST(IniDocument, structureIsHexBytesThenChecksum) {
    const std::vector<std::uint8_t> bytes = {0x01, 0x02, 0xFF, 0xA0};
    // The final A2 equals the low byte of 0x01+0x02+0xFF+0xA0, which is 0x1A2; an empty block
    // gives 00.
    EXPECT_EQ(IniDocument::encodeStruct(bytes), "0102FFA0A2");
    EXPECT_EQ(IniDocument::decodeStruct("0102FFA0A2", 4), bytes);
    EXPECT_EQ(IniDocument::encodeStruct({}), "00");
    EXPECT_EQ(IniDocument::decodeStruct("00", 0), std::vector<std::uint8_t>{});
}

TEST(IniDocument, structureOfWrongLengthOrChecksumReadsAsNothing) {
    const std::string_view bad[] = {"0102FFA0A3", "0102FFA0", "0102FFA0A200", "0102FFA0A",
                                    "01 2FFA0A2", "",         "0102FFA0A2 "};
    for (const std::string_view text : bad)
        EXPECT_FALSE(IniDocument::decodeStruct(text, 4)) << text;
    EXPECT_FALSE(IniDocument::decodeStruct("00", std::size_t(-1)));
}

} // namespace
} // namespace krn
