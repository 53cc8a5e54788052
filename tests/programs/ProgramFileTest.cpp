/*
 * Checks reading and writing of the program library file: an INI-style text with a [Mass] section
 * listing each mass and its layer names and a [Parameter] section holding each layer's record as
 * hex under its row, with optional zone offsets and telemetry samples. Byte-exact comparisons with
 * stored fixtures pin the format, and round trips through ProgramLibrary check order, names and
 * values. Further cases cover Windows-1251, UTF-8 and UTF-16 text, damaged, truncated or oversized
 * input, names that cannot be stored, and writes that leave the old file whole when they fail.
 */
#include "programs/ProgramFile.h"

#include "ProgramTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

namespace krn {
namespace {

using test::bytesOf;
using test::fillLibrary;
using test::programsData;
using test::rowNames;
using Names = std::vector<std::string>;

ProgramFileContent readFixture(const std::string& name) {
    const ProgramFileRead read = readProgramFile(programsData(name));
    // EXPECT rather than ASSERT, so the content is returned and the caller's own checks still run
    // on a bad status.
    EXPECT_EQ(read.status, FileReadStatus::Ok) << name;
    return read.content;
}

// The two layers of two_layers.krn.
ProgParam fixtureFiring() {
    ProgParam p = test::firingLayer();
    // A layer read from a file carries its row plus one as its number, so the first row reads 1
    // and the second 2.
    p.number = 1;
    return p;
}

ProgParam fixturePressing() {
    ProgParam p;
    // The eight listed values come first and the remaining values are zero. Unlike
    // newPressingLayer, the second value is 920 instead of 950.
    p.values = {700, 920, 60, 20, 0, 6, 0, 1};
    p.flags = 0x80;
    p.number = 2;
    return p;
}

ProgramFileContent twoLayers() {
    ProgramFileContent content;
    content.masses.push_back({"A", {{"L1", fixtureFiring()}, {"L2", fixturePressing()}}});
    return content;
}

TEST(ProgramFile, writesTheBytesTheConsoleWritesOnWindows) {
    // [Mass] A=L1<U+0001>L2, then [Parameter] 0= and 1= with 86 hex digits each; the first
    // structure starts C201 (450), 0200 (2), 2800 (40) ... and ends 00 (flags) 01 (number) and
    // the checksum byte. Windows-1251, CR LF, no blank lines.
    const auto bytes = serializeProgramFile(twoLayers());
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, bytesOf(programsData("two_layers.krn")));
    // 19 bytes: the 8-byte section header, the 9-byte mass line and the first two characters of
    // the next header.
    EXPECT_EQ(bytes->substr(0, 19), "[Mass]\r\nA=L1\x01L2\r\n[P");
}

TEST(ProgramFile, readsTheMassesLayersAndStructures) {
    // A plain library file has neither zone offsets nor telemetry, so both optionals stay empty.
    const ProgramFileContent content = readFixture("two_layers.krn");
    ASSERT_EQ(content.masses.size(), 1u);
    EXPECT_EQ(content.masses[0].name, "A");
    ASSERT_EQ(content.masses[0].layers.size(), 2u);
    EXPECT_EQ(content.masses[0].layers[0].name, "L1");
    EXPECT_EQ(content.masses[0].layers[0].params, fixtureFiring());
    EXPECT_EQ(content.masses[0].layers[1].params, fixturePressing());
    EXPECT_FALSE(content.delta.has_value());
    EXPECT_FALSE(content.telemetry.has_value());
}

TEST(ProgramFile, cyrillicLibraryIsWrittenInWindows1251AndReadBackUnchanged) {
    const ProgramFileContent content = readFixture("cyrillic.krn");
    ASSERT_EQ(content.masses.size(), 3u);
    EXPECT_EQ(content.masses[0].name, "Дентин");
    EXPECT_EQ(content.masses[0].layers[0].name, "Опак 1");
    EXPECT_EQ(content.masses[0].layers[1].name, "Эмаль");
    EXPECT_EQ(content.masses[1].name, "Пустая");
    EXPECT_TRUE(content.masses[1].layers.empty());
    EXPECT_EQ(content.masses[2].layers[0].name, "Глазурь 1");
    // The rows are counted over all masses: the third mass's layer reads key 2.
    EXPECT_EQ(content.masses[2].layers[0].params.flags, 1);
    EXPECT_EQ(content.masses[2].layers[0].params.values[19], 30);

    // Serialising the parsed content reproduces the fixture byte for byte, so no name or record is
    // altered on the way.
    const auto bytes = serializeProgramFile(content);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, bytesOf(programsData("cyrillic.krn")));
    EXPECT_NE(bytes->find("\xC4\xE5\xED\xF2\xE8\xED="), std::string::npos); // "Дентин=" in 1251
}

