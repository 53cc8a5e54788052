/*
 * Tests the `profile` command of the tool by running it through runToolCaptured and checking its
 * exit status, its output and its error text. The fixture writes one file as a program library and
 * a second one as a telemetry file. Both hold a pressing row and a firing row, and the telemetry
 * file also carries zone deltas and five recorded samples. Most tests look for fragments of the
 * JSON or text output with has(). The first test compares the whole JSON line, so its numbers pin
 * down how time and temperature map to pixels.
 */
#include "ToolRun.h"
#include "app/tool/Tool.h"
#include "app/tool/ToolCommand.h"
#include "programs/ProgramFile.h"
#include "run/profile/ProfileLayers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

using test::ToolRun;

bool has(const std::string& text, const std::string& part) {
    // Works as a substring check, so each test's expected fragment includes the separators around
    // it to keep the match to one field.
    return text.find(part) != std::string::npos;
}

// Row 0: a pressing layer, 700 -> 900 °C in 120 s, then three minutes at 900 °C; row 1: a firing
// layer. The telemetry file holds the same rows, its zone deltas and a short recorded curve.
class ProfileToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramFileContent content;
        content.masses.push_back({"Press", {{"P1", test::pressingLayer()}}});
        content.masses.push_back({"Дентин", {{"A2", test::firingLayer()}}});
        ASSERT_EQ(writeProgramFile(library, content), FileWriteStatus::Ok);
        // The deltas add 30 and 20 seconds, 50 in all, to the telemetry view's time span.
        content.delta = ProgramFileContent::ZoneDelta{0, 0, 0, 0, 30, 20, 0, 0, 0};
        // The output is expected to show 5 samples with a minimum of 448 and a maximum of 931, the
        // smallest and largest of the terms added to the multiples of 2048.
        content.telemetry = std::vector<std::uint16_t>{
            3 * 2048 + 448, 3 * 2048 + 452, 4 * 2048 + 470, 11 * 2048 + 905, 12 * 2048 + 931};
        ASSERT_EQ(writeProgramFile(telemetry, content), FileWriteStatus::Ok);
    }
    const test::TempFolder folder{"krn_profile_tool_"};
    const std::string library = (folder / "library.krn").string();
    const std::string telemetry = (folder / "run.tmt").string();
};

