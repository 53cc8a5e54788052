/*
 * Tests the program subcommand of the tool against a three-row library written in SetUp. The
 * checks cover the JSON and table forms of a row's step program for a given model code, the
 * clamping of a value that the older step word cannot hold, and the refusal of wrong arguments
 * with status 2 or 3. Each test goes through runTool, which captures the exit status, standard
 * output and standard error, and every check is made on those three.
 */
#include "ToolRun.h"
#include "app/tool/Tool.h"
#include "app/tool/ToolCommand.h"
#include "programs/ProgramFile.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace krn {
namespace {

using test::ToolRun;

// Keeps each test down to its argument list; the returned run carries status, out and err for the
// checks.
ToolRun runTool(const std::vector<std::string>& args) {
    return test::runToolCaptured(args);
}

// Row 0: a firing layer; row 1: a pressing layer with the defaults; row 2: a firing layer with
// a pre-drying hold too long for the older controllers' step word.
class ProgramToolTest : public ::testing::Test {
protected:
    // Writes the library before each test; the assertion ends the test early if writing fails,
    // since every run reads this file.
    void SetUp() override {
        ProgramFileContent content;
        ProgParam firing;
        // Twenty step values for the firing layer. The tests check only what the tool prints from
        // them.
        firing.values = {400, 2,  50, 3,   500, 1, 100, 2, 600, 4,
                         930, 55, 90, 700, 5,   2, 650, 1, 600, 30};
        firing.flags = 1;
        // Copies the firing layer, so rows 0 and 2 differ only in values[1].
        ProgParam tooLong = firing;
        tooLong.values[1] = 70; // 4200 s
        // Rows are numbered across masses in order: Дентин/A2 is row 0, Press/P1 row 1 and
        // Press/Long row 2. The refusal of row 3 relies on this count of three.
        content.masses.push_back({"Дентин", {{"A2", firing}}});
        content.masses.push_back(
            {"Press", {{"P1", ProgParam::newPressingLayer()}, {"Long", tooLong}}});
        ASSERT_EQ(writeProgramFile(file, content), FileWriteStatus::Ok);
    }
    // Declared before file because members initialise in declaration order, and file's path is
    // built from the folder.
    const test::TempFolder folder{"krn_program_tool_"};
    const std::string file = (folder / "library.krn").string();
};

// Each case pins the whole JSON line, trailing newline included, so any change in a word or in
// their order fails. Row 0 with model 23 covers a firing, and row 1 with model 22 covers a
// pressing.
TEST_F(ProgramToolTest, jsonIsTheStepProgramTheConsoleSends) {
    struct Case {
        std::string row;
        std::string model;
        std::string json;
    };
    const Case cases[] = {
        {"0", "23",
         "{\"kind\": \"firing\", \"words\": [9, 12, 600, 30, 4096, 0, 8192, 0, 16784, 240, 20480, "
         "120, 16884, 240, 12338, 3, 20480, 60, 16984, 240, 12388, 2, 20480, 240, 12388, 0, "
         "17314, 55, 20480, 90, 24576, 0, 29372, 5, 20480, 120, 29322, 0, 4096, 0, 8192, 1, "
         "32768, 0]}\n"},
        {"1", "22",
         "{\"kind\": \"pressing\", \"words\": [7, 9, 700, 360, 12388, 0, 0, 0, 17084, 240, 4096, "
         "0, 45056, 0, 22280, 0, 12388, 0, 17334, 60, 21680, 0, 49512, 0, 4096, 0, 8192, 1, "
         "32768, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]}\n"},
    };
    // Every case must succeed silently; text on err would mean a warning such as the one given for
    // a clamped value.
    for (const Case& c : cases) {
        const ToolRun run =
            runTool({"program", file, "--row", c.row, "--model", c.model, "--json"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.json);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(ProgramToolTest, tableShowsTheLayerAndEveryStep) {
    // Options may come before the file: here --model precedes it, unlike in the JSON test.
    const ToolRun run = runTool({"program", "--model", "22", file, "--row", "0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(
        run.out.find("row 0: Дентин / A2, firing program for model 22 (times in the step word)"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("vacuum on at stage 9, off at stage 12"), std::string::npos);
    // With times in the step word, the hold's value 120 sits in the word itself (0x5000 + 120 =
    // 0x5078), and the next column is 0.
    EXPECT_NE(run.out.find("   3  0x5078             0  hold (value 120)"), std::string::npos)
        << run.out;
    // Step 19 is the closing step, word 0x8000 with no value, as 32768 ends the JSON words too.
    EXPECT_NE(run.out.find("  19  0x8000             0  end"), std::string::npos);
}

// Model 13 packs the value into the step word, whose ceiling 0x5FFF leaves 4095 above 0x5000. The
// row's 4200 does not fit, so it is clamped and a warning goes to err. Model 24 keeps the word
// 20480 (0x5000) and carries 4200 in the following field, with no warning.
TEST_F(ProgramToolTest, valueBeyondTheStepWordIsHeldAtTheLimitWithAWarning) {
    const ToolRun old = runTool({"program", file, "--row", "2", "--model", "13", "--json"});
    EXPECT_EQ(old.status, 0);
    EXPECT_NE(old.out.find(", 24575, 0, "), std::string::npos) << old.out; // 0x5FFF
    EXPECT_NE(old.err.find("held at the limit"), std::string::npos);
    const ToolRun newer = runTool({"program", file, "--row", "2", "--model", "24", "--json"});
    EXPECT_NE(newer.out.find(", 20480, 4200, "), std::string::npos) << newer.out;
    EXPECT_EQ(newer.err, "");
}

// Usage faults give status 2 and a missing file gives 3. In every case the message goes to err and
// nothing reaches standard output. Rows count from 0, so row 3 is one past the three layers.
TEST_F(ProgramToolTest, wrongUseIsRefused) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {{"program", file, "--row", "0"}, 2, "program needs --row N and --model CODE"},
        {{"program", file, "--model", "23"}, 2, "program needs --row N and --model CODE"},
        {{"program", "--row", "0", "--model", "23"}, 2, "program takes 1 file"},
        {{"program", file, "x", "--row", "0", "--model", "23"}, 2, "program takes 1 file"},
        {{"program", file, "--row", "0", "--model", "256"},
         2,
         "program: --model takes a model code from 0 to 255, not 256"},
        {{"program", file, "--row", "-1", "--model", "23"},
         2,
         "program: --row takes a row number, not -1"},
        {{"program", file, "--row", "1x", "--model", "23"},
         2,
         "program: --row takes a row number, not 1x"},
        {{"program", file, "--model", "23", "--row"}, 2, "program: --row needs a value"},
        {{"program", file, "--row", "0", "--model", "23", "--csv"},
         2,
         "unknown option --csv for program"},
        {{"program", file, "--row", "3", "--model", "23"},
         2,
         "program: no row 3 (the file has 3 layers)"},
        {{"program", file + ".missing", "--row", "0", "--model", "23"}, 3, "no such file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // The usage text must advertise the same synopsis that the first two error messages point to.
    EXPECT_NE(std::string(tool::usageText()).find("krn-tool program FILE --row N --model CODE"),
              std::string::npos);
}

} // namespace
} // namespace krn
