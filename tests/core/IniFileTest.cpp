/*
 * Checks IniFile reading and writing settings files on disk. The same settings must read alike
 * whether stored in cp1251, UTF-8 with or without BOM, or UTF-16LE with BOM. Writes must change
 * only the edited lines, and a file is created on its first write. The tests also cover structure
 * blocks, number parsing, the encoding chosen on a rewrite, failed writes and the atomic
 * whole-file helpers. Fixtures come from the core test data folder and are copied into m_folder
 * before any write.
 */
#include "core/IniFile.h"

#include "CoreTestSupport.h"
#include "core/TextEncoding.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using test::bytesOf;
using test::coreData;

class IniFileTest : public ::testing::Test {
protected:
    // A copy of a fixture in the temporary folder, so writes never touch the fixture.
    IniFile copyOf(const std::string& fixture) {
        const auto target = m_folder / fixture;
        std::filesystem::copy_file(coreData(fixture), target);
        return IniFile(target);
    }
    test::TempFolder m_folder;
};

// Runs the test below once for each stored form named in the instantiation.
class IniFileStoredForms : public IniFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IniFileStoredForms, readsTheSameSettingsFromEveryStoredForm) {
    const IniFile file(coreData(GetParam()));
    EXPECT_EQ(file.readInt("KRN LAST USER", "lastlanguage", 0), 1);
    EXPECT_EQ(file.readString("KRN LAST USER", "LastUser", "?"), "  Иванов  ");
    // krn_sn finds the key stored as KRN_SN, as the readSection result below shows.
    EXPECT_EQ(file.readInt("KRN PAIRING", "krn_sn", 0), 123456);
    EXPECT_EQ(file.readString("массы", "дентин ё", "?"), "Значение");
    EXPECT_EQ(file.readString("KRN LAST USER", "Missing", "Неизвестно"), "Неизвестно");
    EXPECT_EQ(file.readSection("KRN PAIRING"),
              (std::vector<IniDocument::Entry>{{"KRN_SN", "123456"}}));
}

INSTANTIATE_TEST_SUITE_P(Encodings, IniFileStoredForms,
                         ::testing::Values("settings_cp1251.ini", "settings_utf8.ini",
                                           "settings_utf8_bom.ini", "settings_utf16le_bom.ini"));

TEST_F(IniFileTest, writingKeepsTheRestOfTheFileByteForByte) {
    IniFile file = copyOf("settings_cp1251.ini");
    EXPECT_TRUE(file.writeInt("krn pairing", "KRN_SN", 42));
    EXPECT_TRUE(file.writeString("KRN LAST USER", "LastMass", "3"));
    EXPECT_TRUE(file.writeString("KRN SOUNDS", "EndProg", " end.wav"));
    // The whole file must equal a fixture holding just these three edits, so any change to another
    // line fails the test.
    EXPECT_EQ(bytesOf(file.path()), bytesOf(coreData("settings_cp1251_after_write.ini")));
    EXPECT_EQ(file.readString("KRN SOUNDS", "EndProg", ""), " end.wav");
}

TEST_F(IniFileTest, missingFileGivesDefaultsAndIsCreatedOnWrite) {
    IniFile file(m_folder / "program.krn");
    EXPECT_EQ(file.readString("Mass", "any", "default"), "default");
    EXPECT_EQ(file.readInt("Mass", "any", -1), -1);
    EXPECT_TRUE(file.readSection("Mass").empty());
    EXPECT_FALSE(file.readStruct("Parameter", "0", 3));
    // Reads alone never create the file.
    EXPECT_FALSE(std::filesystem::exists(file.path()));

    EXPECT_TRUE(file.writeString("Mass", "Дентин А2 (№1)", "Слой\x01Эмаль"));
    const std::vector<std::uint8_t> block = {0x01, 0x02, 0xFF};
    EXPECT_TRUE(file.writeStruct("Parameter", "0", block));
    // The first write creates the file in cp1251.
    EXPECT_EQ(bytesOf(file.path()), bytesOf(coreData("created_cp1251.ini")));
    EXPECT_EQ(file.readString("MASS", "дентин а2 (№1)", ""), "Слой\x01Эмаль");
    EXPECT_EQ(file.readStruct("Parameter", "0", 3), block);
}

TEST_F(IniFileTest, structureReadRejectsWrongChecksumAndLength) {
    const IniFile file(coreData("structs.ini"));
    const std::vector<std::uint8_t> block = {0x01, 0x02, 0xFF};
    EXPECT_EQ(file.readStruct("Parameter", "good", 3), block);
    // Lowercase hex and a quoted value are accepted too. Every other key breaks one rule, and a
    // length other than the stored one is refused.
    EXPECT_EQ(file.readStruct("Parameter", "lower", 3), block);
    EXPECT_EQ(file.readStruct("Parameter", "quoted", 3), block);
    for (const char* key :
         {"blanksInside", "badChecksum", "short", "long", "notHex", "empty", "absent"})
        EXPECT_FALSE(file.readStruct("Parameter", key, 3)) << key;
    EXPECT_FALSE(file.readStruct("Parameter", "good", 2));
}

