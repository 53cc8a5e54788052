/*
 * Covers the tool's telemetry command (show as text or JSON, export as CSV) and the run command's
 * --telemetry option that saves such files. SetUp writes one file whose name follows the console's
 * pattern of model, serial, timestamp and user, holding a firing layer, zone offsets and six
 * packed samples. Show reports the name fields, the layer and each run of consecutive samples in
 * one zone. Other tests check that the name fields turn null unless the whole name parses, that
 * files without a recorded run are file errors, and that bad arguments exit with the usage status.
 */
#include "JsonValue.h"
#include "ToolRun.h"
#include "app/tool/Tool.h"
#include "core/DataFolders.h"
#include "core/IniFile.h"
#include "programs/ProgramFile.h"
#include "programs/ProgramTestSupport.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

namespace fs = std::filesystem;
using test::JsonValue;
using test::ToolRun;

// Packs a zone and a temperature into one sample word as zone · 2048 + temperature, so the
// temperature must stay below 2048; sample(3, 448) is 3 · 2048 + 448 = 6592.
constexpr std::uint16_t sample(int zone, int temperature) {
    return static_cast<std::uint16_t>(zone * 2048 + temperature);
}

// A telemetry file as the console names it: a firing layer first, then a pressing mass, the
// zones' offsets and six samples in four runs of zones.
class TelemetryToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.masses.push_back({"Дентин", {{"A2", test::firingLayer()}}});
        content.masses.push_back({"Press", {{"P1", ProgParam::newPressingLayer()}}});
        // Nine zone offsets; show prints them back unchanged under delta.
        content.delta = ProgramFileContent::ZoneDelta{0, 0, 5, -3, 30, 20, 0, 0, 0};
        // The fifth word is written raw; the expected output reads it as zone 11 at 500 °C, since
        // 11 · 2048 + 500 = 23028 = 0x59F4. Zone 3 returns after zone 11, so it forms a fourth run
        // instead of joining the first.
        content.telemetry = std::vector<std::uint16_t>{
            sample(3, 448), sample(3, 452), sample(4, 470), sample(4, 465), 0x59F4, sample(3, 100)};
        ASSERT_EQ(writeProgramFile(named, content), FileWriteStatus::Ok);
    }
    // Writes a variant of the content under another name in the same folder and returns its path.
    // It uses EXPECT since gtest's ASSERT only works in functions returning void; a failed write
    // is recorded and the path still returned.
    std::string write(const std::string& name, const ProgramFileContent& written) const {
        const fs::path path = folder / name;
        EXPECT_EQ(writeProgramFile(path, written), FileWriteStatus::Ok);
        return path.string();
    }

    const test::TempFolder folder{"krn_telemetry_tool_"};
    ProgramFileContent content;
    // Model 23, serial 001234, timestamp 2013-03-05 14:07 and user 'Lab 1'; show takes these from
    // the name, not from the contents.
    const std::string named = (folder / "23_001234_201303051407_Lab 1.tmt").string();
};

TEST_F(TelemetryToolTest, showJsonIsTheFilesRunKeyByKey) {
    const ToolRun run = test::runToolCaptured({"telemetry", "show", named, "--json"});

    ASSERT_EQ(run.status, tool::kExitOk) << run.err;
    // One sample per second: each zone run gives its start second, length, lowest, highest and
    // final temperature. The top-level maxTemperature is the hottest sample of all, 500.
    EXPECT_EQ(run.out,
              "{\"file\": \"23_001234_201303051407_Lab 1.tmt\", \"model\": 23, \"serial\": 1234, "
              "\"written\": \"2013-03-05T14:07\", \"user\": \"Lab 1\", \"mass\": \"Дентин\", "
              "\"layer\": \"A2\", \"pressing\": false, \"flags\": 0, \"values\": [450, 2, 40, "
              "2, 500, 2, 100, 2, 650, 1, 930, 55, 60, 650, 0, 0, 650, 1, 450, 929], "
              "\"delta\": [0, 0, 5, -3, 30, 20, 0, 0, 0], \"count\": 6, "
              "\"maxTemperature\": 500, \"zones\": ["
              "{\"zone\": 3, \"start\": 0, \"seconds\": 2, \"minTemperature\": 448, "
              "\"maxTemperature\": 452, \"endTemperature\": 452}, "
              "{\"zone\": 4, \"start\": 2, \"seconds\": 2, \"minTemperature\": 465, "
              "\"maxTemperature\": 470, \"endTemperature\": 465}, "
              "{\"zone\": 11, \"start\": 4, \"seconds\": 1, \"minTemperature\": 500, "
              "\"maxTemperature\": 500, \"endTemperature\": 500}, "
              "{\"zone\": 3, \"start\": 5, \"seconds\": 1, \"minTemperature\": 100, "
              "\"maxTemperature\": 100, \"endTemperature\": 100}]}\n");
}

