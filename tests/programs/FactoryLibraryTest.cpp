/*
 * Checks the factory library three ways: every layer of the readable table factory_table.txt must
 * pass the console's field range test, its whole-layer check and its name rules; the table, built
 * into a ProgramLibrary through the console's own field parsing and serialized, must equal the
 * shipped file byte for byte; and the shipped file must load with every row passing checkLayer.
 * readTable parses the table into TableLayer records, paramsOf turns their field texts into a
 * ProgParam, and tableContent assembles the library that the writer serializes. Setting
 * KRN_WRITE_FACTORY_LIBRARY rewrites the shipped file from the table before the comparison.
 */
#include "ProgramTestSupport.h"
#include "core/TextEncoding.h"
#include "programs/FieldParsing.h"
#include "programs/LayerCheck.h"
#include "programs/NameRules.h"
#include "programs/ProgramFile.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace krn {
namespace {

// Path of the shipped library file, taken from the KRN_FACTORY_LIBRARY macro; the second test
// compares against it and may overwrite it.
const std::filesystem::path kShippedFile = KRN_FACTORY_LIBRARY;

// One layer line of the table; mass is the name from the nearest "mass:" line above it.
struct TableLayer {
    std::string mass;
    std::string name;
    bool pressing = false;
    std::vector<std::string> fields; // as the operator types them
};

// Strips spaces only, not tabs, so "  Opaque " gives "Opaque"; an empty or all-space text gives an
// empty string.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, last - first + 1));
}

// The readable factory table: "mass: NAME", then "firing: NAME | fields" or
// "pressing: NAME | fields" lines.
std::vector<TableLayer> readTable(std::vector<std::string>& masses) {
    // Masses are appended to the out-parameter in file order, so tableContent can add them in that
    // order and look layers up by index.
    std::ifstream in(test::programsData("factory_table.txt"));
    std::vector<TableLayer> layers;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        const auto colon = line.find(':');
        const std::string kind = line.substr(0, colon);
        const std::string rest = line.substr(colon + 1);
        if (kind == "mass") {
            masses.push_back(trimmed(rest));
            continue;
        }
        const auto bar = rest.find('|');
        // A layer line needs a "mass:" line before it, since masses.back() names its mass; any
        // kind other than "pressing" is read as firing.
        TableLayer layer{masses.back(), trimmed(rest.substr(0, bar)), kind == "pressing", {}};
        // Fields are split on whitespace, so a time such as "1:00" stays one token and the count
        // must match the layer kind's field count.
        std::istringstream fields(rest.substr(bar + 1));
        for (std::string field; fields >> field;)
            layer.fields.push_back(field);
        layers.push_back(std::move(layer));
    }
    return layers;
}

// A table layer's record, read through the console's own field parsing.
ProgParam paramsOf(const TableLayer& layer) {
    // at() throws when a table row has fewer fields than its kind needs, so a short row fails the
    // test instead of reading past the end.
    ProgParam params;
    if (layer.pressing) {
        // Starting from newPressingLayer keeps its flags, which mark the layer as pressing; only
        // the values are overwritten.
        params = ProgParam::newPressingLayer();
        for (std::size_t i = 0; i < kPressingFieldCount; ++i)
            params.values[i] = parsePressingField(layer.fields.at(i)).stored();
        return params;
    }
    for (std::size_t i = 0; i < kFiringFieldCount; ++i)
        params.values[i] = parseFiringField(layer.fields.at(i), i).stored();
    // Flags of a firing layer come only from the vacuum-off text: "1:30" parses as a time and sets
    // kVacuumOffIsTime, while "929" leaves the flags 0.
    params.flags = parseFiringField(layer.fields.at(kVacuumOffParam), kVacuumOffParam).isTime
                       ? ProgParam::kVacuumOffIsTime
                       : 0;
    return params;
}

ProgramFileContent tableContent() {
    std::vector<std::string> masses;
    const std::vector<TableLayer> layers = readTable(masses);
    ProgramLibrary library;
    for (const std::string& mass : masses)
        library.addMass(mass);
    for (const TableLayer& layer : layers) {
        // Index of the layer's mass in table order; with duplicate mass names, find returns the
        // first.
        const auto mass = std::find(masses.begin(), masses.end(), layer.mass) - masses.begin();
        // insertLayer must succeed for every row, so a duplicate or refused layer name in the
        // table fails here.
        EXPECT_TRUE(library.insertLayer(static_cast<int>(mass), layer.name, paramsOf(layer)));
    }
    library.numberRowsFrom(0); // numbered as a saved, loaded library
    return contentOf(library);
}

