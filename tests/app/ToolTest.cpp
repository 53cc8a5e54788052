/*
 * Drives krn-tool's library commands end to end. parseToolCommand is checked on its own for the
 * command variant it yields. runTool, through the local run helper, is checked for exit status and
 * for the exact text it writes to its out and err streams. Inputs come from programsData fixtures
 * or from files written into a TempFolder just before the run, so each test sees only its own
 * files. The expectations pin the show text and JSON layout, the check report and its exit code,
 * the refusal of files without a [Mass] section, and that convert reproduces the fixture bytes.
 */
#include "app/tool/Tool.h"

#include "KrnVersion.h"
#include "ToolRun.h"
#include "app/tool/JsonText.h"
#include "app/tool/ToolCommand.h"
#include "programs/ProgramTestSupport.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <tuple>

namespace krn {
namespace {

using namespace tool;
using test::programsData;

using test::ToolRun;

// Captures both streams of one runTool call, so a test can compare status, out and err separately.
ToolRun run(const std::vector<std::string>& args) {
    return test::runToolCaptured(args);
}

// The --json flag is a field of LibraryShow and is false when omitted; convert keeps its two
// operands in order as in and out.
TEST(ToolCommand, parsesTheLibraryCommands) {
    const auto show = parseToolCommand({"library", "show", "a.krn", "--json"});
    ASSERT_TRUE(std::holds_alternative<LibraryShow>(show));
    EXPECT_EQ(std::get<LibraryShow>(show).file, "a.krn");
    EXPECT_TRUE(std::get<LibraryShow>(show).json);
    EXPECT_FALSE(std::get<LibraryShow>(parseToolCommand({"library", "show", "a.krn"})).json);
    EXPECT_EQ(std::get<LibraryCheck>(parseToolCommand({"library", "check", "b.tmt"})).file,
              "b.tmt");
    const auto convert =
        std::get<LibraryConvert>(parseToolCommand({"library", "convert", "i", "o"}));
    EXPECT_EQ(convert.in, "i");
    EXPECT_EQ(convert.out, "o");
    // Help and version parse on their own, with no library subcommand.
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parseToolCommand({"--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(parseToolCommand({"--version"})));
}

// The printed version comes from the build's kVersion, after the tool name and with one trailing
// newline.
TEST(Tool, versionIsTheBuildsVersion) {
    const ToolRun version = run({"--version"});
    EXPECT_EQ(version.status, kExitOk);
    EXPECT_EQ(version.out, std::string("krn-tool ") + kVersion + "\n");
}

// Each pair holds an argument list and the exact UsageError message parseToolCommand must give;
// the empty list stands for a run with no arguments at all.
TEST(ToolCommand, wrongUsageSaysWhatIsWrong) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"library"}, "library needs a command: show, check, convert or edit"},
        {{"library", "print", "a"}, "unknown library command print"},
        {{"library", "show"}, "library show takes 1 file"},
        {{"library", "show", "a", "b"}, "library show takes 1 file"},
        {{"library", "check", "a", "--json"}, "unknown option --json for library check"},
        {{"library", "convert", "a"}, "library convert takes 2 files"},
    };
    for (const auto& [args, message] : cases) {
        const auto command = parseToolCommand(args);
        // ASSERT ends the test at the first case that parses as something else, because std::get
        // on the wrong alternative would throw.
        ASSERT_TRUE(std::holds_alternative<UsageError>(command)) << message;
        EXPECT_EQ(std::get<UsageError>(command).message, message);
    }
    // Through runTool, a usage error gives kExitUsage, leaves out empty and writes the usage text
    // to err.
    const ToolRun usage = run({"library", "show"});
    EXPECT_EQ(usage.status, kExitUsage);
    EXPECT_TRUE(usage.out.empty());
    EXPECT_NE(usage.err.find("Usage: krn-tool"), std::string::npos);
}

TEST(Tool, showJsonOfASmallLibrary) {
    const ToolRun result =
        run({"library", "show", programsData("two_layers.krn").string(), "--json"});
    EXPECT_EQ(result.status, kExitOk);
    // The layout is pinned byte for byte: key order, spacing, twenty values for every layer (the
    // pressing one included), check null for a passing layer, and one final newline.
    EXPECT_EQ(result.out,
              "{\"masses\": [{\"name\": \"A\", \"layers\": ["
              "{\"name\": \"L1\", \"row\": 0, \"pressing\": false, \"flags\": 0, \"number\": 1, "
              "\"values\": [450, 2, 40, 2, 500, 2, 100, 2, 650, 1, 930, 55, 60, 650, 0, 0, 650, 1, "
              "450, 929], \"check\": null}, "
              "{\"name\": \"L2\", \"row\": 1, \"pressing\": true, \"flags\": 128, \"number\": 2, "
              "\"values\": [700, 920, 60, 20, 0, 6, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], "
              "\"check\": null}]}]}\n");
    EXPECT_TRUE(result.err.empty());
}

