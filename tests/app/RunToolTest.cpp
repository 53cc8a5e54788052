/*
 * Tests the run subcommand, which plays one layer of a program file against a simulated furnace
 * and reports what the console would do. It reports as a summary for people or, with --json, as a
 * preview object. kFile holds a short firing at row 0 and a short pressing at row 1. runLayer
 * prepends the verb and the file, previewOf parses the JSON, and zoneOf and texts pull zones and
 * strings out of it. The cases cover argument faults, recorded runs and cycles, the ways a run
 * ends with their statuses, scheduled --at commands, dialogs, hints, language, the time limit and
 * writing no file.
 */
#include "JsonValue.h"
#include "ToolRun.h"
#include "app/tool/Tool.h"
#include "core/texts/RunControlTexts.h"
#include "programs/ProgramTestSupport.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace krn {
namespace {

using test::JsonValue;
using test::ToolRun;

// Row 0: a firing of about 18 minutes whose every zone is short; row 1: a short pressing.
const std::string kFile = test::programsData("short_runs.krn").string();

// Takes the options by value, so the verb and file can be put at the front without touching the
// caller's list.
ToolRun runLayer(std::vector<std::string> options) {
    options.insert(options.begin(), {"run", kFile});
    return test::runToolCaptured(options);
}

// The preview's JSON, read back; a failed test when it is not valid JSON.
JsonValue previewOf(const ToolRun& run) {
    // On invalid JSON the expectation fails, but value_or still returns an empty value for the
    // caller to check against.
    std::optional<JsonValue> json = test::JsonReader::read(run.out);
    EXPECT_TRUE(json.has_value()) << run.out;
    return json.value_or(JsonValue{});
}

// A sample keeps its zone in the bits from 11 up; for example 0x19C0 (6592) shifted right by 11
// gives 3.
int zoneOf(long long sample) {
    return static_cast<int>(sample >> 11);
}

std::vector<std::string> texts(const JsonValue& strings) {
    std::vector<std::string> out;
    for (const JsonValue& item : strings.items)
        out.push_back(item.text);
    return out;
}

// Every fault here exits with kExitUsage, the missing file included, and prints nothing to
// standard output. The --at cases show that WHEN is whole seconds or zZ with an optional +S; a
// bare z, a trailing +, a minus and a + after plain seconds are all refused.
TEST(RunTool, wrongArgumentsAFileOrARowThatCannotBeRunAreWrongUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"run", kFile}, "run needs --row N"},
        {{"run", "--row", "0"}, "run takes 1 file"},
        {{"run", kFile, kFile, "--row", "0"}, "run takes 1 file"},
        {{"run", kFile, "--row", "x"}, "run: --row takes a row number, not x"},
        {{"run", kFile, "--row", "-1"}, "run: --row takes a row number, not -1"},
        {{"run", kFile, "--row"}, "run: --row needs a value"},
        {{"run", kFile, "--row", "2"}, "run: no row 2 (the file has 2 layers)"},
        {{"run", kFile, "--row", "0", "--model", "300"},
         "run: --model takes a model code from 0 to 255, not 300"},
        {{"run", kFile, "--row", "0", "--answer", "maybe"},
         "run: --answer takes yes or no, not maybe"},
        {{"run", kFile, "--row", "0", "--language", "de"},
         "run: --language takes ru or en, not de"},
        {{"run", kFile, "--row", "0", "--limit", "0"}, "run: --limit takes whole seconds from 1"},
        {{"run", kFile, "--row", "0", "--at", "60"}, "run: --at needs WHEN and COMMAND"},
        {{"run", kFile, "--row", "0", "--at", "soon", "pause"},
         "run: --at takes WHEN as seconds after Start or as zZ[+S], not soon"},
        {{"run", kFile, "--row", "0", "--at", "-5", "pause"}, "not -5"},
        {{"run", kFile, "--row", "0", "--at", "z", "pause"}, "not z"},
        {{"run", kFile, "--row", "0", "--at", "z6+", "pause"}, "not z6+"},
        {{"run", kFile, "--row", "0", "--at", "z6-1", "pause"}, "not z6-1"},
        {{"run", kFile, "--row", "0", "--at", "6+1", "pause"}, "not 6+1"},
        {{"run", kFile, "--row", "0", "--verbose"}, "unknown option --verbose for run"},
        {{"run", kFile + ".missing", "--row", "0"}, "no such file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = test::runToolCaptured(c.args);
        EXPECT_EQ(run.status, tool::kExitUsage) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(RunTool, aShortFiringFinishesWithOneRunRecordedFromZoneThreeToTheLastZone) {
    // With no --model given, the preview reports model 23.
    const ToolRun run = runLayer({"--row", "0", "--json"});
    ASSERT_EQ(run.status, tool::kExitOk) << run.err;
    const JsonValue preview = previewOf(run);

    // Keys are compared as an ordered list, so the JSON writer must keep this order.
    EXPECT_EQ(preview.keys,
              (std::vector<std::string>{"kind", "model", "end", "seconds", "runs", "log", "dialogs",
                                        "hints", "sent", "telemetry"}));
    EXPECT_EQ(preview["kind"].text, "firing");
    EXPECT_EQ(preview["model"].number, 23);
    EXPECT_EQ(preview["end"].text, "finished");
    ASSERT_EQ(preview["runs"].items.size(), 1u);
    const JsonValue& first = preview["runs"].items.front();
    EXPECT_EQ(first.keys,
              (std::vector<std::string>{"start", "end", "how", "zoneDelta", "count", "samples"}));
    EXPECT_EQ(first["start"].number, 0);
    // The single run spans the whole preview, from second 0 to its final second.
    EXPECT_EQ(first["end"].number, preview["seconds"].number);
    EXPECT_EQ(first["how"].text, "finished");
    EXPECT_EQ(first["zoneDelta"].items.size(), 9u);
    const std::vector<long long> samples = first["samples"].numbers();
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(static_cast<long long>(samples.size()), first["count"].number);
    EXPECT_EQ(zoneOf(samples.front()), 3);
    EXPECT_EQ(zoneOf(samples.back()), 19);

    // The log as its file has it: time of day and text, oldest first, the finish last.
    const std::vector<std::string> log = texts(preview["log"]);
    ASSERT_FALSE(log.empty());
    // One morning, so the times of day sort.
    EXPECT_TRUE(std::is_sorted(log.begin(), log.end(), [](const auto& a, const auto& b) {
        return a.substr(0, 8) < b.substr(0, 8);
    }));
    EXPECT_EQ(log.back().substr(8), "Программа завершена");
    // The report question of a finish, answered No by default, with its line breaks escaped.
    ASSERT_EQ(preview["dialogs"].items.size(), 1u);
    const JsonValue& box = preview["dialogs"].items.front();
    EXPECT_EQ(box.keys, (std::vector<std::string>{"second", "caption", "text", "answer"}));
    EXPECT_EQ(box["second"].number, preview["seconds"].number);
    EXPECT_EQ(box["answer"].text, "no");
    // Looks in the raw output, since the parsed text would hold the newline itself rather than its
    // escape.
    EXPECT_NE(run.out.find("\\u000a"), std::string::npos);

    // The program with its start went out once at Start; no poll read is listed.
    int starts = 0;
    // Each sent entry has three numbers, with the command code second. No listed code may appear,
    // code 72 may not carry bit 0x80, and code 62 must come exactly once with a first field in
    // 0..999.
    for (const JsonValue& sent : preview["sent"].items) {
        const std::vector<long long> fields = sent.numbers();
        ASSERT_EQ(fields.size(), 3u);
        const long long code = fields[1];
        for (const long long read : {3, 15, 1, 99, 56, 4})
            EXPECT_NE(code, read);
        EXPECT_FALSE(code == 72 && (fields[2] & 0x80) != 0);
        if (code == 62) {
            ++starts;
            EXPECT_GE(fields[0], 0);
            EXPECT_LT(fields[0], 1000);
        }
    }
    EXPECT_EQ(starts, 1);
}

TEST(RunTool, aCyclicFiringRunsItsCountAndLogsEachCycle) {
    // With --cycles 3 the runs follow each other without gaps, the last ends at the preview's
    // final second, and the log counts the cycles down as 3, 2, 1.
    const ToolRun run = runLayer({"--row", "0", "--cycles", "3", "--json"});
    EXPECT_EQ(run.status, tool::kExitOk) << run.err;
    const JsonValue preview = previewOf(run);

    ASSERT_EQ(preview["runs"].items.size(), 3u);
    long long previousEnd = 0;
    for (const JsonValue& each : preview["runs"].items) {
        EXPECT_EQ(each["how"].text, "finished");
        EXPECT_EQ(each["start"].number, previousEnd); // the next run starts as one ends
        EXPECT_EQ(each["count"].number, static_cast<long long>(each["samples"].items.size()));
        previousEnd = each["end"].number;
    }
    EXPECT_EQ(previousEnd, preview["seconds"].number);
    std::vector<std::string> cycles;
    // Keeps what follows " циклов: " in each log line and skips lines without it.
    for (const std::string& line : texts(preview["log"]))
        if (const auto at = line.find(" циклов: "); at != std::string::npos)
            cycles.push_back(line.substr(at + std::string(" циклов: ").size()));
    EXPECT_EQ(cycles, (std::vector<std::string>{"3", "2", "1"}));
}

// A stop answered yes aborts with status 1, while answered no the firing still finishes with 0. An
// injected error and a clear at 120 s end the run as error and unseen, both with status 1. In
// every case the single run ends at the preview's last second.
TEST(RunTool, eachWayARunEndsIsTheEndAndTheExitStatus) {
    struct Case {
        std::vector<std::string> options;
        std::string end;
        int status;
    };
    const Case cases[] = {
        {{"--at", "z6+10", "console stop", "--answer", "yes"}, "aborted", 1},
        {{"--at", "z6+10", "console stop", "--answer", "no"}, "finished", 0},
        {{"--at", "z9", "error 26"}, "error", 1},
        {{"--at", "120", "clear"}, "unseen", 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> options{"--row", "0", "--json"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        const ToolRun run = runLayer(options);
        EXPECT_EQ(run.status, c.status) << c.end;
        const JsonValue preview = previewOf(run);
        EXPECT_EQ(preview["end"].text, c.end);
        ASSERT_EQ(preview["runs"].items.size(), 1u) << c.end;
        EXPECT_EQ(preview["runs"].items.front()["how"].text, c.end);
        EXPECT_EQ(preview["runs"].items.front()["end"].number, preview["seconds"].number);
    }
}

TEST(RunTool, theStopComesTheGivenSecondsAfterItsZoneWasFirstShown) {
    // Returns the second the stop question appeared, or -1 together with a test failure when it
    // never did.
    const auto stopAsked = [](const std::string& when) {
        const JsonValue preview =
            previewOf(runLayer({"--row", "0", "--json", "--at", when, "console stop"}));
        for (const JsonValue& box : preview["dialogs"].items)
            if (box["text"].text == "Прервать выполнение программы?")
                return box["second"].number;
        ADD_FAILURE() << "no stop question after " << when;
        return -1LL;
    };
    // z6 resolves to the second zone 6 was first shown. z6+10 and the plain seconds atZone+25 must
    // land exactly that far after it.
    const long long atZone = stopAsked("z6");
    EXPECT_GT(atZone, 0);
    EXPECT_EQ(stopAsked("z6+10"), atZone + 10);
    EXPECT_EQ(stopAsked(std::to_string(atZone + 25)), atZone + 25);
}

TEST(RunTool, anAbortByStopGivesItsHint) {
    // Only the aborted-program hint is listed, and the last dialog carries the yes answer.
    const JsonValue preview = previewOf(
        runLayer({"--row", "0", "--json", "--at", "z6+10", "console stop", "--answer", "yes"}));
    EXPECT_EQ(preview["hints"].numbers(),
              (std::vector<long long>{texts::runcontrol::kHintProgramAborted}));
    ASSERT_FALSE(preview["dialogs"].items.empty());
    EXPECT_EQ(preview["dialogs"].items.back()["answer"].text, "yes");
}

TEST(RunTool, aLowVacuumLevelAsksTheOperatorWhoGoesOnWithNo) {
    // The injected alarm is echoed on err with its time and command. The dialog comes at or after
    // second 60 with the default answer no, so the firing still finishes.
    const ToolRun run = runLayer({"--row", "0", "--json", "--at", "60", "low-vacuum on"});
    EXPECT_EQ(run.status, tool::kExitOk);
    EXPECT_NE(run.err.find("at 60 s: low-vacuum on: "), std::string::npos) << run.err;
    const JsonValue preview = previewOf(run);
    const auto& boxes = preview["dialogs"].items;
    const auto alarm = std::find_if(boxes.begin(), boxes.end(), [](const JsonValue& box) {
        return box["text"].text.find("Низкий уровень разрежения") != std::string::npos;
    });
    ASSERT_NE(alarm, boxes.end()) << run.out;
    EXPECT_EQ((*alarm)["caption"].text, "Внимание");
    EXPECT_EQ((*alarm)["answer"].text, "no");
    EXPECT_GE((*alarm)["second"].number, 60);
    EXPECT_EQ(preview["end"].text, "finished");
}

TEST(RunTool, aPressingLayerRunsOnlyOnAFurnaceWithAPress) {
    // On the default model the pressing is refused at once: status 1, zero seconds, no runs and a
    // single dialog answered ok. Model 24 runs it to the end.
    const ToolRun refused = runLayer({"--row", "1", "--json"});
    EXPECT_EQ(refused.status, 1);
    const JsonValue noPress = previewOf(refused);
    EXPECT_EQ(noPress["kind"].text, "pressing");
    EXPECT_EQ(noPress["end"].text, "refused");
    EXPECT_EQ(noPress["seconds"].number, 0);
    EXPECT_TRUE(noPress["runs"].items.empty());
    ASSERT_EQ(noPress["dialogs"].items.size(), 1u);
    EXPECT_EQ(noPress["dialogs"].items.front()["answer"].text, "ok");

    const ToolRun pressed = runLayer({"--row", "1", "--model", "24", "--json"});
    EXPECT_EQ(pressed.status, 0);
    const JsonValue withPress = previewOf(pressed);
    EXPECT_EQ(withPress["model"].number, 24);
    EXPECT_EQ(withPress["end"].text, "finished");
    EXPECT_EQ(withPress["runs"].items.size(), 1u);
}

TEST(RunTool, theLimitEndsAPreviewWhoseRunGoesOn) {
    // A 100 s limit stops the preview before the short firing ends, so no run is listed and the
    // status is 1.
    const ToolRun run = runLayer({"--row", "0", "--limit", "100", "--json"});
    EXPECT_EQ(run.status, 1);
    const JsonValue preview = previewOf(run);
    EXPECT_EQ(preview["end"].text, "limit");
    EXPECT_EQ(preview["seconds"].number, 100);
    EXPECT_TRUE(preview["runs"].items.empty());
}

TEST(RunTool, theConsoleSpeaksTheChosenLanguage) {
    const JsonValue preview = previewOf(runLayer({"--row", "0", "--json", "--language", "en"}));
    const std::vector<std::string> log = texts(preview["log"]);
    ASSERT_FALSE(log.empty());
    // substr(8) drops the time of day, leaving the English finish text.
    EXPECT_EQ(log.back().substr(8), "Program finished");
    EXPECT_EQ(preview["dialogs"].items.front()["caption"].text, "Attention");
}

TEST(RunTool, theSummaryForPeopleSaysEachRunAndTheEnd) {
    // The summary starts with a row line naming the mass, layer, kind and model. It then gives a
    // line per run, the report question with its answer, and the end.
    const ToolRun run = runLayer({"--row", "0", "--cycles", "2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.find("row 0: Превью / Короткий, firing on the simulated furnace of model 23\n"
                           "run 1: 0 s to "),
              0u)
        << run.out;
    EXPECT_NE(run.out.find("\nrun 2: "), std::string::npos);
    EXPECT_NE(run.out.find(": Программа завершена. Распечатать отчёт? -> no\nend: finished after "),
              std::string::npos)
        << run.out;
    // A stop at zone 3 answered yes makes the summary form exit with 1 as well.
    EXPECT_EQ(runLayer({"--row", "0", "--at", "z3", "console stop", "--answer", "yes"}).status, 1);
}

TEST(RunTool, aPreviewWritesNoFile) {
    const test::TempFolder folder{"krn_run_tool_"};
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory is moved to an empty folder for the run and restored before the
    // checks, so any file written relative to it would make the folder non-empty.
    std::filesystem::current_path(folder.path());
    const ToolRun run = runLayer({"--row", "0"});
    std::filesystem::current_path(before);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace
} // namespace krn