TEST(ProgramFile, cyrillicLibraryBuiltInTheEditorSurvivesSaveAndReload) {
    ProgramLibrary library;
    const int dentin = library.addMass("Дентин Ёё №1");
    library.insertLayer(dentin, "Прессование 2", ProgParam::newPressingLayer());
    library.insertLayer(dentin, "Эмаль «светлая»", test::firingLayer(3));
    library.addMass("Глазурь");
    test::TempFolder folder;
    ASSERT_EQ(writeProgramFile(folder / "lib.krn", contentOf(library)), FileWriteStatus::Ok);
    const std::string bytes = bytesOf(folder / "lib.krn");
    EXPECT_NE(bytes.substr(0, 2), "\xFF\xFE"); // every name has a Windows-1251 form
    EXPECT_NE(bytes.find("\xC4\xE5\xED\xF2\xE8\xED \xA8\xB8 \xB9\x31="), std::string::npos);
    ProgramLibrary back;
    appendToLibrary(back, readProgramFile(folder / "lib.krn").content);
    // Mass names, layer names and values are compared separately because read layers get new row
    // numbers.
    EXPECT_EQ(back.masses(), library.masses());
    ASSERT_EQ(rowNames(back), rowNames(library));
    for (int row = 0; row < library.rowCount(); ++row)
        EXPECT_EQ(back.params(row).values, library.params(row).values);
    EXPECT_TRUE(back.params(0).isPressing());

    // The same library kept as UTF-8 (with or without BOM) reads the same.
    const std::string utf8 = "[Mass]\r\nДентин Ёё №1=Прессование 2\x01Эмаль «светлая»\r\n";
    // The bytes are parsed directly, once without and once with the UTF-8 byte-order mark; both
    // must give the same names.
    for (const std::string& text : {utf8, "\xEF\xBB\xBF" + utf8}) {
        const ProgramFileContent content = parseProgramFile(text);
        ASSERT_EQ(content.masses.size(), 1u);
        EXPECT_EQ(content.masses[0].name, "Дентин Ёё №1");
        EXPECT_EQ(content.masses[0].layers[1].name, "Эмаль «светлая»");
    }
}

TEST(ProgramFile, windowsUnicodeFileReadsLikeItsAnsiTwin) {
    const ProgramFileContent unicode = readFixture("cyrillic_utf16.krn");
    const ProgramFileContent ansi = readFixture("cyrillic.krn");
    // Compared through their serialised bytes, so equal output means equal masses, layers and
    // records.
    EXPECT_EQ(serializeProgramFile(unicode), serializeProgramFile(ansi));
}

TEST(ProgramFile, namesWithoutAWindows1251FormGoToAUnicodeFileAndSurvive) {
    ProgramFileContent content;
    content.masses.push_back({"Zirconia 氧化锆", {{"Glaze ✓", test::firingLayer()}}});
    content.masses.push_back({"Дентин", {}});
    test::TempFolder folder;
    ASSERT_EQ(writeProgramFile(folder / "u.krn", content), FileWriteStatus::Ok);
    const std::string bytes = bytesOf(folder / "u.krn");
    // One name without a Windows-1251 form turns the whole file into UTF-16 with its byte-order
    // mark, and the Cyrillic mass in the same file must survive as well.
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    const ProgramFileContent back = readProgramFile(folder / "u.krn").content;
    ASSERT_EQ(back.masses.size(), 2u);
    EXPECT_EQ(back.masses[0].name, "Zirconia 氧化锆");
    EXPECT_EQ(back.masses[0].layers[0].name, "Glaze ✓");
    EXPECT_EQ(back.masses[1].name, "Дентин");
}