TEST_F(TelemetryToolTest, showTextNamesTheFurnaceTheLayerAndEachRunOfAZone) {
    const ToolRun run = test::runToolCaptured({"telemetry", "show", named});

    ASSERT_EQ(run.status, tool::kExitOk) << run.err;
    EXPECT_EQ(run.out, "file: 23_001234_201303051407_Lab 1.tmt\n"
                       "furnace: model 23, serial 1234\n"
                       "written: 2013-03-05T14:07 by 'Lab 1'\n"
                       "layer: Дентин / A2, firing\n"
                       "samples: 6, hottest 500 °C\n"
                       "zone 3: from second 0, 2 s, 448 to 452 °C, ending at 452 °C\n"
                       "zone 4: from second 2, 2 s, 465 to 470 °C, ending at 465 °C\n"
                       "zone 11: from second 4, 1 s, 500 to 500 °C, ending at 500 °C\n"
                       "zone 3: from second 5, 1 s, 100 to 100 °C, ending at 100 °C\n");
}

TEST_F(TelemetryToolTest, theNameFieldsAreNullUnlessTheWholeNameIsTheConsolesWithARealDate) {
    struct Case {
        std::string name;
        bool named;
    };
    // Accepted: a real leap day, an empty user, a seven-digit serial and a user with underscores.
    // Refused: a four-digit serial, an 11-digit timestamp, an impossible date or time, an
    // extension other than .tmt, and any leading text.
    const Case cases[] = {
        {"5_000000_202402291200_.tmt", true},
        {"23_1234567_201303051407_a_b.tmt", true},
        {"run.tmt", false},
        {"23_1234_201303051407_Lab1.tmt", false},   // five-digit serial
        {"23_001234_20130305140_Lab1.tmt", false},  // eleven-digit minute
        {"23_001234_202302291200_Lab1.tmt", false}, // no 29 February in 2023
        {"23_001234_201303052460_Lab1.tmt", false}, // no 24:60
        {"23_001234_201303051407_Lab1.krn.bak", false},
        {"x23_001234_201303051407_Lab1.tmt", false},
    };
    for (const Case& c : cases) {
        const ToolRun run =
            test::runToolCaptured({"telemetry", "show", write(c.name, content), "--json"});
        ASSERT_EQ(run.status, tool::kExitOk) << c.name << run.err;
        const JsonValue json = test::JsonReader::read(run.out).value_or(JsonValue{});
        // The file key holds the bare file name whether or not it parses; only the four
        // name-derived keys turn null.
        EXPECT_EQ(json["file"].text, c.name);
        for (const char* key : {"model", "serial", "written", "user"})
            EXPECT_EQ(json[key].kind == JsonValue::Kind::Null, !c.named) << c.name << " " << key;
    }
}

TEST_F(TelemetryToolTest, aFileWithoutSamplesShowsNoHottestAndNoZones) {
    // An empty sample list, unlike an absent one, still counts as a recorded run: count 0, a null
    // maxTemperature and an empty zones array.
    content.telemetry = std::vector<std::uint16_t>{};
    const ToolRun run =
        test::runToolCaptured({"telemetry", "show", write("empty.tmt", content), "--json"});

    ASSERT_EQ(run.status, tool::kExitOk) << run.err;
    const JsonValue json = test::JsonReader::read(run.out).value_or(JsonValue{});
    EXPECT_EQ(json["count"].number, 0);
    EXPECT_EQ(json["maxTemperature"].kind, JsonValue::Kind::Null);
    EXPECT_EQ(json["zones"].kind, JsonValue::Kind::Array);
    EXPECT_TRUE(json["zones"].items.empty());
}

