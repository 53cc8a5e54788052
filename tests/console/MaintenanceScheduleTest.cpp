/*
 * Tests the schedule that starts the updater program at set seconds after it is made. Each test
 * ticks the schedule once per simulated second against a fake shell and records each launch with
 * its second and parameters. The fixture writes an updater file into a temporary folder and fills
 * in a furnace status. The schedule reads the window id, the language and the furnace through
 * lambdas, so a test may change them after construction. The tests cover the four launches and
 * their parameters, the autoupdate switch, how recorded versions are split and cut, a missing or
 * failing updater, and a delivered updater replacing the old one at second 90.
 */
#include "console/MaintenanceSchedule.h"

#include "support/TempFolder.h"
#include "support/fakes/FakeShell.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace krn {
namespace {

using Parameters = std::vector<std::string>;

// One launch of the updater: the second of the schedule it came in, and its parameters.
struct Launch {
    // The tick count, counted from 1, during which the launch appeared, because launchesUpTo
    // increments m_seconds before it calls tick.
    unsigned second;
    Parameters parameters;
    // The defaulted equality lets EXPECT_EQ compare whole launch lists in one assertion.
    bool operator==(const Launch&) const = default;
};

// gtest finds this overload by argument-dependent lookup and uses it in failure messages; for
// example {20, {"4711", "2_0"}} prints as 20: '4711' '2_0'.
void PrintTo(const Launch& launch, std::ostream* out) {
    *out << launch.second << ":";
    for (const std::string& parameter : launch.parameters)
        *out << " '" << parameter << "'";
}

// Reduces launches to their seconds, for tests that check only when launches happen and not what
// they carry.
std::vector<unsigned> secondsOf(const std::vector<Launch>& launches) {
    std::vector<unsigned> seconds;
    for (const Launch& launch : launches)
        seconds.push_back(launch.second);
    return seconds;
}

class MaintenanceScheduleTest : public ::testing::Test {
protected:
    // The updater file must exist before any schedule ticks. Firmware 3.5 and model 21 are what
    // the 210-second launch reports as "3_05" and "21".
    MaintenanceScheduleTest() {
        installUpdater();
        m_furnace.identified = true;
        m_furnace.firmwareMajor = 3;
        m_furnace.firmwareMinor = 5;
        m_furnace.modelCode = 21;
    }

    // The known contents "updater" let the replacement test tell the old file from a delivered one
    // by its bytes. The temporary stream closes at the end of the statement, so the file is
    // complete before any tick.
    void installUpdater() { std::ofstream(m_updater, std::ios::binary) << "updater"; }

    // Resets the tick counter so every new schedule counts its launches from second 1. The lambdas
    // capture this, so m_language or m_furnace set before ticking are what the schedule sees.
    MaintenanceSchedule schedule(std::string_view autoupdate = "1") {
        m_seconds = 0;
        return MaintenanceSchedule({.shell = m_shell,
                                    .consoleParameters = m_consoleParameters,
                                    .updater = m_updater,
                                    .updatesFolder = m_folder.path() / "Updates" / "Updater",
                                    .welcomeWindowId = [] { return std::string("4711"); },
                                    .language = [this] { return m_language; },
                                    .furnace = [this]() -> const FurnaceStatus& {
                                        return m_furnace;
                                    }},
                                   autoupdate);
    }

    // Ticks the schedule on up to `second` and lists the launches with the second of each.
    std::vector<Launch> launchesUpTo(MaintenanceSchedule& maintenance, unsigned second) {
        std::vector<Launch> launches;
        // The counter is not reset between calls, so a call up to 200 followed by one up to 300
        // ticks seconds 1 to 200 and then 201 to 300.
        while (m_seconds < second) {
            ++m_seconds;
            // The shell's launch count is taken before the tick, so only the launches made by this
            // tick are tagged with m_seconds.
            const std::size_t before = m_shell.launched.size();
            maintenance.tick();
            for (std::size_t i = before; i < m_shell.launched.size(); ++i) {
                EXPECT_EQ(m_shell.launched[i].program, m_updater);
                launches.push_back({m_seconds, m_shell.launched[i].parameters});
            }
        }
        return launches;
    }