// A telemetry file adds delta and a telemetry object with count and samples, and its Cyrillic
// layer name appears unescaped.
TEST(Tool, showJsonOfATelemetryFileHasDeltaAndSamplesAndRefusedLayersNameTheirParameter) {
    const ToolRun tmt = run({"library", "show", programsData("telemetry.tmt").string(), "--json"});
    EXPECT_NE(tmt.out.find("\"name\": \"Дентин 1\""), std::string::npos);
    EXPECT_NE(tmt.out.find(", \"delta\": [0, 12, -5, 0, 30, 0, 0, -1, 7], \"telemetry\": "
                           "{\"count\": 5, \"samples\": [6594, 8672, 21411, 23028, 25216]}}\n"),
              std::string::npos);
    // The layer of bad_checksum.krn that check refuses shows zero number and values, and its check
    // object names parameter 0.
    const ToolRun bad =
        run({"library", "show", programsData("bad_checksum.krn").string(), "--json"});
    EXPECT_NE(bad.out.find("\"number\": 0, \"values\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                           "0, 0, 0, 0, 0, 0], \"check\": {\"param\": 0}}"),
              std::string::npos);
}

TEST(Tool, jsonStringsAreEscaped) {
    EXPECT_EQ(jsonString("a\"b\\c\x01"
                         "d\ne"),
              "\"a\\\"b\\\\c\\u0001d\\u000ae\"");
    // Non-ASCII UTF-8 text passes through unescaped.
    EXPECT_EQ(jsonString("Дентин"), "\"Дентин\"");
}

// Each refused layer gets one line before the summary, naming its row, its layer number, its name,
// its mass, the field with its range, the value and the rule; any refusal makes the status
// kExitCheckFailed.
TEST(Tool, checkPassesOnlyWhenEveryLayerPasses) {
    const ToolRun good = run({"library", "check", programsData("two_layers.krn").string()});
    EXPECT_EQ(good.status, kExitOk);
    EXPECT_EQ(good.out, "2 layers checked, 0 refused\n");
    const ToolRun bad = run({"library", "check", programsData("bad_checksum.krn").string()});
    EXPECT_EQ(bad.status, kExitCheckFailed);
    EXPECT_EQ(bad.out, "row 0, layer 1 'Bad' of mass 'M': Predrying->Temperature (20..700 °C) = 0, "
                       "rule: 20 <Т< 700; Т< Тdrying\n"
                       "2 layers checked, 1 refused\n");
}

// A value inside its field's range can still break a rule between fields: the rule says why.
TEST(Tool, refusedLayerNamesTheFieldItsRangeValueAndRule) {
    // The file is built in code. Mass A holds one valid firing layer; mass B holds a valid one and
    // then the altered one.
    test::TempFolder folder;
    ProgramFileContent content;
    ProgParam cooler = test::firingLayer();
    // values[8] - 1 is the value that must be reported, so the expected output below is built from
    // the same expression rather than from a fixed number.
    cooler.values[10] = static_cast<std::uint16_t>(cooler.values[8] - 1); // below the pre-heating
    content.masses.push_back({"A", {{"ok", test::firingLayer()}}});
    content.masses.push_back({"B", {{"first", test::firingLayer()}, {"cooler", cooler}}});
    ASSERT_EQ(writeProgramFile(folder / "c.krn", content), FileWriteStatus::Ok);

    // Rows count across masses: A's layer is row 0 and B's layers are rows 1 and 2. Layer numbers
    // start at 1 within each mass, so the refused layer is row 2, layer 2.
    const ToolRun check = run({"library", "check", (folder / "c.krn").string()});
    EXPECT_EQ(check.status, kExitCheckFailed);
    EXPECT_EQ(check.out, "row 2, layer 2 'cooler' of mass 'B': Heating->Temperature (20..1200 °C) "
                         "= " +
                             std::to_string(cooler.values[10]) +
                             ", rule: Тpreheating <Т< 1200\n"
                             "3 layers checked, 1 refused\n");
    // Plain show marks the layer refused on its header line and puts the failing field on the
    // next, indented line.
    const ToolRun show = run({"library", "show", (folder / "c.krn").string()});
    EXPECT_NE(show.out.find("check: refused  cooler\n           refused: Heating->Temperature"),
              std::string::npos)
        << show.out;
}

// Each expected line is looked up as a substring; the leading newline in most entries ties the
// field to the start of its own line.
TEST(Tool, showLabelsEveryValueWithItsFieldAndUnit) {
    const ToolRun show = run({"library", "show", programsData("two_layers.krn").string()});
    EXPECT_EQ(show.status, kExitOk);
    for (const char* line :
         {"mass 0: A (2 layers)\n", "  row 0    firing   flags 0   number 1   check: ok  L1\n",
          "\n           Predrying->Temperature 450 °C\n", "\n           Drying->Level 40 %\n",
          "\n           Heating->Speed 55 °C/min\n", "\n           Heating->Firing 60 sec\n",
          "\n           Vacuum->OFF 929 °C\n",
          "  row 1    pressing flags 128 number 2   check: ok  L2\n",
          "\n           Prepairing->Temperature 700 °C\n",
          "\n           Firing->Hold(min) 20 min\n", "\n           Opening->Hold 1 min\n"})
        EXPECT_NE(show.out.find(line), std::string::npos) << line << show.out;
    // Firing layers list their twenty fields, pressing layers their eight.
    EXPECT_EQ(std::count(show.out.begin(), show.out.end(), '\n'), 1 + 1 + 20 + 1 + 8);
}