TEST(ProgramFile, namesWhoseWindows1251BytesLookLikeUtf8GoToAUnicodeFile) {
    // "п»ї" is EF BB BF in Windows-1251: a UTF-8 byte-order mark if written so.
    for (const char* name : {"Mass п»ї", "Я«"}) {
        ProgramFileContent content;
        content.masses.push_back({name, {{"L", test::firingLayer()}}});
        const auto bytes = serializeProgramFile(content);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(bytes->substr(0, 2), "\xFF\xFE") << name;
        // The Unicode file reads back the name unchanged.
        EXPECT_EQ(parseProgramFile(*bytes).masses.at(0).name, name);
    }
}

TEST(ProgramFile, massWithoutLayersSurvivesAsAnEmptyEntry) {
    ProgramLibrary library;
    fillLibrary(library, {{"A", 1}, {"Empty", 0}, {"B", 1}});
    const auto bytes = serializeProgramFile(contentOf(library));
    ASSERT_TRUE(bytes.has_value());
    // A mass with no layers is written as its name and an equals sign with nothing after it, and
    // it reads back as a mass with no layers.
    EXPECT_NE(bytes->find("\r\nEmpty=\r\n"), std::string::npos);
    ProgramLibrary back;
    appendToLibrary(back, parseProgramFile(*bytes));
    EXPECT_EQ(back.masses(), (Names{"A", "Empty", "B"}));
    EXPECT_EQ(rowNames(back), rowNames(library));
}

TEST(ProgramFile, reorderedLibraryReadsBackInTheSameOrder) {
    ProgramLibrary library;
    fillLibrary(library, {{"A", 2}, {"B", 3}, {"C", 0}, {"D", 1}});
    library.swapWithNextMass(0); // B A C D
    library.swapWithNextMass(2); // B A D C
    library.swapWithNextRow(0);  // B's first two layers exchanged
    ProgramLibrary back;
    appendToLibrary(back, parseProgramFile(*serializeProgramFile(contentOf(library))));
    EXPECT_EQ(back.masses(), (Names{"B", "A", "D", "C"}));
    ASSERT_EQ(rowNames(back), rowNames(library));
    // Each row's values must come back in the reordered position, not in the order the masses were
    // created.
    for (int row = 0; row < library.rowCount(); ++row)
        EXPECT_EQ(back.params(row).values, library.params(row).values) << "row " << row;
    EXPECT_TRUE(back.invariantsHold());
}

// Records in an appended file are keyed from 0 within that file. With 5 rows already present, file
// key 0 lands on row 5 with number 6, and key 1 on row 6 with number 7.
TEST(ProgramFile, addedFileReadsItsOwnRowNumbersAndTheNewRowsAreNumberedOn) {
    ProgramLibrary library;
    fillLibrary(library, {{"X", 3}, {"Y", 2}}); // 5 layers
    appendToLibrary(library, readFixture("two_layers.krn"));
    ASSERT_EQ(library.rowCount(), 7);
    EXPECT_EQ(library.massIndexOf(5), 2);
    EXPECT_EQ(library.params(5).values, fixtureFiring().values);   // file key 0
    EXPECT_EQ(library.params(6).values, fixturePressing().values); // file key 1
    EXPECT_EQ(library.params(5).number, 6);
    EXPECT_EQ(library.params(6).number, 7);
}

TEST(ProgramFile, structureWithAWrongChecksumLoadsAsZeros) {
    const ProgramFileContent content = readFixture("bad_checksum.krn");
    // Only the record whose checksum fails is zeroed; the second layer still loads its values.
    ASSERT_EQ(content.masses[0].layers.size(), 2u);
    EXPECT_EQ(content.masses[0].layers[0].params, ProgParam{});
    EXPECT_EQ(content.masses[0].layers[1].params.values, test::firingLayer().values);
}

