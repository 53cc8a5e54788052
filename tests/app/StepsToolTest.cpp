/*
 * Runs the tool's steps command on a two-layer program file written in SetUp and compares its
 * output: plain text by default, JSON with --json, Russian unless --language en. With --zone N the
 * output also marks the rows the zone has passed and the current row. Bad arguments must leave
 * stdout empty and name the problem on stderr, with exit status 2 for usage errors and 3 for a
 * file that cannot be read.
 */
#include "ToolRun.h"
#include "app/tool/Tool.h"
#include "app/tool/ToolCommand.h"
#include "programs/ProgramFile.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

using test::ToolRun;

// Row 0: a firing layer with a 125 s hold; row 1: a pressing layer with the defaults.
class StepsToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramFileContent content;
        ProgParam firing;
        // Twenty firing values; the 125 at index 12 is the hold the Russian text prints as 2 мин 5
        // сек, since 125 = 2 · 60 + 5.
        firing.values = {400, 2,  50,  3,   500, 1, 100, 2, 600, 4,
                         930, 55, 125, 700, 5,   2, 650, 1, 600, 30};
        content.masses.push_back({"Дентин", {{"A2", firing}}});
        content.masses.push_back({"Press", {{"P1", ProgParam::newPressingLayer()}}});
        // ASSERT here stops the test before any tool run if the file cannot be written.
        ASSERT_EQ(writeProgramFile(file, content), FileWriteStatus::Ok);
    }
    // Declared before file, so the folder exists when the path below is built; members initialise
    // in declaration order.
    const test::TempFolder folder{"krn_steps_tool_"};
    const std::string file = (folder / "library.krn").string();
};

TEST_F(StepsToolTest, plainTextIsOneRowALineInRussianByDefault) {
    const ToolRun run = test::runToolCaptured({"steps", file, "--row", "0"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Only the first line is compared exactly; the rest is checked by one distinctive line and the
    // row count.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Подготовка к выполнению программы");
    EXPECT_NE(run.out.find("\nОбжиг 2 мин 5 сек на Т нагрева, 930°C\n"), std::string::npos);
    // Fifteen newlines means fifteen rows, each ended by a newline, the last included.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 15);
}

TEST_F(StepsToolTest, plainTextWithAZoneMarksTicksAndTheSelectedRow) {
    // Zone 8 on the pressing row ticks the two heating rows and puts '>' on the firing row as the
    // current one.
    const ToolRun run =
        test::runToolCaptured({"steps", file, "--row", "1", "--language", "en", "--zone", "8"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "  [x] Heating chamber for T preparedness, 700°C\n"
                       "  [x] Heating chamber for T firing, 950°C at speed 60°C/min\n"
                       "> [ ] Firing 20 min 0 sec at T heating, 950°C\n"
                       "  [ ] Pressing 6 min 0 sec at T heating, 950°C\n"
                       "  [ ] Opening chamber for 1 min\n")
        << run.out;
}

TEST_F(StepsToolTest, jsonGivesKindLanguageRowsColoursAndProgress) {
    struct Case {
        std::vector<std::string> args;
        std::string json;
    };
    // The second case omits --language to show that Russian is the default. Adding --zone appends
    // zone, the ticked row indices and the selected index; without it those keys are absent. The
    // colours array is the same in both languages.
    const Case cases[] = {
        {{"steps", file, "--row", "1", "--json", "--language", "en"},
         "{\"kind\": \"pressing\", \"language\": \"en\", \"rows\": [\"Heating chamber for T "
         "preparedness, 700°C\", \"Heating chamber for T firing, 950°C at speed 60°C/min\", "
         "\"Firing 20 min 0 sec at T heating, 950°C\", \"Pressing 6 min 0 sec at T heating, "
         "950°C\", \"Opening chamber for 1 min\"], \"colours\": [null, 16759798, 16645818, "
         "12184575, 12713658]}\n"},
        {{"steps", file, "--row", "1", "--json", "--zone", "12"},
         "{\"kind\": \"pressing\", \"language\": \"ru\", \"rows\": [\"Нагрев камеры до Т "
         "готовности, 700°C\", \"Нагрев камеры до Т обжига, 950°C со скоростью 60°C/мин\", "
         "\"Обжиг 20 мин 0 сек на Т нагрева, 950°C\", \"Прессование 6 мин 0 сек на Т нагрева, "
         "950°C\", \"Открывание камеры за 1 мин\"], \"colours\": [null, 16759798, 16645818, "
         "12184575, 12713658], \"zone\": 12, \"ticked\": [0, 1], \"selected\": 2}\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = test::runToolCaptured(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.json);
    }
}

TEST_F(StepsToolTest, firingJsonAfterTheLastZoneHasEveryRowTicked) {
    // Zone 19 on the firing row ticks all fifteen rows, 0 to 14, and the selected row stays on the
    // last one.
    const ToolRun run =
        test::runToolCaptured({"steps", file, "--row", "0", "--zone", "19", "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"colours\": [null, 16759798, 16645818, 16645818, 16645818, "
                           "12184575, 12184575, 12184575, 12713658, 12713658, 12713658, "
                           "12255231, 16698042, 13417215, 13417215]"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"zone\": 19, \"ticked\": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "
                           "13, 14], \"selected\": 14}\n"),
              std::string::npos)
        << run.out;
}

TEST_F(StepsToolTest, wrongArgumentsAndFilesSayWhy) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Each case gives the exit status and a stderr fragment. Row 2 is refused because the file has
    // only rows 0 and 1, and --zone accepts 0 to 31.
    const Case cases[] = {
        {{"steps", file}, 2, "steps needs --row N"},
        {{"steps", "--row", "0"}, 2, "steps takes 1 file"},
        {{"steps", file, "--row", "0", "--language", "de"},
         2,
         "steps: --language takes ru or en, not de"},
        {{"steps", file, "--row", "0", "--zone", "32"},
         2,
         "steps: --zone takes a zone from 0 to 31, not 32"},
        {{"steps", file, "--row", "0", "--zone"}, 2, "steps: --zone needs a value"},
        {{"steps", file, "--row", "0", "--csv"}, 2, "unknown option --csv for steps"},
        {{"steps", file, "--row", "2"}, 2, "steps: no row 2 (the file has 2 layers)"},
        {{"steps", file + ".missing", "--row", "0"}, 3, "no such file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = test::runToolCaptured(c.args);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // No failing case may print partial output first.
        EXPECT_EQ(run.out, "");
    }
    // The usage text must show the steps command form.
    EXPECT_NE(std::string(tool::usageText()).find("krn-tool steps FILE --row N"),
              std::string::npos);
}

} // namespace
} // namespace krn
