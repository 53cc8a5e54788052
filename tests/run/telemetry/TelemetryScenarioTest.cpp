#include "run/telemetry/TelemetrySaver.h"
#include "sim/SimControl.h"
#include "support/FurnaceSimRig.h"
#include "support/ShortLayers.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace krn {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

sim::SimulatorConfig simulatorOf(std::uint8_t modelCode, sim::SimDuration endHold) {
    sim::SimulatorConfig config = test::unpacedSimulator(modelCode);
    config.endHold = endHold;
    return config;
}

int zoneOf(std::uint16_t sample) {
    return sample >> 11;
}

// The real furnace and the simulator in virtual time, the run's saves written by the real saver
// into a Telemetry folder, as the console composes them.
class TelemetryScenarioTest : public ::testing::Test {
protected:
    explicit TelemetryScenarioTest(std::uint8_t modelCode = 23,
                                   sim::SimDuration endHold = sim::SimulatorConfig{}.endHold)
        : rig(simulatorOf(modelCode, endHold)) {}

    void SetUp() override {
        rig.dialogs.rule = test::BoxRule::Yes;
        rig.console.whileSaving = [this] {
            const FurnaceStatus& status = rig.furnace.status();
            saver.SaveTelemetry(rig.console.saved.back(),
                                {status.modelCode, status.serialNumber, "Lab1"});
        };
        rig.startUp();
        ASSERT_TRUE(rig.furnace.link().isOpen());
        rig.secondTimer.onTimeout = [this] {
            if (run.recording && rig.furnace.status().paused == 0)
                ++recordedSeconds;
            rig.furnace.Timer1secTimer();
        };
        rig.secondTimer.start(SecondCycle::kInterval);
    }

    void start(const ProgParam& layer) {
        rig.currentLayer = layer;
        rig.furnace.starter().sbStartPrgClick();
        ASSERT_TRUE(programRuns(run));
    }
    void runToTheEnd() {
        for (int second = 0; second < 3600 && programRuns(run); ++second)
            rig.runFor(seconds(1));
        ASSERT_FALSE(programRuns(run));
    }
    void runUntilZone(std::uint8_t zone) {
        for (int second = 0; second < 3600 && run.shownZone != zone; ++second)
            rig.runFor(seconds(1));
        ASSERT_EQ(run.shownZone, zone);
    }

    std::vector<fs::path> files() const {
        std::vector<fs::path> found;
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                found.push_back(entry.path());
        return found;
    }
    // The one file written, read back; a failed test when there is not exactly one.
    ProgramFileContent theFile() const {
        const std::vector<fs::path> written = files();
        EXPECT_EQ(written.size(), 1u);
        if (written.size() != 1)
            return {};
        EXPECT_TRUE(written[0].filename().string().starts_with(
            std::to_string(rig.furnace.status().modelCode) + "_230417_"));
        EXPECT_TRUE(written[0].filename().string().ends_with("_Lab1.tmt"));
        return readProgramFile(written[0]).content;
    }

    test::FurnaceSimRig rig;
    RunState& run = rig.furnace.run();
    test::TempFolder root;
    fs::path folder = root / "Telemetry";
    TelemetrySaver saver{{folder, rig.clock, rig.dialogs, rig.log, rig.catalogue}};
    int recordedSeconds = 0;
};

TEST_F(TelemetryScenarioTest, aFiringLeavesOneFileThatReadsBackAsTheRun) {
    start(test::shortFiring());
    runToTheEnd();
    // The furnace shows its finish a while longer.
    rig.runFor(seconds(30));

    const ProgramFileContent file = theFile();
    ASSERT_TRUE(file.telemetry.has_value());
    EXPECT_EQ(*file.telemetry, run.samples.values());
    ASSERT_FALSE(file.telemetry->empty());
    EXPECT_EQ(zoneOf(file.telemetry->front()), 3);
    EXPECT_EQ(file.delta, run.zoneDelta);
    ASSERT_EQ(file.masses.size(), 1u);
    EXPECT_EQ(file.masses[0].name, "Mass");
    ASSERT_EQ(file.masses[0].layers.size(), 1u);
    EXPECT_EQ(file.masses[0].layers[0].name, "Layer");
    EXPECT_EQ(file.masses[0].layers[0].params.values, test::shortFiring().values);
}