template <std::size_t N> std::array<std::string, N> fieldTexts(const TableLayer& layer) {
    std::array<std::string, N> texts;
    // A count mismatch is reported but the layer is still tested, with missing texts left empty.
    EXPECT_EQ(layer.fields.size(), N) << layer.mass << " / " << layer.name;
    for (std::size_t i = 0; i < N && i < layer.fields.size(); ++i)
        texts[i] = layer.fields[i];
    return texts;
}

std::size_t characters(std::string_view utf8) {
    // Length in UTF-16 code units: "漢字" counts 2, and a character outside the Basic Multilingual
    // Plane counts 2 as well.
    return encoding::utf8ToUtf16(utf8).size();
}

bool typeable(std::string_view name) {
    // Names containing a backslash, slash, dot or colon are refused.
    return name.find_first_of("\\/.:") == std::string_view::npos;
}

TEST(FactoryLibrary, everyTableLayerPassesTheFieldTestAndTheWholeLayerCheck) {
    std::vector<std::string> masses;
    const std::vector<TableLayer> layers = readTable(masses);
    EXPECT_GE(masses.size(), 12u);
    for (const TableLayer& layer : layers) {
        SCOPED_TRACE(layer.mass + " / " + layer.name);
        const auto failure = layer.pressing
                                 ? testPressingFields(fieldTexts<kPressingFieldCount>(layer))
                                 : testFiringFields(fieldTexts<kFiringFieldCount>(layer));
        EXPECT_EQ(failure, std::nullopt);
        EXPECT_EQ(checkLayer(paramsOf(layer)), std::nullopt);
        // A name must both survive the file's name rules and hold none of the characters typeable
        // rejects.
        EXPECT_TRUE(isStorableLayerName(layer.name) && typeable(layer.name));
        EXPECT_LE(characters(layer.name), kMaxNameLength);
    }
    for (const std::string& mass : masses) {
        EXPECT_TRUE(isStorableMassName(mass) && typeable(mass)) << mass;
        EXPECT_LE(characters(mass), kMaxNameLength) << mass;
    }
}

TEST(FactoryLibrary, shippedFileIsTheTableWrittenByTheConsolesWriter) {
    // Bytes are serialized before any rewrite, from the same table content, so a rewrite followed
    // by the comparison always matches.
    const auto bytes = serializeProgramFile(tableContent());
    ASSERT_TRUE(bytes.has_value());
    // With the variable set, the shipped file is replaced by the writer's output for the current
    // table.
    if (std::getenv("KRN_WRITE_FACTORY_LIBRARY") != nullptr) {
        ASSERT_EQ(writeProgramFile(kShippedFile, tableContent()), FileWriteStatus::Ok);
    }
    EXPECT_EQ(*bytes, test::bytesOf(kShippedFile))
        << "rewrite it with KRN_WRITE_FACTORY_LIBRARY=1 after changing the table";
}

TEST(FactoryLibrary, shippedFileLoadsFiringAndPressingLayersThatAllPass) {
    const ProgramFileRead read = readProgramFile(kShippedFile);
    ASSERT_EQ(read.status, FileReadStatus::Ok);
    ProgramLibrary library;
    appendToLibrary(library, read.content);
    EXPECT_GE(library.massCount(), 12);
    int pressing = 0;
    for (int row = 0; row < library.rowCount(); ++row) {
        EXPECT_EQ(checkLayer(library.params(row)), std::nullopt)
            << library.massNameOf(row) << " / " << library.layerNameOf(row);
        pressing += library.params(row).isPressing() ? 1 : 0;
    }
    EXPECT_GT(pressing, 0);
    // Firing rows must outnumber pressing rows, and at least one pressing row must exist.
    EXPECT_GT(library.rowCount() - pressing, pressing);
    EXPECT_TRUE(library.invariantsHold());
}

} // namespace
} // namespace krn