TEST_F(TelemetryToolTest, aFileWithNoRecordedRunIsAFileError) {
    // There are two ways to have no run: telemetry reset to empty, or samples present while the
    // only mass has no layer. Show and export must both fail with the file status and print
    // nothing on stdout.
    ProgramFileContent noTelemetry = content;
    noTelemetry.telemetry.reset();
    ProgramFileContent noLayer;
    noLayer.masses.push_back({"Empty", {}});
    noLayer.telemetry = content.telemetry;
    for (const std::string& file :
         {write("library.krn", noTelemetry), write("nolayer.tmt", noLayer)})
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"telemetry", "show", file},
              std::vector<std::string>{"telemetry", "export", file, "--csv"}}) {
            const ToolRun run = test::runToolCaptured(args);
            EXPECT_EQ(run.status, tool::kExitFile) << file;
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find("holds no recorded run"), std::string::npos) << run.err;
        }
    // A missing file gives the same file status.
    EXPECT_EQ(test::runToolCaptured({"telemetry", "show", named + ".missing"}).status,
              tool::kExitFile);
}

TEST_F(TelemetryToolTest, exportWritesASampleARowWithCrLf) {
    // A header, then one row per sample with its index as the second. Every line ends in CR LF,
    // the last one included.
    const std::string csv = "second,zone,temperature\r\n"
                            "0,3,448\r\n1,3,452\r\n2,4,470\r\n3,4,465\r\n4,11,500\r\n5,3,100\r\n";
    const ToolRun printed = test::runToolCaptured({"telemetry", "export", named, "--csv"});
    EXPECT_EQ(printed.status, tool::kExitOk) << printed.err;
    EXPECT_EQ(printed.out, csv);

    const fs::path out = folder / "run.csv";
    const ToolRun written =
        test::runToolCaptured({"telemetry", "export", named, "--out", out.string(), "--csv"});
    EXPECT_EQ(written.status, tool::kExitOk) << written.err;
    EXPECT_EQ(test::bytesOf(out), csv);

    // The parent folder 'no' does not exist, so the write fails; --csv before --out is accepted
    // too.
    const ToolRun refused = test::runToolCaptured(
        {"telemetry", "export", named, "--csv", "--out", (folder / "no" / "run.csv").string()});
    EXPECT_EQ(refused.status, tool::kExitFile);
    EXPECT_NE(refused.err.find("cannot write"), std::string::npos);
}

// Row 0: a firing of about 18 minutes whose every zone is short; row 1: a short pressing.
const std::string kRuns = test::programsData("short_runs.krn").string();

TEST_F(TelemetryToolTest, runSavesEachRunAsTheConsoleDoesAndTheFileShowsThatRun) {
    struct Case {
        std::string row;
        int firstZone;
    };
    // Row 0 is a firing whose first recorded zone is 3; row 1 is a pressing starting at zone 7.
    for (const Case& c : {Case{"0", 3}, Case{"1", 7}}) {
        const test::TempFolder into{"krn_run_telemetry_"};
        const fs::path dir = into / "Telemetry";
        // The '/' in the user name comes back as '_' in the saved file name and in its user field.
        const ToolRun run = test::runToolCaptured(
            {"run", kRuns, "--row", c.row, "--model", "24", "--telemetry", dir.string(), "--user",
             "Lab/1", "--serial", "1234567", "--clock", "2013-03-05T14:07", "--json"});
        ASSERT_EQ(run.status, tool::kExitOk) << run.err;
        const JsonValue preview = test::JsonReader::read(run.out).value_or(JsonValue{});
        ASSERT_EQ(preview["telemetry"].items.size(), 1u) << run.out;
        const fs::path file = pathFromUtf8(preview["telemetry"].items[0].text);
        EXPECT_EQ(file.parent_path(), dir);
        const std::string name = file.filename().string();
        // Saved at the end of the run, minutes after the clock's start.
        EXPECT_TRUE(name.starts_with("24_1234567_20130305")) << name;
        // Characters 11 to 22 are the twelve-digit timestamp after '24_1234567_'. The file is
        // saved at the end of the run, so its stamp compares later than the starting clock.
        EXPECT_GT(name.substr(11, 12), "201303051407") << name;
        EXPECT_TRUE(name.ends_with("_Lab_1.tmt")) << name;

        const ToolRun shown = test::runToolCaptured({"telemetry", "show", file.string(), "--json"});
        ASSERT_EQ(shown.status, tool::kExitOk) << shown.err;
        const JsonValue json = test::JsonReader::read(shown.out).value_or(JsonValue{});
        EXPECT_EQ(json["model"].number, 24);
        EXPECT_EQ(json["serial"].number, 1234567);
        EXPECT_EQ(json["user"].text, "Lab_1");
        // The saved file must match the run's own JSON summary in sample count and zone offsets.
        EXPECT_EQ(json["count"].number, preview["runs"].items.at(0)["count"].number);
        EXPECT_EQ(json["delta"].numbers(), preview["runs"].items.at(0)["zoneDelta"].numbers());
        ASSERT_FALSE(json["zones"].items.empty());
        EXPECT_EQ(json["zones"].items[0]["zone"].number, c.firstZone);
        EXPECT_EQ(json["zones"].items[0]["start"].number, 0);
    }
}