TEST_F(TelemetryScenarioTest, aPausedFurnaceAddsNoSampleToTheFile) {
    start(test::shortFiring());
    runUntilZone(6);
    sim::SimControl(rig.simulator).execute("panel-pause");
    rig.runFor(seconds(60));
    ASSERT_NE(rig.furnace.status().paused, 0);
    sim::SimControl(rig.simulator).execute("panel-pause");
    runToTheEnd();

    const ProgramFileContent file = theFile();
    ASSERT_TRUE(file.telemetry.has_value());
    EXPECT_EQ(static_cast<int>(file.telemetry->size()), recordedSeconds);
}

TEST_F(TelemetryScenarioTest, anAbortWritesNoFileAndSaveTmtThenWritesWhatWasRecorded) {
    start(test::shortFiring());
    runUntilZone(9);
    rig.furnace.starter().sbStopPrgClick();
    rig.runFor(seconds(5));
    ASSERT_FALSE(programRuns(run));
    EXPECT_TRUE(files().empty());

    // Another layer is selected meanwhile: the curve keeps its own.
    rig.console.names = {"Other", "Pressing"};
    rig.currentLayer = test::shortPressing();
    rig.furnace.mmSaveTmtClick();

    const ProgramFileContent file = theFile();
    ASSERT_TRUE(file.telemetry.has_value());
    EXPECT_EQ(*file.telemetry, run.samples.values());
    EXPECT_GT(file.telemetry->size(), 0u);
    ASSERT_EQ(file.masses.size(), 1u);
    EXPECT_EQ(file.masses[0].name, "Mass");
    EXPECT_EQ(file.masses[0].layers[0].params.values, test::shortFiring().values);
}

TEST_F(TelemetryScenarioTest, saveTmtWithNothingRecordedWritesTheSelectedLayerAlone) {
    rig.currentLayer = test::shortFiring();
    rig.furnace.mmSaveTmtClick();

    const ProgramFileContent file = theFile();
    ASSERT_TRUE(file.telemetry.has_value());
    EXPECT_TRUE(file.telemetry->empty());
    EXPECT_EQ(file.delta, RunSnapshot{}.zoneDelta);
    EXPECT_EQ(file.masses[0].layers[0].params.values, test::shortFiring().values);
}

// A furnace with a press.
class PressingTelemetryTest : public TelemetryScenarioTest {
protected:
    PressingTelemetryTest()
        : TelemetryScenarioTest(24) {}
};

TEST_F(PressingTelemetryTest, aPressingLeavesOneFileFromItsHeatingOn) {
    start(test::shortPressing());
    runToTheEnd();

    const ProgramFileContent file = theFile();
    ASSERT_TRUE(file.telemetry.has_value());
    ASSERT_FALSE(file.telemetry->empty());
    EXPECT_EQ(zoneOf(file.telemetry->front()), 7);
    EXPECT_EQ(*file.telemetry, run.samples.values());
    EXPECT_TRUE(file.masses[0].layers[0].params.isPressing());
}

// A furnace that goes to its finish as soon as the last step ends: the console sees the finish
// before it ever sees the last zone.
class NoEndHoldTelemetryTest : public TelemetryScenarioTest {
protected:
    NoEndHoldTelemetryTest()
        : TelemetryScenarioTest(23, sim::SimDuration{0}) {}
};

TEST_F(NoEndHoldTelemetryTest, aFiringStillLeavesOneFile) {
    start(test::shortFiring());
    runToTheEnd();
    rig.runFor(seconds(30));

    const ProgramFileContent file = theFile();
    ASSERT_TRUE(file.telemetry.has_value());
    EXPECT_EQ(*file.telemetry, run.samples.values());
    EXPECT_EQ(zoneOf(file.telemetry->front()), 3);
}

} // namespace
} // namespace krn