TEST_F(IniFileTest, readIntTakesTheLeadingNumberElseTheDefault) {
    struct Case {
        const char* text;
        long expected;
    };
    // Only leading digits with an optional sign count, so 15abc gives 15 and 0x10 stops at the x
    // and gives 0. A sign followed by a blank, no digits at all, or a number too large for long
    // each give the default 99.
    const Case cases[] = {{"12", 12},  {"-1", -1}, {"+7", 7},   {"15abc", 15},
                          {"abc", 99}, {"", 99},   {"- 3", 99}, {"99999999999999999999", 99},
                          {" 8 ", 8},  {"0x10", 0}};
    IniFile file(m_folder / "numbers.ini");
    for (const Case& c : cases) {
        ASSERT_TRUE(file.writeString("N", "value", c.text));
        EXPECT_EQ(file.readInt("N", "value", 99), c.expected) << c.text;
    }
}

TEST_F(IniFileTest, unicodeFileStaysUnicodeOnRewrite) {
    IniFile file = copyOf("settings_utf16le_bom.ini");
    EXPECT_TRUE(file.writeInt("KRN PAIRING", "KRN_SN", 7));
    const std::string bytes = bytesOf(file.path());
    EXPECT_EQ(encoding::detectTextFileEncoding(bytes), encoding::TextFileEncoding::Utf16LeBom);
    EXPECT_EQ(file.readInt("KRN PAIRING", "KRN_SN", 0), 7);
    EXPECT_EQ(file.readString("Массы", "ДЕНТИН Ё", ""), "Значение");
}

TEST_F(IniFileTest, utf8FileIsRewrittenInCp1251) {
    IniFile file = copyOf("settings_utf8_bom.ini");
    EXPECT_TRUE(file.writeInt("KRN PAIRING", "KRN_SN", 123456));
    // Rewriting the UTF-8 fixture yields the same bytes as the cp1251 fixture: the content stays
    // the same and only the encoding changes.
    EXPECT_EQ(bytesOf(file.path()), bytesOf(coreData("settings_cp1251.ini")));
}

TEST_F(IniFileTest, textWithoutCp1251FormSwitchesTheFileToUnicodeInsteadOfLosingIt) {
    IniFile file = copyOf("settings_cp1251.ini");
    // These characters have no cp1251 form, so the file turns to UTF-16 with BOM, and the older
    // values, Cyrillic included, still read back.
    EXPECT_TRUE(file.writeString("Mass", "陶瓷 A2", "β"));
    EXPECT_EQ(encoding::detectTextFileEncoding(bytesOf(file.path())),
              encoding::TextFileEncoding::Utf16LeBom);
    EXPECT_EQ(file.readString("mass", "陶瓷 a2", ""), "β");
    EXPECT_EQ(file.readString("KRN LAST USER", "LastUser", ""), "  Иванов  ");
}

TEST_F(IniFileTest, failedWriteIsReportedAndLeavesNoTemporaryFile) {
    IniFile inMissingFolder(m_folder / "absent" / "console_parameters.ini");
    // The folder is absent, so the write reports failure.
    EXPECT_FALSE(inMissingFolder.writeInt("KRN PAIRING", "KRN_SN", 1));
    IniFile file(m_folder / "x.ini");
    EXPECT_FALSE(file.writeString("S", "bad=key", "1"));
    EXPECT_FALSE(std::filesystem::exists(file.path()));
    // Neither failure may leave a temporary or partial file in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));
}

TEST_F(IniFileTest, atomicWriteReplacesTheWholeContent) {
    const auto target = m_folder / "data.bin";
    EXPECT_TRUE(writeFileAtomically(target, std::string(5000, 'a')));
    // The shorter second write must not leave the tail of the first behind.
    EXPECT_TRUE(writeFileAtomically(target, "b"));
    EXPECT_EQ(readWholeFile(target), "b");
    EXPECT_FALSE(readWholeFile(m_folder.path())); // a folder is not a file
    EXPECT_FALSE(writeFileAtomically(m_folder.path(), "x"));
}

TEST_F(IniFileTest, wholeDocumentStoreAndLoad) {
    IniFile file(m_folder / "lib.krn");
    IniDocument document;
    document.setSection("Mass", {{"Дентин", "0"}, {"Эмаль", "1"}});
    EXPECT_TRUE(file.store(document));
    EXPECT_EQ(file.load().serialize(), document.serialize());
    // store writes the serialized text converted to cp1251.
    EXPECT_EQ(bytesOf(file.path()), encoding::toCp1251(document.serialize()));
}

} // namespace
} // namespace krn
