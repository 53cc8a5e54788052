/*
 * Drives the report subcommand in-process with the PDF writer replaced through ToolServices, so no
 * PDF is produced and the test inspects what the tool handed over. SetUp writes a telemetry file
 * under a console-style name with a firing mass, a pressing mass, zone offsets and three samples.
 * run() records the ReportDocument in written and returns the tool's exit status. The tests check
 * the header lines taken from the file name or from options, the recorded run passed to the graph,
 * and the status chosen for each usage or file fault.
 */
#include "app/tool/Tool.h"
#include "programs/ProgramFile.h"
#include "programs/ProgramTestSupport.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace krn {
namespace {

namespace fs = std::filesystem;

// What the tool handed its writer, copied while the document was valid.
struct Written {
    ReportPage page;
    ProgParam layer;
    bool telemetryView = false;
    // Built from begin and end, so the document's sample range is turned into a plain vector for
    // comparison.
    std::vector<std::uint16_t> samples;
    ZoneDeltas zoneDelta{};
    CanvasSize size{};
    fs::path out;
};

// A telemetry file as the console names it: a firing mass, a pressing mass, offsets and samples.
class ReportToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramFileContent content;
        content.masses.push_back({"Дентин", {{"A2", test::firingLayer()}}});
        content.masses.push_back({"Press", {{"P1", ProgParam::newPressingLayer()}}});
        // Nine zone offsets; the first test reads back index 3 as -3.
        content.delta = ProgramFileContent::ZoneDelta{0, 0, 5, -3, 30, 20, 0, 0, 0};
        // Three samples, compared word for word with what the writer receives.
        content.telemetry = std::vector<std::uint16_t>{0x19C0, 0x19C4, 0x21D6};
        ASSERT_EQ(writeProgramFile(named, content), FileWriteStatus::Ok);
    }

    // writes sets what the fake writer returns; false makes the tool see a failed write, which
    // must end in kExitFile.
    int run(const std::vector<std::string>& args, bool writes = true) {
        tool::ToolServices services;
        services.writeReport = [this, writes](const tool::ReportDocument& document,
                                              const fs::path& out) {
            // written is filled before the return value is given, so a failed write still leaves a
            // record; the fault test relies on this.
            written = Written{document.page,
                              document.layer,
                              document.view.telemetryView,
                              {document.run.samples.begin(), document.run.samples.end()},
                              document.run.zoneDelta,
                              document.canvas.size,
                              out};
            return writes;
        };
        // Standard output is dropped, while errors is a member, so a failed status check can print
        // what the tool reported.
        std::ostringstream out;
        return tool::runTool(args, out, errors, services);
    }

    const test::TempFolder folder{"krn_report_tool_"};
    // The underscored fields of this name supply the serial 001234 and the user Lab 1 that the
    // first test expects.
    const std::string named = (folder / "23_001234_201303051407_Lab 1.tmt").string();
    const std::string pdf = (folder / "report.pdf").string();
    std::optional<Written> written;
    std::ostringstream errors;
};

// No --row is given, so row 0, the firing layer A2, is reported. The graph gets the telemetry view
// with the file's samples and offsets.
TEST_F(ReportToolTest, theFileNameGivesTheFurnaceAndTheUserAndTheGraphShowsTheRecordedRun) {
    ASSERT_EQ(run({"report", named, "--pdf", pdf, "--date", "05.03.2013 14:07:05"}), tool::kExitOk)
        << errors.str();

    ASSERT_TRUE(written);
    EXPECT_EQ(written->out, fs::path(pdf));
    EXPECT_EQ(written->page.furnaceLine, "SN: 001234 | FW: 0.00 | Наработка ТЭНа: 0");
    EXPECT_EQ(written->page.userLine, "Пользователь: Lab 1");
    EXPECT_EQ(written->page.dateLine, "Дата отчёта: 05.03.2013 14:07:05");
    EXPECT_EQ(written->page.massLine, "Масса: Дентин");
    EXPECT_EQ(written->page.layerLine, "Слой: A2");
    EXPECT_FALSE(written->page.pressing);
    EXPECT_EQ(written->layer.values, test::firingLayer().values);
    EXPECT_TRUE(written->telemetryView);
    EXPECT_EQ(written->samples, (std::vector<std::uint16_t>{0x19C0, 0x19C4, 0x21D6}));
    EXPECT_EQ(written->zoneDelta[3], -3);
    // No option sets the canvas here, so 720 by 220 is the size the tool picks by itself.
    EXPECT_EQ(written->size.width, 720);
    EXPECT_EQ(written->size.height, 220);
}

