#include "run/telemetry/TelemetrySaver.h"

#include "core/texts/TelemetryTexts.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeClock.h"
#include "support/fakes/FakeDialogs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

namespace fs = std::filesystem;

// A firing layer of 500 °C pre-drying and nothing else, with two offsets.
RunSnapshot runOf(std::vector<std::uint16_t> samples) {
    RunSnapshot run;
    run.names = {"M", "L"};
    run.layer.values[0] = 500;
    run.zoneDelta[0] = 1;
    run.zoneDelta[1] = -2;
    run.samples = std::move(samples);
    return run;
}

// The sections in their order, each value its bytes in hex and their sum's low byte.
const std::string kHead = "[Mass]\r\n"
                          "M=L\r\n"
                          "[Parameter]\r\n"
                          // P0 = 500 (F4 01), P1..P19, flags and number 0; sum F5
                          "0=F401" +
                          std::string(80, '0') +
                          "F5\r\n"
                          "[Delta]\r\n"
                          // +1, -2, seven zeros; sum 01 + FE + FF = 1FE
                          "0=0100FEFF" +
                          std::string(28, '0') +
                          "FE\r\n"
                          "[Telemetry]\r\n";

class TelemetrySaverTest : public ::testing::Test {
protected:
    std::optional<fs::path> save(const RunSnapshot& run, const std::string& user = "Lab1") {
        return saver.SaveTelemetry(run, {23, 1234, user});
    }
    std::vector<fs::path> files() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename());
        return found;
    }

    test::TempFolder root;
    fs::path folder = root / "Telemetry";
    test::FakeClock clock{{2013, 3, 5, 14, 7, 5, 0}};
    test::FakeDialogs dialogs{test::BoxRule::Yes};
    MessageLog log{clock};
    MessageCatalogue catalogue;
    TelemetrySaver saver{{folder, clock, dialogs, log, catalogue}};
};

TEST_F(TelemetrySaverTest, aRunIsWrittenByteForByteIntoAFolderMadeForIt) {
    struct Case {
        const char* what;
        std::vector<std::uint16_t> samples;
        std::string telemetry;
    };
    const Case cases[] = {
        // Zone 11 at 500 °C: F4 59, sum 14D.
        {"one sample", {0x59F4}, "Length=010001\r\n0=F4594D\r\n"},
        {"no sample", {}, "Length=000000\r\n"},
    };
    for (const Case& c : cases) {
        const auto written = save(runOf(c.samples));

        ASSERT_TRUE(written.has_value()) << c.what;
        EXPECT_EQ(*written, folder / "23_001234_201303051407_Lab1.tmt");
        EXPECT_EQ(test::bytesOf(*written), kHead + c.telemetry) << c.what;
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(log.lines().front().substr(8), " Телеметрия сохранена: " + written->string());
    }
}

TEST_F(TelemetrySaverTest, whatIsWrittenReadsBackAsTheRun) {
    const RunSnapshot run = runOf({0x59F4, 0x5A00, 0x0000, 0xFFFF});
    const auto written = save(run);
    ASSERT_TRUE(written.has_value());

    const ProgramFileRead read = readProgramFile(*written);
    ASSERT_EQ(read.status, FileReadStatus::Ok);
    ASSERT_EQ(read.content.masses.size(), 1u);
    EXPECT_EQ(read.content.masses[0].name, "M");
    ASSERT_EQ(read.content.masses[0].layers.size(), 1u);
    EXPECT_EQ(read.content.masses[0].layers[0].name, "L");
    EXPECT_EQ(read.content.masses[0].layers[0].params.values, run.layer.values);
    EXPECT_EQ(read.content.delta, run.zoneDelta);
    EXPECT_EQ(read.content.telemetry, run.samples);
}

TEST_F(TelemetrySaverTest, aSecondSaveInTheSameMinuteReplacesTheFirstAndTheNextMinuteAddsOne) {
    ASSERT_TRUE(save(runOf({0x59F4})));
    clock.advance(std::chrono::seconds(50));
    const auto second = save(runOf({0x1800, 0x1801}));

    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(files(), std::vector<fs::path>{"23_001234_201303051407_Lab1.tmt"});
    EXPECT_EQ(readProgramFile(*second).content.telemetry,
              (std::vector<std::uint16_t>{0x1800, 0x1801}));

    clock.advance(std::chrono::seconds(10));
    ASSERT_TRUE(save(runOf({0x59F4})));
    EXPECT_EQ(files().size(), 2u);
}

TEST_F(TelemetrySaverTest, aUserNameNeverLeadsOutOfTheFolder) {
    const auto written = save(runOf({0x59F4}), "../../evil");

    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->parent_path(), folder);
    EXPECT_EQ(files(), std::vector<fs::path>{"23_001234_201303051407_.._.._evil.tmt"});
}

TEST_F(TelemetrySaverTest, aFolderThatCannotBeMadeIsToldAndNothingIsWritten) {
    // A file stands where the folder's parent should be.
    ASSERT_TRUE(writeFileAtomically(root / "Blocked", "x"));
    TelemetrySaver blocked({root / "Blocked" / "Telemetry", clock, dialogs, log, catalogue});

    EXPECT_FALSE(blocked.SaveTelemetry(runOf({0x59F4}), {23, 1234, "Lab1"}));

    const std::string text =
        "Cannot create " + (root / "Blocked" / "Telemetry").string() + " directory.";
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Ошибка");
    EXPECT_EQ(dialogs.shown[0].text, text);
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Stop);
    EXPECT_EQ(log.lines().front().substr(8), text);
}

TEST_F(TelemetrySaverTest, aFileThatCannotBeWrittenIsToldAndTheNextSaveStillWorks) {
    // A folder stands where the file should go.
    const fs::path target = folder / "23_001234_201303051407_Lab1.tmt";
    fs::create_directories(target / "inside");

    EXPECT_FALSE(save(runOf({0x59F4})));

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Не удалось сохранить телеметрию в файл\n" + target.string());
    EXPECT_EQ(log.lines().front().substr(8), " Телеметрия не сохранена: " + target.string());
    EXPECT_TRUE(fs::is_directory(target / "inside"));

    clock.advance(std::chrono::minutes(1));
    EXPECT_TRUE(save(runOf({0x59F4})));
}

TEST_F(TelemetrySaverTest, aMassNameNoFileCanHoldIsToldAndNothingIsWritten) {
    RunSnapshot run = runOf({0x59F4});
    run.names.mass.clear();
    catalogue.setLanguageIndex(Language::English);

    EXPECT_FALSE(save(run));

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Error");
    EXPECT_TRUE(dialogs.shown[0].text.starts_with("A mass or layer name cannot be stored"));
    EXPECT_TRUE(files().empty());
}

} // namespace
} // namespace krn