    test::TempFolder m_folder{"krn_maintenance_"};
    std::filesystem::path m_updater = m_folder.path() / "updater";
    IniFile m_consoleParameters{m_folder.path() / "console_parameters.ini"};
    test::FakeShell m_shell;
    FurnaceStatus m_furnace;
    Language m_language = Language::English;
    unsigned m_seconds = 0; // ticks given to the schedule made last
};

TEST_F(MaintenanceScheduleTest, theUpdaterIsStartedAtItsFourSecondsWithTheirParameters) {
    m_consoleParameters.writeString("KRN UPDATER", "Version", "2_0");
    m_consoleParameters.writeString("KRN SELFPROG", "Version", "7_3");
    MaintenanceSchedule maintenance = schedule();

    // Every launch starts with the welcome window id "4711". The 20 s launch carries the KRN
    // UPDATER version and the 270 s launch the KRN SELFPROG version. The 210 s launch carries
    // firmware "3_05" and model "21". The fifth parameter differs per launch: 0, 1, 2, 4.
    const std::vector<Launch> expected = {
        {20, {"4711", "2_0", "1", "1", "0"}},
        {150, {"4711", "1_1_6_2012_11_2", "1", "1", "1"}},
        {210, {"4711", "3_05", "1", "1", "2", "21"}},
        {270, {"4711", "7_3", "1", "1", "4"}},
    };
    // Ticking on to 1000 shows that nothing follows the 270 s launch, and the schedule reports
    // itself finished.
    EXPECT_EQ(launchesUpTo(maintenance, 1000), expected);
    EXPECT_FALSE(maintenance.running());
}

TEST_F(MaintenanceScheduleTest, anUnidentifiedFurnaceIsNotAskedAbout) {
    m_furnace.identified = false;
    MaintenanceSchedule maintenance = schedule();

    // Without identification only the 210 s launch, the one with the firmware and model, is left
    // out; the other seconds are unchanged.
    EXPECT_EQ(secondsOf(launchesUpTo(maintenance, 300)), (std::vector<unsigned>{20, 150, 270}));
}

// Minor 40 stays "40" where minor 5 became "05". Russian puts "0" in the third parameter where
// English puts "1".
TEST_F(MaintenanceScheduleTest, firmwareMinorHasTwoDigitsAndTheLanguageItsNumber) {
    m_furnace.firmwareMajor = 12;
    m_furnace.firmwareMinor = 40;
    m_furnace.modelCode = 7;
    m_language = Language::Russian;
    MaintenanceSchedule maintenance = schedule();

    const std::vector<Launch> launches = launchesUpTo(maintenance, 210);
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_EQ(launches[2], (Launch{210, {"4711", "12_40", "0", "1", "2", "7"}}));
}

TEST_F(MaintenanceScheduleTest, recordedVersionsAreSentAsTheyWouldBeOnOneCommandLine) {
    struct Case {
        std::string what;
        std::optional<std::string> recorded;
        Parameters sent; // the parameters at 20 s and 270 s between the id and the language
    };
    const std::vector<Case> cases = {
        {"nothing recorded", std::nullopt, {"0"}},
        {"blanks divide parameters", "2_0  beta 1", {"2_0", "beta", "1"}},
        {"an empty version is no parameter", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleting the ini file stops a version written for one case from being read in a later
        // case that records nothing.
        std::filesystem::remove(m_consoleParameters.path());
        // Both sections get the same value, so the first launch (20 s) and the last (270 s) must
        // show the same split.
        for (const std::string_view section : {"KRN UPDATER", "KRN SELFPROG"}) {
            if (c.recorded)
                m_consoleParameters.writeString(section, "Version", *c.recorded);
        }
        MaintenanceSchedule maintenance = schedule();

        const std::vector<Launch> launches = launchesUpTo(maintenance, 300);
        ASSERT_EQ(launches.size(), 4u);
        for (const Launch& launch : {launches.front(), launches.back()}) {
            const Parameters& parameters = launch.parameters;
            // The four fixed parameters are the id before the version and three after it. For
            // example "2_0  beta 1" gives {"4711","2_0","beta","1","1","1","0"}: 7 = 3 + 4, and
            // the double blank yields no empty parameter.
            ASSERT_EQ(parameters.size(), c.sent.size() + 4);
            EXPECT_EQ(Parameters(parameters.begin() + 1, parameters.end() - 3), c.sent);
        }
    }
}

// The two sections are cut to different lengths: 120 characters become 100 for the updater, 40
// become 30 for the self-programming version.
TEST_F(MaintenanceScheduleTest, longRecordedVersionsAreCut) {
    m_consoleParameters.writeString("KRN UPDATER", "Version", std::string(120, 'u'));
    m_consoleParameters.writeString("KRN SELFPROG", "Version", std::string(40, 's'));
    MaintenanceSchedule maintenance = schedule();

    const std::vector<Launch> launches = launchesUpTo(maintenance, 300);
    ASSERT_EQ(launches.size(), 4u);
    EXPECT_EQ(launches.front().parameters[1], std::string(100, 'u'));
    EXPECT_EQ(launches.back().parameters[1], std::string(30, 's'));
}

TEST_F(MaintenanceScheduleTest, onlyTheSettingOneSwitchesTheScheduleOn) {
    // Each setting gets a fresh schedule. A leading blank, a doubled digit, an empty string or a
    // word all leave it off from the start, with no launch at all.
    for (const std::string_view setting : {"0", "", " 1", "11", "true"}) {
        SCOPED_TRACE(setting);
        MaintenanceSchedule maintenance = schedule(setting);
        EXPECT_FALSE(maintenance.running());
        EXPECT_TRUE(launchesUpTo(maintenance, 300).empty());
    }
}

TEST_F(MaintenanceScheduleTest, aMissingUpdaterIsNotStartedAndTheScheduleStillEnds) {
    std::filesystem::remove(m_updater);
    MaintenanceSchedule maintenance = schedule();

    // No file means no shell call at 20 s or 150 s. The seconds keep counting, so the next call
    // ticks 201 to 300.
    EXPECT_TRUE(launchesUpTo(maintenance, 200).empty());
    installUpdater(); // an updater that turns up later is started at the next launch
    // The missed launches are not made up: once the file exists, only the launches still due, at
    // 210 and 270, go out.
    EXPECT_EQ(secondsOf(launchesUpTo(maintenance, 300)), (std::vector<unsigned>{210, 270}));
}

TEST_F(MaintenanceScheduleTest, aFailedLaunchDoesNotStopTheSchedule) {
    // The fake shell now reports each launch as failed, yet it still records it, so every
    // scheduled second is still listed.
    m_shell.opens = false;
    MaintenanceSchedule maintenance = schedule();

    EXPECT_EQ(secondsOf(launchesUpTo(maintenance, 300)),
              (std::vector<unsigned>{20, 150, 210, 270}));
}

TEST_F(MaintenanceScheduleTest, aDeliveredUpdaterReplacesTheOldOneAtNinetySeconds) {
    m_consoleParameters.writeString("KRN UPDATER", "Version", "2_0");
    const std::filesystem::path deliveries = m_folder.path() / "Updates" / "Updater";
    std::filesystem::create_directories(deliveries);
    // A delivery sits in Updates/Updater, with the version in brackets in its file name.
    std::ofstream(deliveries / "updater[2_1]", std::ios::binary) << "new updater";
    MaintenanceSchedule maintenance = schedule();

    // After 89 ticks the old file is still in place.
    launchesUpTo(maintenance, 89);
    EXPECT_EQ(test::bytesOf(m_updater), "updater");
    // The ninetieth tick, called directly, is the one that copies the delivery over the updater.
    maintenance.tick();
    EXPECT_EQ(test::bytesOf(m_updater), "new updater");
}

} // namespace
} // namespace krn