TEST(ProgramFile, telemetryFileLoadsItsLayerZoneOffsetsAndSamples) {
    const ProgramFileContent content = readFixture("telemetry.tmt");
    ASSERT_EQ(content.masses.size(), 1u);
    EXPECT_EQ(content.masses[0].layers[0].name, "Дентин 1");
    ASSERT_TRUE(content.delta.has_value());
    EXPECT_EQ(*content.delta, (ProgramFileContent::ZoneDelta{0, 12, -5, 0, 30, 0, 0, -1, 7}));
    ASSERT_TRUE(content.telemetry.has_value());
    EXPECT_EQ(*content.telemetry,
              (std::vector<std::uint16_t>{3 * 2048 + 450, 4 * 2048 + 480, 10 * 2048 + 931, 0x59F4,
                                          12 * 2048 + 640}));
    // Writing the parsed content back reproduces the telemetry fixture byte for byte, offsets and
    // samples included.
    EXPECT_EQ(serializeProgramFile(content), bytesOf(programsData("telemetry.tmt")));
}

TEST(ProgramFile, telemetryWithoutSamplesHasLengthZeroAndNoSampleKey) {
    ProgramFileContent content = twoLayers();
    content.delta = ProgramFileContent::ZoneDelta{};
    content.telemetry = std::vector<std::uint16_t>{};
    const std::string bytes = *serializeProgramFile(content);
    // The length is written with six digits even when zero, and no sample key follows the header.
    EXPECT_NE(bytes.find("[Telemetry]\r\nLength=000000\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("\r\n0=", bytes.find("[Telemetry]")), std::string::npos);
    const ProgramFileContent back = parseProgramFile(bytes);
    ASSERT_TRUE(back.telemetry.has_value());
    EXPECT_TRUE(back.telemetry->empty());
}

TEST(ProgramFile, damagedSamplesLoadNoSamples) {
    std::string bytes = bytesOf(programsData("telemetry.tmt"));
    bytes.replace(bytes.rfind("0="), 4, "0=FF"); // damages the samples' first hex digits
    // Damaged samples give an empty list, yet telemetry stays present and the masses still load.
    const ProgramFileContent content = parseProgramFile(bytes);
    ASSERT_TRUE(content.telemetry.has_value());
    EXPECT_TRUE(content.telemetry->empty());
    EXPECT_EQ(content.masses.size(), 1u);
}

TEST(ProgramFile, longMassSectionIsReadWhole) {
    // Far more than 20 000 characters of mass entries: every mass must arrive.
    ProgramLibrary library;
    for (int m = 0; m < 900; ++m) {
        const int mass = library.addMass("Масса номер " + std::to_string(m));
        library.insertLayer(mass, "Слой с длинным именем", test::firingLayer());
    }
    const std::string bytes = *serializeProgramFile(contentOf(library));
    // The [Parameter] header lies past byte 20000, which proves that the mass section alone is
    // that long.
    ASSERT_GT(bytes.find("[Parameter]"), 20000u);
    ProgramLibrary back;
    appendToLibrary(back, parseProgramFile(bytes));
    EXPECT_EQ(back.massCount(), 900);
    EXPECT_EQ(back.massName(899), "Масса номер 899");
    // Every mass has one layer, so row 899 is the last mass's layer.
    EXPECT_EQ(back.params(899).values, test::firingLayer().values);
}

// Big lists 13 layers, L0 to L12, which take keys 0 to 12 even though only 11 are kept. The record
// under key 13 must therefore reach Next's only layer.
TEST(ProgramFile, layersBeyondTheEleventhAreSkippedButStillCounted) {
    std::string text = "[Mass]\r\nBig=";
    for (int k = 0; k < 13; ++k)
        text += (k ? "\x01L" : "L") + std::to_string(k);
    text += "\r\nNext=N0\r\n[Parameter]\r\n";
    text += "13=" + IniDocument::encodeStruct(test::firingLayer().toBlock()) + "\r\n";
    const ProgramFileContent content = parseProgramFile(text);
    EXPECT_EQ(content.masses[0].layers.size(), 11u);
    EXPECT_EQ(content.skippedLayers, 2);
    EXPECT_EQ(content.masses[1].layers[0].params.values, test::firingLayer().values);
    ProgramLibrary library;
    appendToLibrary(library, content);
    EXPECT_TRUE(library.invariantsHold());
}

TEST(ProgramFile, separatorAtTheEndOfAValueStartsNoLayer) {
    // A: the trailing separator is ignored, giving one layer. B: a lone separator gives one layer
    // with an empty name. C: a double separator gives three layers with an empty middle name.
    const ProgramFileContent content =
        parseProgramFile("[Mass]\r\nA=L1\x01\r\nB=\x01\r\nC=L1\x01\x01L3\r\n");
    EXPECT_EQ(content.masses[0].layers.size(), 1u);
    ASSERT_EQ(content.masses[1].layers.size(), 1u); // one layer with an empty name
    EXPECT_EQ(content.masses[1].layers[0].name, "");
    EXPECT_EQ(content.masses[2].layers.size(), 3u);
}

TEST(ProgramFile, equalMassNamesStaySeparateMasses) {
    ProgramLibrary library;
    fillLibrary(library, {{"Dentin", 1}, {"Dentin", 2}});
    ProgramLibrary back;
    appendToLibrary(back, parseProgramFile(*serializeProgramFile(contentOf(library))));
    EXPECT_EQ(rowNames(back), rowNames(library));
    // Row 2 is the second layer of the second "Dentin", which shows that two masses with equal
    // names do not merge.
    EXPECT_EQ(back.params(2).values, library.params(2).values);
}

TEST(ProgramFile, layerNamesKeepEqualsSignsAndInnerBlanks) {
    ProgramFileContent content;
    // Layer names may hold '=', ';' and blanks at either end, unlike mass names, which are refused
    // below.
    content.masses.push_back({"M", {{"a=b", {}}, {" mid ", {}}, {"x;y", {}}}});
    const ProgramFileContent back = parseProgramFile(*serializeProgramFile(content));
    ASSERT_EQ(back.masses[0].layers.size(), 3u);
    EXPECT_EQ(back.masses[0].layers[0].name, "a=b");
    EXPECT_EQ(back.masses[0].layers[1].name, " mid ");
    EXPECT_EQ(back.masses[0].layers[2].name, "x;y");
}

TEST(ProgramFile, unstorableNamesRefuseTheWriteAndKeepTheOldFile) {
    test::TempFolder folder;
    const auto path = folder / "lib.krn";
    ASSERT_EQ(writeProgramFile(path, twoLayers()), FileWriteStatus::Ok);
    const std::string before = bytesOf(path);
    // Mass names with '=', a section header, a leading ';' or a leading blank are refused.
    for (const char* mass : {"A=B", "[Mass]", ";x", " A"}) {
        ProgramFileContent bad = twoLayers();
        bad.masses.push_back({mass, {}});
        EXPECT_EQ(writeProgramFile(path, bad), FileWriteStatus::UnstorableName) << mass;
    }
    // Layer names with the separator byte, an empty name or a line break are refused, although the
    // parser accepts an empty layer name.
    for (const char* layer : {"two\x01layers", "", "line\nbreak"}) {
        ProgramFileContent badLayer = twoLayers();
        badLayer.masses[0].layers[1].name = layer;
        EXPECT_EQ(writeProgramFile(path, badLayer), FileWriteStatus::UnstorableName) << layer;
    }
    // After every refused write the earlier file is still byte for byte the same.
    EXPECT_EQ(bytesOf(path), before);
}

TEST(ProgramFile, failedWriteLeavesTheOldFileWhole) {
    test::TempFolder folder;
    const auto path = folder / "lib.krn";
    ASSERT_EQ(writeProgramFile(path, twoLayers()), FileWriteStatus::Ok);
    const std::string before = bytesOf(path);
    // The temporary file cannot be created where a folder of its name stands.
    std::filesystem::create_directory(folder / "lib.krn.tmp");
    ProgramFileContent bigger = twoLayers();
    bigger.masses.push_back({"B", {}});
    EXPECT_EQ(writeProgramFile(path, bigger), FileWriteStatus::WriteFailed);
    EXPECT_EQ(bytesOf(path), before);
    // A missing folder fails the write as well, without creating anything.
    EXPECT_EQ(writeProgramFile(folder / "missing" / "lib.krn", bigger),
              FileWriteStatus::WriteFailed);
}

TEST(ProgramFile, emptyLibraryWritesAnEmptyFileThatReadsAsEmpty) {
    test::TempFolder folder;
    // An empty content is written as an empty file, which still reads with status Ok and no
    // masses.
    ASSERT_EQ(writeProgramFile(folder / "e.krn", {}), FileWriteStatus::Ok);
    const ProgramFileRead read = readProgramFile(folder / "e.krn");
    EXPECT_EQ(read.status, FileReadStatus::Ok);
    EXPECT_TRUE(read.content.masses.empty());
}

TEST(ProgramFile, filesThatAreNoProgramFilesGiveAStatusAndAnEmptyLibrary) {
    test::TempFolder folder;
    EXPECT_EQ(readProgramFile(folder / "missing.krn").status, FileReadStatus::Missing);
    EXPECT_EQ(readProgramFile(folder.path()).status, FileReadStatus::Unreadable);
    {
        std::ofstream big(folder / "big.krn", std::ios::binary);
        // One byte over the limit is enough for TooLarge, and the content stays empty.
        big << std::string(kMaxProgramFileBytes + 1, 'x');
    }
    const ProgramFileRead tooLarge = readProgramFile(folder / "big.krn");
    EXPECT_EQ(tooLarge.status, FileReadStatus::TooLarge);
    EXPECT_TRUE(tooLarge.content.masses.empty());
}

// The console opens anything as a library; only the [Mass] section tells a program file (or a
// telemetry file, which carries its masses too) from other bytes.
TEST(ProgramFile, aMassSectionTellsAProgramFileFromOtherBytes) {
    for (const char* name : {"two_layers.krn", "cyrillic_utf16.krn", "telemetry.tmt"})
        EXPECT_TRUE(readFixture(name).hasMassSection) << name;
    EXPECT_TRUE(parseProgramFile("[Mass]\r\n").hasMassSection);
    // The section name is matched without regard to case.
    EXPECT_TRUE(parseProgramFile("[mass]\r\nA=\r\n").hasMassSection);
    const std::string random("\x8f\x03\xd1\x00\x7f[\xfe\x11\n\x9c]\x00=\xc3", 15);
    // The empty string, plain text, a file with only [Parameter], and a key named Mass outside
    // brackets all lack a [Mass] section.
    for (const std::string& bytes : std::vector<std::string>{
             "", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/usr/sbin:/bin/sh\n",
             "[Parameter]\r\n0=00\r\n", "Mass=1\r\n", random})
        EXPECT_FALSE(parseProgramFile(bytes).hasMassSection) << bytes;
}

TEST(ProgramFile, truncatedFileKeepsWhatItHolds) {
    const ProgramFileContent content = readFixture("truncated.krn");
    ASSERT_EQ(content.masses[0].layers.size(), 2u);
    EXPECT_EQ(content.masses[0].layers[0].params, fixtureFiring());
    // The second record is cut off by the truncation, so it loads as zeros while the first keeps
    // its values.
    EXPECT_EQ(content.masses[0].layers[1].params, ProgParam{}); // cut: zeros
}

TEST(ProgramFile, binaryGarbageReadsWithoutHarm) {
    std::string garbage;
    for (int i = 0; i < 5000; ++i)
        garbage.push_back(static_cast<char>((i * 7919) % 256));
    // A [Mass] section with three separators and a non-hex record is placed inside the noise at
    // offset 100, so the parser meets valid-looking headers among arbitrary bytes.
    garbage.insert(100, "\r\n[Mass]\r\nA=\x01\x01\x01\r\n[Parameter]\r\n0=ZZ\r\n");
    const ProgramFileContent content = parseProgramFile(garbage);
    ProgramLibrary library;
    appendToLibrary(library, content);
    // The library built from the garbage still keeps its invariants and holds at least the
    // inserted mass.
    EXPECT_TRUE(library.invariantsHold());
    EXPECT_GE(library.massCount(), 1);
}

} // namespace
} // namespace krn