// Files the console would open as an empty library, which the tool refuses to pass as one.
TEST(Tool, filesThatAreNoProgramFilesAreRefused) {
    // Four inputs without a [Mass] section: an empty file, plain text, binary bytes and an INI
    // file of another kind. The explicit length keeps the binary bytes past the first NUL, where
    // the char-pointer constructor would stop.
    test::TempFolder folder;
    const std::vector<std::pair<const char*, std::string>> files = {
        {"empty.krn", ""},
        {"passwd.krn", "root:x:0:0:root:/root:/bin/bash\nbin:x:2:2:bin:/bin:/usr/sbin/nologin\n"},
        {"random.krn", std::string("\x8f\x03\xd1\x00\x7f[\xfe\x11\n\x9c]\x00=\xc3", 15)},
        {"other.ini", "[Settings]\r\nLanguage=1\r\n"},
    };
    for (const auto& [name, bytes] : files) {
        // Binary mode keeps newline translation from altering the bytes.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        const std::string path = (folder / name).string();
        // Every command that reads a library must refuse the file the same way: kExitFile, nothing
        // on out and one err line naming the path.
        for (const auto& args : std::vector<std::vector<std::string>>{
                 {"library", "show", path},
                 {"library", "show", path, "--json"},
                 {"library", "check", path},
                 {"library", "convert", path, (folder / "out.krn").string()}}) {
            const ToolRun result = run(args);
            EXPECT_EQ(result.status, kExitFile) << name << " " << args[1];
            EXPECT_TRUE(result.out.empty()) << name << " " << args[1];
            EXPECT_EQ(result.err, "krn-tool: " + path +
                                      " is not a program or telemetry file (it has no [Mass] "
                                      "section)\n");
        }
    }
    // A refused convert must not create its output file.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.krn"));
}

// A [Mass] section with no layers still parses. check fails with kExitCheckFailed and counts the
// masses, using the singular for one, while show succeeds and ends with no layers.
TEST(Tool, aLibraryWithoutLayersHasNothingToCheck) {
    test::TempFolder folder;
    const std::vector<std::tuple<const char*, std::string, std::string>> files = {
        {"no_masses.krn", "[Mass]\r\n",
         "no layers to check: the file holds 0 masses and no layer\n"},
        {"empty_mass.krn", "[Mass]\r\nA=\r\n",
         "no layers to check: the file holds 1 mass and no layer\n"},
    };
    for (const auto& [name, bytes, message] : files) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        const ToolRun check = run({"library", "check", (folder / name).string()});
        EXPECT_EQ(check.status, kExitCheckFailed) << name;
        EXPECT_EQ(check.out, message);
        const ToolRun show = run({"library", "show", (folder / name).string()});
        EXPECT_EQ(show.status, kExitOk) << name;
        EXPECT_TRUE(show.out.ends_with("no layers\n")) << show.out;
    }
}

// A missing file and a folder given as the file both fail to read with kExitFile and a cannot read
// message.
TEST(Tool, unreadableFilesAreReportedWithANonzeroStatus) {
    test::TempFolder folder;
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"library", "show", (folder / "none.krn").string()},
             {"library", "check", folder.path().string()},
             {"library", "convert", (folder / "none.krn").string(), (folder / "o.krn").string()}}) {
        const ToolRun result = run(args);
        EXPECT_EQ(result.status, kExitFile) << args[1];
        EXPECT_NE(result.err.find("krn-tool: cannot read "), std::string::npos) << args[1];
    }
    // The parent folder no is never created, so the write fails after a good read and reports
    // cannot write.
    const ToolRun unwritable = run({"library", "convert", programsData("two_layers.krn").string(),
                                    (folder / "no" / "o.krn").string()});
    EXPECT_EQ(unwritable.status, kExitFile);
    EXPECT_NE(unwritable.err.find("krn-tool: cannot write "), std::string::npos);
}

// Converting each fixture onto a new path must reproduce its bytes exactly.
TEST(Tool, convertWritesWhatTheConsoleWrites) {
    test::TempFolder folder;
    for (const char* name : {"cyrillic.krn", "telemetry.tmt", "two_layers.krn"}) {
        const auto out = folder / name;
        const ToolRun result =
            run({"library", "convert", programsData(name).string(), out.string()});
        EXPECT_EQ(result.status, kExitOk) << name;
        EXPECT_EQ(test::bytesOf(out), test::bytesOf(programsData(name))) << name;
    }
    // A Unicode file comes out as the console writes it on a Russian system.
    const auto out = folder / "from_utf16.krn";
    // Only the output bytes are compared here, not the status; they must equal the cyrillic.krn
    // fixture.
    run({"library", "convert", programsData("cyrillic_utf16.krn").string(), out.string()});
    EXPECT_EQ(test::bytesOf(out), test::bytesOf(programsData("cyrillic.krn")));
}

} // namespace
} // namespace krn