TEST_F(ProfileToolTest, jsonIsTheGraphAsTheConsoleDrawsIt) {
    // 318 px for 300 s and 179 px for 600..1000 °C; the run is 30 s into pressing; the pointer
    // reads 600 + 99/0.4475 °C at 158/1.06 s.
    const ToolRun run =
        test::runToolCaptured({"profile", library, "--row", "0", "--json", "--size", "400x200",
                               "--run", "9,30,900", "--pointer", "200,100"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Traced with plotWidth 360 and plotHeight 199: a time t maps to x = 42 + t·1.06, so 120 s
    // gives 169.2. A temperature T maps to y = 199 − (T − 600)·0.4475, so 700 °C gives 154.25. The
    // vacuum points cut these to whole pixels, so 296.4 and 64.75 give 296 and 64. The run in zone
    // 9, which starts at 180 s, is 30 s in, so progress is 210. Each label box is a seven-point
    // outline whose tip lies on the axis value it marks.
    EXPECT_EQ(
        run.out,
        "{\"kind\": \"pressing\", \"telemetryView\": false, \"canvas\": {\"width\": 400, "
        "\"height\": 200, "
        "\"leftMargin\": 42, \"plotWidth\": 360, \"plotHeight\": 199}, \"window\": {\"tMin\": 600, "
        "\"tMax\": 1000, \"timeFrom\": 0, \"timeTo\": 300, \"fullTMin\": 600, \"fullTimeTo\": "
        "300}, "
        "\"xScale\": 1.06, \"yScale\": 0.4475, \"zones\": [{\"zone\": 7, \"from\": 700, \"to\": "
        "900, "
        "\"start\": 0, \"end\": 120, \"fill\": \"#F6BBFF\", \"line\": \"#D03AE3\"}, {\"zone\": 8, "
        "\"from\": 900, "
        "\"to\": 900, \"start\": 120, \"end\": 180, \"fill\": \"#BAFEFD\", \"line\": \"#2FBBB8\"}, "
        "{\"zone\": 9, "
        "\"from\": 900, \"to\": 900, \"start\": 180, \"end\": 240, \"fill\": \"#FFEBB9\", "
        "\"line\": \"#CEA53C\"}, "
        "{\"zone\": 10, \"from\": 900, \"to\": 900, \"start\": 240, \"end\": 300, \"fill\": "
        "\"#BAFEC1\", "
        "\"line\": \"#1CAB2D\"}], \"nodes\": [{\"time\": 0, \"temperature\": 700, \"x\": 42, "
        "\"y\": 154.25, "
        "\"timeText\": \"0:00\"}, {\"time\": 120, \"temperature\": 900, \"x\": 169.2, \"y\": "
        "64.75, "
        "\"timeText\": \"2:00\"}, {\"time\": 180, \"temperature\": 900, \"x\": 232.8, \"y\": "
        "64.75, "
        "\"timeText\": \"3:00\"}, {\"time\": 240, \"temperature\": 900, \"x\": 296.4, \"y\": "
        "64.75, "
        "\"timeText\": \"4:00\"}, {\"time\": 300, \"temperature\": 900, \"x\": 360, \"y\": 64.75, "
        "\"timeText\": \"5:00\"}], \"vacuum\": {\"onZone\": 0, \"offZone\": 0, \"on\": {\"time\": "
        "0, "
        "\"temperature\": 700, \"x\": 42, \"y\": 154}, \"off\": {\"time\": 240, \"temperature\": "
        "900, "
        "\"x\": 296, \"y\": 64}}, \"progress\": {\"zone\": 9, \"time\": 210}, \"recorded\": null, "
        "\"readout\": {\"temperature\": 821, \"time\": 149, \"temperatureText\": \"821\", "
        "\"timeText\": \"2:29\"}, \"labels\": [{\"axis\": \"temperature\", \"text\": \"700\", "
        "\"box\": [[12, 162], "
        "[36, 162], [36, 157], [42, 154], [36, 151], [36, 146], [12, 146]]}, "
        "{\"axis\": \"temperature\", \"text\": \"900\", \"box\": [[12, 72], [36, 72], [36, 67], "
        "[42, 64], "
        "[36, 61], [36, 56], [12, 56]]}, {\"axis\": \"time\", \"text\": \"0:00\", \"box\": [[58, "
        "199], [58, "
        "184], [45, 184], [42, 180], [39, 184], [26, 184], [26, 199]]}, {\"axis\": \"time\", "
        "\"text\": \"2:00\", \"box\": [[185, 199], [185, 184], [172, 184], [169, 180], [166, 184], "
        "[153, "
        "184], [153, 199]]}, {\"axis\": \"time\", \"text\": \"3:00\", \"box\": [[248, 199], [248, "
        "184], "
        "[235, 184], [232, 180], [229, 184], [216, 184], [216, 199]]}, {\"axis\": \"time\", "
        "\"text\": \"4:00\", \"box\": [[312, 199], [312, 184], [299, 184], [296, 180], [293, 184], "
        "[280, "
        "184], [280, 199]]}, {\"axis\": \"time\", \"text\": \"5:00\", \"box\": [[376, 199], [376, "
        "184], "
        "[363, 184], [360, 180], [357, 184], [344, 184], [344, 199]]}, "
        "{\"axis\": \"readoutTemperature\", \"text\": \"821\", \"box\": [[12, 108], [36, 108], "
        "[36, 103], "
        "[42, 100], [36, 97], [36, 92], [12, 92]]}, {\"axis\": \"readoutTime\", \"text\": "
        "\"2:29\", "
        "\"box\": [[216, 199], [216, 184], [203, 184], [200, 180], [197, 184], [184, 184], [184, "
        "199]]}]}\n");
}

TEST_F(ProfileToolTest, theTelemetryViewStretchesTheZonesAndCountsTheFilesCurve) {
    const ToolRun shown =
        test::runToolCaptured({"profile", telemetry, "--row", "1", "--json", "--telemetry"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    // 1014 s planned and the deltas' 50.
    EXPECT_TRUE(has(shown.out, "\"telemetryView\": true, ")) << shown.out;
    // 1014 + 30 + 20 = 1064.
    EXPECT_TRUE(has(shown.out, "\"timeTo\": 1064, ")) << shown.out;
    // The telemetry view counts the file's samples as they are.
    EXPECT_TRUE(has(shown.out, "\"recorded\": {\"samples\": 5, \"min\": 448, \"max\": 931}, "));
    // The fixed heat-ups at their whole seconds end pre-heating at 589; closing takes 30 s in the
    // firing heat-up's colours, which takes 305 + 20.
    EXPECT_TRUE(has(shown.out, "{\"zone\": 10, \"from\": 650, \"to\": 650, \"start\": 589, "
                               "\"end\": 619, \"fill\": \"#BAFEC1\", \"line\": \"#1CAB2D\"}, "
                               "{\"zone\": 11, \"from\": 650, \"to\": 930, \"start\": 619, "
                               "\"end\": 944, "))
        << shown.out;

    const ToolRun planned = test::runToolCaptured({"profile", telemetry, "--row", "1", "--json"});
    EXPECT_TRUE(has(planned.out, "\"telemetryView\": false, "));
    EXPECT_TRUE(has(planned.out, "\"timeTo\": 1014, "));
    EXPECT_TRUE(has(planned.out, "\"recorded\": null, "));
    // In the planned view zone 10 lasts no time, 590 to 590, so it has no colours. In the
    // telemetry view it is drawn for 589 to 619.
    EXPECT_TRUE(has(planned.out, "{\"zone\": 10, \"from\": 650, \"to\": 650, \"start\": 590, "
                                 "\"end\": 590, \"fill\": null, \"line\": null}"))
        << planned.out;

    // A program file has no recorded run: the view is on with nothing to stretch or draw.
    const ToolRun empty =
        test::runToolCaptured({"profile", library, "--row", "1", "--json", "--telemetry"});
    EXPECT_TRUE(has(empty.out, "\"timeTo\": 1014, "));
    // With no samples the minimum and maximum are null rather than 0.
    EXPECT_TRUE(has(empty.out, "\"recorded\": {\"samples\": 0, \"min\": null, \"max\": null}"));
}

TEST_F(ProfileToolTest, zoomClicksApplyInOrderFromTheFullView) {
    // All three clicks are at the same pixel and are applied in the order given, starting from the
    // full view of 350 °C and 1014 s.
    const ToolRun run =
        test::runToolCaptured({"profile", library, "--row", "1", "--json", "--zoom", "in:501,209",
                               "--zoom", "in:501,209", "--zoom", "out:501,209"});
    EXPECT_EQ(run.status, 0) << run.err;
    // In to 520..860 °C and 254..760 s, in to 605..775 and 381..633, out around 690 °C, 507 s.
    EXPECT_TRUE(has(run.out, "\"window\": {\"tMin\": 520, \"tMax\": 860, \"timeFrom\": 255, "
                             "\"timeTo\": 759, \"fullTMin\": 350, \"fullTimeTo\": 1014}"))
        << run.out;
}

TEST_F(ProfileToolTest, theQuickConsoleKeepsItsOwnMargin) {
    const ToolRun run =
        test::runToolCaptured({"profile", library, "--row", "1", "--json", "--console", "quick"});
    // With the default 1000x400 canvas, plotWidth is 960 and plotHeight 399, the same as for the
    // standard console, which uses 42 in place of 37. In the first test, 400 wide gave 360, so
    // plotWidth is the width minus 40 in both.
    EXPECT_TRUE(has(run.out, "\"canvas\": {\"width\": 1000, \"height\": 400, \"leftMargin\": 37, "
                             "\"plotWidth\": 960, \"plotHeight\": 399}"))
        << run.out;
}

TEST_F(ProfileToolTest, textNamesTheLayerItsWindowAndItsZones) {
    // Off at 279/280 of the firing heat-up (590 + 304.4 s), the run half way up it, the pointer
    // 1 px over the bottom (350 + 680/379 °C) at 458·1014/918 s.
    const ToolRun run = test::runToolCaptured(
        {"profile", library, "--row", "1", "--run", "11,40,790", "--pointer", "500,398"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.out, "Дентин / A2, firing profile\n")) << run.out;
    // 1014 s is 16:54.
    EXPECT_TRUE(has(run.out, "window 350..1030 °C, 0:00..16:54; canvas 1000x400\n")) << run.out;
    EXPECT_TRUE(has(run.out, "zone 10    650 ->   650 °C      9:50 ..     9:50  (not drawn)\n"))
        << run.out;
    // 590 + 304.4 = 894.4 s, which is 14:54. 650 + 280·279/280 = 929 °C.
    EXPECT_TRUE(has(run.out, "vacuum off at 14:54, 929 °C\n")) << run.out;
    // 790 °C is half way from 650 to 930, so the run point is 590 + 152 = 742 s, which is 12:22.
    EXPECT_TRUE(has(run.out, "run done to 12:22 (zone 11)\n")) << run.out;
    EXPECT_TRUE(has(run.out, "read-out: 351 °C at 8:25\n")) << run.out;
}

TEST_F(ProfileToolTest, wrongUseOrABadFileOrRowIsRefused) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::string notAProgram = (folder / "notes.txt").string();
    // An empty content is written under a .txt name, and the tool still has to refuse it as not a
    // program or telemetry file.
    ASSERT_EQ(writeProgramFile(notAProgram, {}), FileWriteStatus::Ok);
    // Wrong use of the command exits with 2, and a file that is missing or of the wrong kind exits
    // with 3. Row 2 is refused because the file has 2 layers, rows 0 and 1. Zone 300 is outside
    // the range --run accepts.
    const Case cases[] = {
        {{"profile", library}, 2, "profile needs --row N"},
        {{"profile", "--row", "0"}, 2, "profile takes 1 file"},
        {{"profile", library, library, "--row", "0"}, 2, "profile takes 1 file"},
        {{"profile", library, "--row", "x"}, 2, "profile: --row takes a row number, not x"},
        {{"profile", library, "--row", "0", "--size", "400"},
         2,
         "profile: --size takes WxH in pixels, not 400"},
        {{"profile", library, "--row", "0", "--size", "400x-2"},
         2,
         "profile: --size takes WxH in pixels, not 400x-2"},
        {{"profile", library, "--row", "0", "--console", "big"},
         2,
         "profile: --console takes standard or quick, not big"},
        {{"profile", library, "--row", "0", "--run", "300,0,0"},
         2,
         "profile: --run takes ZONE,ZONETIME,TEMPERATURE, not 300,0,0"},
        {{"profile", library, "--row", "0", "--run", "9,30"},
         2,
         "profile: --run takes ZONE,ZONETIME,TEMPERATURE, not 9,30"},
        {{"profile", library, "--row", "0", "--zoom", "in:1"},
         2,
         "profile: --zoom takes in:X,Y or out:X,Y, not in:1"},
        {{"profile", library, "--row", "0", "--zoom", "sideways:1,2"},
         2,
         "profile: --zoom takes in:X,Y or out:X,Y, not sideways:1,2"},
        {{"profile", library, "--row", "0", "--pointer"}, 2, "profile: --pointer needs a value"},
        {{"profile", library, "--row", "0", "--svg"}, 2, "unknown option --svg for profile"},
        {{"profile", library, "--row", "2"}, 2, "profile: no row 2 (the file has 2 layers)"},
        {{"profile", library + ".missing", "--row", "0"}, 3, "no such file"},
        {{"profile", notAProgram, "--row", "0"}, 3, "is not a program or telemetry file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = test::runToolCaptured(c.args);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_TRUE(has(run.err, c.message)) << run.err;
        // No refused run writes anything to standard output.
        EXPECT_EQ(run.out, "");
    }
    // The usage text lists the profile command with its file and --row.
    EXPECT_TRUE(has(tool::usageText(), "krn-tool profile FILE --row N [--json]"));
}

} // namespace
} // namespace krn