TEST_F(TelemetryToolTest, runWithoutTelemetryWritesNoFileAndAnAbortedRunNone) {
    const test::TempFolder into{"krn_run_telemetry_"};
    const ToolRun plain = test::runToolCaptured({"run", kRuns, "--row", "0", "--json"});
    ASSERT_EQ(plain.status, tool::kExitOk) << plain.err;
    // Without --telemetry the run lists no saved files.
    EXPECT_TRUE(test::JsonReader::read(plain.out)->operator[]("telemetry").items.empty());

    const ToolRun aborted =
        test::runToolCaptured({"run", kRuns, "--row", "0", "--telemetry", into.path().string(),
                               "--answer", "yes", "--at", "z6", "console stop", "--json"});
    EXPECT_EQ(aborted.status, tool::kExitCheckFailed) << aborted.err;
    EXPECT_TRUE(fs::is_empty(into.path()));
}

// The console's box and log line; the run itself finishes.
TEST_F(TelemetryToolTest, runIntoAFolderThatCannotBeMadeSavesNothingAndFinishes) {
    // A plain file named Blocked makes creating the Blocked/Telemetry directory fail.
    ASSERT_TRUE(writeFileAtomically(folder / "Blocked", "x"));
    const fs::path dir = folder / "Blocked" / "Telemetry";
    const ToolRun run =
        test::runToolCaptured({"run", kRuns, "--row", "0", "--telemetry", dir.string(), "--json"});

    EXPECT_EQ(run.status, tool::kExitOk) << run.err;
    const JsonValue preview = test::JsonReader::read(run.out).value_or(JsonValue{});
    EXPECT_TRUE(preview["telemetry"].items.empty());
    // The failure must appear exactly once as a dialog box and once as a log line ending in this
    // text, yet the run still ends with status Ok.
    const std::string text = "Cannot create " + dir.string() + " directory.";
    const auto& dialogs = preview["dialogs"].items;
    EXPECT_EQ(std::count_if(dialogs.begin(), dialogs.end(),
                            [&text](const JsonValue& box) { return box["text"].text == text; }),
              1);
    const std::vector<JsonValue>& log = preview["log"].items;
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [&text](const JsonValue& line) { return line.text.ends_with(text); }),
              1);
}

TEST(TelemetryTool, wrongArgumentsAreWrongUsage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Every case is a usage error. --serial takes 0 to 999999999, and --clock needs
    // yyyy-mm-ddThh:mm with a real date, so 2013-02-29 is refused and so is a space in place of T.
    const Case cases[] = {
        {{"telemetry"}, "telemetry needs a command: show or export"},
        {{"telemetry", "list", "a.tmt"}, "unknown telemetry command list"},
        {{"telemetry", "show"}, "telemetry show takes 1 file"},
        {{"telemetry", "show", "a.tmt", "b.tmt"}, "telemetry show takes 1 file"},
        {{"telemetry", "show", "a.tmt", "--csv"}, "unknown option --csv for telemetry show"},
        {{"telemetry", "export", "a.tmt"}, "telemetry export needs --csv"},
        {{"telemetry", "export", "a.tmt", "--json", "--csv"},
         "unknown option --json for telemetry export"},
        {{"telemetry", "export", "a.tmt", "--csv", "--out"},
         "telemetry export: --out needs a value"},
        {{"run", kRuns, "--row", "0", "--serial", "x"},
         "run: --serial takes a serial number from 0 to 999999999, not x"},
        {{"run", kRuns, "--row", "0", "--clock", "2013-02-29T10:00"},
         "run: --clock takes a date and time as yyyy-mm-ddThh:mm, not 2013-02-29T10:00"},
        {{"run", kRuns, "--row", "0", "--clock", "2013-03-05 14:07"}, "not 2013-03-05 14:07"},
        {{"run", kRuns, "--row", "0", "--telemetry"}, "run: --telemetry needs a value"},
    };
    for (const Case& c : cases) {
        const ToolRun run = test::runToolCaptured(c.args);
        EXPECT_EQ(run.status, tool::kExitUsage) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace krn
