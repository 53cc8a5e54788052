/*
 * Checks parseSimOptions and simUsage together. Each flag must set its field in SimRunOptions or
 * its SimulatorConfig, a bad argument must give no options and an error that names the flag, and
 * the help text must list the same bounds the parser enforces. help and version are reported as
 * flags on ParsedOptions, and version comes with no options.
 */
#include "sim/SimOptions.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace krn::sim {
namespace {

// Takes the list by value so each test can pass a braced list of literals.
ParsedOptions parse(std::vector<std::string_view> args) {
    return parseSimOptions(args);
}

TEST(SimOptions, defaultsAreAModel23FurnaceInRealTime) {
    const ParsedOptions parsed = parse({});
    ASSERT_TRUE(parsed.options);
    const SimRunOptions& o = *parsed.options;
    EXPECT_EQ(o.config.identity.modelCode, 23);
    // With no arguments, the identity defaults to model code 23 and serial number 230417, and the
    // clock counts as not given.
    EXPECT_EQ(o.config.identity.serialNumber, 230417u);
    EXPECT_EQ(o.speed, 1.0);
    EXPECT_TRUE(o.config.timing.paced);
    EXPECT_FALSE(o.linkPath);
    EXPECT_TRUE(o.control);
    EXPECT_FALSE(o.clockGiven);
    // endHold and standbyDelay both default to five seconds.
    EXPECT_EQ(o.config.endHold, std::chrono::seconds(5));
    EXPECT_EQ(o.config.standbyDelay, std::chrono::seconds(5));
}

TEST(SimOptions, identityTimingAndFaultsAreTaken) {
    const ParsedOptions parsed = parse({"--model",
                                        "24",
                                        "--firmware",
                                        "3.07",
                                        "--build-date",
                                        "28.2.25",
                                        "--serial",
                                        "654321",
                                        "--speed",
                                        "60",
                                        "--unpaced",
                                        "--seed",
                                        "99",
                                        "--drop",
                                        "0.25",
                                        "--corrupt",
                                        "0.1",
                                        "--delay",
                                        "900",
                                        "--silent",
                                        "--error",
                                        "12",
                                        "--link",
                                        "/tmp/krn-port",
                                        "--clock",
                                        "2025-06-01T08:30:00",
                                        "--ambient",
                                        "25",
                                        "--support-temperature",
                                        "350",
                                        "--unplug-after",
                                        "30",
                                        "--unplug-for",
                                        "5",
                                        "--no-control",
                                        "--verbose",
                                        "--parent-pid",
                                        "4242",
                                        "--end-hold",
                                        "0",
                                        "--standby-delay",
                                        "90"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const SimRunOptions& o = *parsed.options;
    const ControllerIdentity& id = o.config.identity;
    EXPECT_EQ(id.modelCode, 24);
    // "3.07" splits at the dot into major 3 and minor 7, so a leading zero in the minor part is
    // accepted.
    EXPECT_EQ(id.firmwareMajor, 3);
    EXPECT_EQ(id.firmwareMinor, 7);
    // The build date is day.month.two-digit-year, so "28.2.25" gives day 28, month 2 and year 25.
    EXPECT_EQ(id.buildDay, 28);
    EXPECT_EQ(id.buildMonth, 2);
    EXPECT_EQ(id.buildYear, 25);
    EXPECT_EQ(id.serialNumber, 654321u);
    EXPECT_EQ(o.speed, 60.0);
    EXPECT_FALSE(o.config.timing.paced);
    EXPECT_EQ(o.config.seed, 99u);
    EXPECT_EQ(o.config.faults.dropShare, 0.25);
    EXPECT_EQ(o.config.faults.corruptShare, 0.1);
    EXPECT_EQ(o.config.faults.replyDelay, std::chrono::milliseconds(900));
    EXPECT_TRUE(o.config.faults.silent);
    EXPECT_EQ(o.startError, 12);
    EXPECT_EQ(o.linkPath, "/tmp/krn-port");
    EXPECT_TRUE(o.clockGiven);
    // The clock is read from an ISO-style date and time with a T between them. Its month and
    // minute are spot-checked.
    EXPECT_EQ(o.config.clockStart.month, 6);
    EXPECT_EQ(o.config.clockStart.minute, 30);
    EXPECT_EQ(o.config.thermal.ambient, 25.0);
    // Setting the ambient also sets the starting temperature, so the furnace starts at room
    // temperature.
    EXPECT_EQ(o.config.thermal.initialTemperature, 25.0); // starts at room temperature
    EXPECT_EQ(o.config.supportTemperature, 350);
    EXPECT_EQ(o.unplugAfterSeconds, 30.0);
    EXPECT_EQ(o.unplugForSeconds, 5.0);
    EXPECT_FALSE(o.control);
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.parentPid, 4242);
    // An end hold of 0 is taken as zero duration rather than being refused.
    EXPECT_EQ(o.config.endHold, SimDuration{0});
    EXPECT_EQ(o.config.standbyDelay, std::chrono::seconds(90));
}

struct BadCase {
    std::vector<std::string_view> args;
    std::string_view errorStart;
};

TEST(SimOptions, badArgumentsAreNamedInTheError) {
    const std::vector<BadCase> cases{
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--model"}, "--model needs a value"},
        {{"--model", "0"}, "bad value for --model"},
        {{"--serial", "1000000"}, "bad value for --serial"},
        {{"--speed", "0"}, "bad value for --speed"},
        {{"--drop", "1.5"}, "bad value for --drop"},
        {{"--firmware", "2"}, "bad value for --firmware"},
        {{"--firmware", "2.1.3"}, "bad value for --firmware"},
        {{"--build-date", "31.13.24"}, "bad value for --build-date"},
        {{"--clock", "2025-06-01 08:30:00"}, "bad value for --clock"},
        {{"--support-temperature", "401"}, "bad value for --support-temperature"},
        {{"--delay", "10ms"}, "bad value for --delay"},
        {{"--parent-pid", "0"}, "bad value for --parent-pid"},
        {{"--unpaced", "x"}, "unknown option x"},
    };
    // Only the start of each error is checked, so any text after the flag's name may vary.
    for (const BadCase& c : cases) {
        const ParsedOptions parsed = parse(c.args);
        EXPECT_FALSE(parsed.options) << c.errorStart;
        EXPECT_TRUE(parsed.error.starts_with(c.errorStart)) << parsed.error;
    }
}

TEST(SimOptions, helpAndVersionAreRecognised) {
    EXPECT_TRUE(parse({"--help"}).help);
    // -h counts as help even after valid options have been given.
    EXPECT_TRUE(parse({"--model", "23", "-h"}).help);
    EXPECT_TRUE(parse({"--version"}).version);
    // --version sets the version flag but yields no options to run with.
    EXPECT_FALSE(parse({"--version"}).options);
}

// The help shows the bounds the parser holds the values to: a value at a bound shown is taken,
// one just past it is not.
TEST(SimOptions, helpShowsTheRangeEachValueIsCheckedAgainst) {
    struct RangeCase {
        std::string_view option;
        std::string_view shown;
        std::string_view inside;
        std::string_view outside;
    };
    const RangeCase cases[] = {
        {"--model", "model code, 1..255 (default 23)", "255", "256"},
        {"--serial", "serial number, 0..999999 (default 230417)", "999999", "1000000"},
        {"--speed", "per real second, 0.01..1000 (default 1)", "0.01", "0.009"},
        {"--drop", "share of replies lost, 0..1", "1", "1.01"},
        {"--delay", "delay before every reply, 0..60000", "60000", "60001"},
        {"--ambient", "room temperature, -20..60 (default 22)", "-20", "-21"},
        {"--support-temperature", "idle temperature, 0..400 (default 400)", "400", "401"},
        {"--error", "error number N, 0..255 (the numbers follow)", "255", "256"},
        {"--unplug-for", "more seconds, 0.1..1000000", "0.1", "0.09"},
        {"--end-hold", "before finish, 0..60 (default 5; 0: at once)", "60", "60.5"},
        {"--standby-delay", "an armed stand-by, 0..600 (default 5)", "600", "600.5"},
    };
    const std::string usage = simUsage();
    for (const RangeCase& c : cases) {
        // Each option's help line starts with a newline and two spaces, so a match cannot hit an
        // option whose name merely contains another's.
        const std::size_t start = usage.find("\n  " + std::string(c.option) + " ");
        ASSERT_NE(start, std::string::npos) << c.option;
        const std::size_t end = usage.find('\n', start + 1);
        // The line must end with the bounds text, and the values on either side of a bound show
        // that the parser enforces the same limit. For example, --speed takes 0.01 but not 0.009.
        EXPECT_TRUE(usage.substr(start, end - start).ends_with(c.shown)) << c.option;
        EXPECT_TRUE(parse({c.option, c.inside}).options) << c.option;
        EXPECT_FALSE(parse({c.option, c.outside}).options) << c.option;
    }
}

TEST(SimOptions, helpListsTheErrorNumbersWithTheConsolesTexts) {
    const std::string usage = simUsage();
    // Each entry is formatted as number, two spaces, text. For 18 only the number is checked, and
    // 19..255 share a single line.
    for (const char* line :
         {"\n  0  Triac Defective!\n", "\n  4  Drive Defective!\n", "\n  12  Overheating!\n",
          "\n  13  Error!\n", "\n  18  ", "\n  19..255  Error!\n"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    // The error numbers are listed plainly, never in a #N form.
    EXPECT_EQ(usage.find("#4"), std::string::npos);
}

} // namespace
} // namespace krn::sim
