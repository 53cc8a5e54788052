#include "app/tool/Tool.h"

#include "app/tool/LibraryReport.h"
#include "app/tool/ToolCommand.h"
#include "programs/ProgramTestSupport.h"

#include <gtest/gtest.h>
#include <sstream>

namespace krn {
namespace {

using namespace tool;
using test::programsData;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runTool(args, out, err);
    return {status, out.str(), err.str()};
}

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
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parseToolCommand({"--help"})));
}

TEST(ToolCommand, wrongUsageSaysWhatIsWrong) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"library"}, "library needs a command: show, check or convert"},
        {{"library", "print", "a"}, "unknown library command print"},
        {{"library", "show"}, "library show takes 1 file"},
        {{"library", "show", "a", "b"}, "library show takes 1 file"},
        {{"library", "check", "a", "--json"}, "unknown option --json for library check"},
        {{"library", "convert", "a"}, "library convert takes 2 files"},
    };
    for (const auto& [args, message] : cases) {
        const auto command = parseToolCommand(args);
        ASSERT_TRUE(std::holds_alternative<UsageError>(command)) << message;
        EXPECT_EQ(std::get<UsageError>(command).message, message);
    }
    const ToolRun usage = run({"library", "show"});
    EXPECT_EQ(usage.status, kExitUsage);
    EXPECT_TRUE(usage.out.empty());
    EXPECT_NE(usage.err.find("Usage: krn-tool"), std::string::npos);
}

TEST(Tool, showJsonOfASmallLibrary) {
    const ToolRun result =
        run({"library", "show", programsData("two_layers.krn").string(), "--json"});
    EXPECT_EQ(result.status, kExitOk);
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

TEST(Tool, showJsonOfATelemetryFileHasDeltaAndSamplesAndRefusedLayersNameTheirParameter) {
    const ToolRun tmt = run({"library", "show", programsData("telemetry.tmt").string(), "--json"});
    EXPECT_NE(tmt.out.find("\"name\": \"Дентин 1\""), std::string::npos);
    EXPECT_NE(tmt.out.find(", \"delta\": [0, 12, -5, 0, 30, 0, 0, -1, 7], \"telemetry\": "
                           "{\"count\": 5, \"samples\": [6594, 8672, 21411, 23028, 25216]}}\n"),
              std::string::npos);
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
    EXPECT_EQ(jsonString("Дентин"), "\"Дентин\"");
}

TEST(Tool, checkPassesOnlyWhenEveryLayerPasses) {
    const ToolRun good = run({"library", "check", programsData("two_layers.krn").string()});
    EXPECT_EQ(good.status, kExitOk);
    EXPECT_EQ(good.out, "2 layers checked, 0 refused\n");
    const ToolRun bad = run({"library", "check", programsData("bad_checksum.krn").string()});
    EXPECT_EQ(bad.status, kExitCheckFailed);
    EXPECT_EQ(bad.out, "row 0: M / Bad: parameter 0 (Т(°С) predrying )\n"
                       "2 layers checked, 1 refused\n");
}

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
    const ToolRun unwritable = run({"library", "convert", programsData("two_layers.krn").string(),
                                    (folder / "no" / "o.krn").string()});
    EXPECT_EQ(unwritable.status, kExitFile);
    EXPECT_NE(unwritable.err.find("krn-tool: cannot write "), std::string::npos);
}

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
    run({"library", "convert", programsData("cyrillic_utf16.krn").string(), out.string()});
    EXPECT_EQ(test::bytesOf(out), test::bytesOf(programsData("cyrillic.krn")));
}

} // namespace
} // namespace krn