TEST_F(ReportToolTest, optionsOverTheFileNameInEnglish) {
    // Overrides the name and defaults all at once. Row 1 selects the pressing layer, and --user
    // replaces Lab 1 from the name.
    ASSERT_EQ(run({"report", named, "--pdf", pdf, "--row", "1", "--language", "en", "--model", "20",
                   "--serial", "77", "--firmware", "2.05", "--heater-worktime", "1234", "--user",
                   "Анна"}),
              tool::kExitOk)
        << errors.str();

    ASSERT_TRUE(written);
    EXPECT_TRUE(written->page.pressing);
    EXPECT_EQ(written->page.documentTitle, "KRN Pressing Report");
    // Model 20 carries no serial number.
    EXPECT_EQ(written->page.furnaceLine, "FW: 2.05 | Heater worktime: 1234");
    EXPECT_EQ(written->page.userLine, "User: Анна");
    EXPECT_EQ(written->page.massLine, "Mass: Press");
    // Without --date the date is not fixed, so only the English prefix is checked; rfind from
    // position 0 tests for a prefix.
    EXPECT_EQ(written->page.dateLine.rfind("Report date: ", 0), 0U);
}

// Same content under a name without the console's fields, so the serial part of the furnace line
// and the user name stay empty.
TEST_F(ReportToolTest, aFileNotNamedByTheConsoleLeavesFurnaceAndUserEmpty) {
    const std::string plain = (folder / "run.tmt").string();
    fs::copy_file(named, plain);

    ASSERT_EQ(run({"report", plain, "--pdf", pdf}), tool::kExitOk) << errors.str();

    ASSERT_TRUE(written);
    EXPECT_EQ(written->page.furnaceLine, "FW: 0.00 | Наработка ТЭНа: 0");
    EXPECT_EQ(written->page.userLine, "Пользователь: ");
}

// The last check ties written to each case. The writer is reached only when the arguments and the
// input are both fine, which here holds only for the unwritable output. A firmware of 2.5 is
// refused for its single digit after the point, while 2.05 is accepted elsewhere.
TEST_F(ReportToolTest, exitStatusOfEachFault) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool writes;
        int status;
    };
    const std::string missing = (folder / "missing.tmt").string();
    const std::vector<Case> cases{
        {"no --pdf", {"report", named}, true, tool::kExitUsage},
        {"no file", {"report", "--pdf", pdf}, true, tool::kExitUsage},
        {"two files", {"report", named, named, "--pdf", pdf}, true, tool::kExitUsage},
        {"no such row", {"report", named, "--pdf", pdf, "--row", "2"}, true, tool::kExitUsage},
        {"language", {"report", named, "--pdf", pdf, "--language", "de"}, true, tool::kExitUsage},
        {"firmware one digit",
         {"report", named, "--pdf", pdf, "--firmware", "2.5"},
         true,
         tool::kExitUsage},
        {"model too big",
         {"report", named, "--pdf", pdf, "--model", "256"},
         true,
         tool::kExitUsage},
        {"serial not a number",
         {"report", named, "--pdf", pdf, "--serial", "-1"},
         true,
         tool::kExitUsage},
        {"work time too big",
         {"report", named, "--pdf", pdf, "--heater-worktime", "4294968"},
         true,
         tool::kExitUsage},
        {"unknown option",
         {"report", named, "--pdf", pdf, "--copies", "2"},
         true,
         tool::kExitUsage},
        {"unreadable input", {"report", missing, "--pdf", pdf}, true, tool::kExitFile},
        {"unwritable output", {"report", named, "--pdf", pdf}, false, tool::kExitFile},
    };
    for (const Case& c : cases) {
        written.reset();
        EXPECT_EQ(run(c.args, c.writes), c.status) << c.what;
        EXPECT_EQ(written.has_value(), c.status == tool::kExitFile && c.writes == false) << c.what;
    }
}

// No services are passed, so no writer is installed; the tool must say it cannot write PDF and
// return kExitFile.
TEST_F(ReportToolTest, withoutAWriterTheBuildSaysItCannotWritePdf) {
    std::ostringstream out;
    EXPECT_EQ(tool::runTool({"report", named, "--pdf", pdf}, out, errors), tool::kExitFile);
    EXPECT_NE(errors.str().find("cannot write PDF"), std::string::npos);
}

} // namespace
} // namespace krn
