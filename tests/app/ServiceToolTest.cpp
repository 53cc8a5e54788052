// krn-tool service, service-password and logbook: the arguments, and the commands run through
// the console's own Furnace against the simulator of this process in virtual time.
#include "JsonValue.h"
#include "SimServiceFurnace.h"
#include "ToolRun.h"
#include "app/tool/LogbookCommand.h"
#include "app/tool/ServiceRun.h"
#include "app/tool/ServiceStateText.h"
#include "app/tool/Tool.h"
#include "core/IniFile.h"
#include "link/programming/StepProgram.h"
#include "link/wire/Command.h"
#include "platform/native/SodiumPasswordHasher.h"
#include "service/ServicePassword.h"
#include "sim/ParameterBlock.h"
#include "sim/SimControl.h"
#include "support/ShortLayers.h"
#include "support/SimulatedFurnace.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeFurnace.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace krn {
namespace {

using namespace std::chrono_literals;
using test::JsonReader;
using test::JsonValue;

// ---- Arguments -------------------------------------------------------------------------------

struct UsageCase {
    std::vector<std::string> args;
    // The expected text is matched with find, so a fragment of the error is enough, such as only
    // the range part of a message.
    std::string message; // a part of what is said
};

// Each case runs the whole tool in-process through runToolCaptured, so usage is checked as a user
// would meet it.
class ServiceUsage : public ::testing::TestWithParam<UsageCase> {};

// Wrong usage is said with the usage text and exit status 2, before any port is opened.
TEST_P(ServiceUsage, isRefusedWithItsReason) {
    // runToolCaptured returns the exit status together with everything written to out and err.
    const test::ToolRun run = test::runToolCaptured(GetParam().args);
    EXPECT_EQ(run.status, tool::kExitUsage);
    // err is streamed when the check fails, so the actual message shows in the test log.
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // A usage error writes nothing to out, so a script that reads out never gets a partial result.
    EXPECT_TRUE(run.out.empty());
}

// These base arguments pass the port check, so the words that follow decide the outcome. kPort on
// its own is itself the case with no command.
const std::vector<std::string> kPort{"service", "--port", "/dev/null"};

// Appends the given words after kPort. For example, on({"fly"}) gives service --port /dev/null
// fly.
std::vector<std::string> on(std::initializer_list<std::string> words) {
    std::vector<std::string> args = kPort;
    args.insert(args.end(), words);
    return args;
}

// The cases follow the parser's checks: no port, then a port with no value, then no command, then
// bad options, commands and values. The ranges are -299 to 300 for correction, 0 to 400 for
// support temperature, and off, 91 to 95 or max for economy. The clock refuses impossible days,
// 24:00 and two-digit years. The logbook's --serial needs digits from 0 to 999999999.
INSTANTIATE_TEST_SUITE_P(
    Tool, ServiceUsage,
    ::testing::Values(
        UsageCase{{"service", "params"}, "service needs --port PATH"},
        UsageCase{{"service", "--port"}, "service: --port needs a value"},
        UsageCase{kPort, "service needs a command"},
        UsageCase{on({"--verbose", "params"}), "unknown option --verbose for service"},
        UsageCase{on({"fly"}), "unknown service command fly"},
        UsageCase{on({"params", "all"}), "service params takes no value"},
        UsageCase{on({"set", "overheat"}), "service set takes FIELD VALUE"},
        UsageCase{on({"set", "workTime", "5"}), "workTime is no office field"},
        UsageCase{on({"set", "overheat", "12a"}), "takes digits only, not 12a"},
        UsageCase{on({"set", "overheat", "-1"}), "takes digits only, not -1"},
        UsageCase{on({"correction", "301"}), "from -299 to 300, not 301"},
        UsageCase{on({"correction", "-300"}), "from -299 to 300, not -300"},
        UsageCase{on({"support-temperature", "401"}), "from 0 to 400, not 401"},
        UsageCase{on({"economy", "89"}), "service economy takes off, 91 to 95 or max"},
        UsageCase{on({"economy", "96"}), "service economy takes off, 91 to 95 or max"},
        UsageCase{on({"cooler", "half"}), "service cooler takes on or off"},
        UsageCase{on({"clock", "2026-04-31", "10:00"}), "there is no day 2026-04-31"},
        UsageCase{on({"clock", "2025-02-29", "10:00"}), "there is no day 2025-02-29"},
        UsageCase{on({"clock", "2026-03-01", "24:00"}), "takes YYYY-MM-DD HH:MM"},
        UsageCase{on({"clock", "26-03-01", "10:00"}), "takes YYYY-MM-DD HH:MM"},
        UsageCase{on({"run", "reper-test"}), "service run takes autotest"},
        UsageCase{{"service-password", "--user", "x"}, "unknown argument --user"},
        UsageCase{{"logbook"}, "logbook takes 1 file"},
        UsageCase{{"logbook", "a", "--serial", "x"},
                  "logbook: --serial takes a serial number from 0 to 999999999, not x"}));

// One accepted service command, with the action and integer value the parser should store for it.
struct ParsedCase {
    std::vector<std::string> words;
    tool::ServiceCommand::Action action;
    // The number the command carries. Words such as off, max and on are turned into numbers by the
    // parser.
    int value;
};

class ServiceParsing : public ::testing::TestWithParam<ParsedCase> {};

// Calls the parser alone, without running the tool. --port, --data-dir and --json come before the
// command words, so options ahead of the command must be taken along.
TEST_P(ServiceParsing, takesTheCommandsValue) {
    std::vector<std::string> args{"--port", "COM3", "--data-dir", "D", "--json"};
    args.insert(args.end(), GetParam().words.begin(), GetParam().words.end());
    // parseServiceCommand gives either a command or an error text. ASSERT stops the case before an
    // empty command is dereferenced.
    const tool::ServiceParse parsed = tool::parseServiceCommand(args);
    ASSERT_TRUE(parsed.command) << parsed.error;
    EXPECT_EQ(parsed.command->action, GetParam().action);
    EXPECT_EQ(parsed.command->value, GetParam().value);
    EXPECT_EQ(parsed.command->port, "COM3");
    EXPECT_EQ(parsed.command->dataDir, std::filesystem::path("D"));
    EXPECT_TRUE(parsed.command->json);
}

using Action = tool::ServiceCommand::Action;

// The ends of each range are accepted: 300 and -299 for correction, 400 for support temperature.
// Economy off is stored as 90 and max as 96, just below and just above 91 to 95. Cooler on gives
// 1, valve off gives 0, and reset-counter carries no value, so its value is 0.
INSTANTIATE_TEST_SUITE_P(
    Tool, ServiceParsing,
    ::testing::Values(ParsedCase{{"correction", "300"}, Action::Correction, 300},
                      ParsedCase{{"correction", "-299"}, Action::Correction, -299},
                      ParsedCase{{"support-temperature", "400"}, Action::SupportTemperature, 400},
                      ParsedCase{{"economy", "off"}, Action::Economy, 90},
                      ParsedCase{{"economy", "91"}, Action::Economy, 91},
                      ParsedCase{{"economy", "95"}, Action::Economy, 95},
                      ParsedCase{{"economy", "max"}, Action::Economy, 96},
                      ParsedCase{{"cooler", "on"}, Action::Cooler, 1},
                      ParsedCase{{"valve", "off"}, Action::Valve, 0},
                      ParsedCase{{"reset-counter"}, Action::ResetCounter, 0}));

// A calendar date and whether possibleDate should accept it.
struct DateCase {
    int year, month, day;
    bool possible;
};

class PossibleDate : public ::testing::TestWithParam<DateCase> {};

// Checks whether a date is valid, apart from how the clock command parses its text.
TEST_P(PossibleDate, isARealDayTheClockCanHold) {
    EXPECT_EQ(tool::possibleDate(GetParam().year, GetParam().month, GetParam().day),
              GetParam().possible);
}

// Leap years follow the Gregorian rule: 2024 and 2000 have 29 February, 2025 does not. Only years
// 2000 to 2099 pass, so 1999-12-31 and 2100-01-01 are refused. Month 13 and day 0 are out of
// range.
INSTANTIATE_TEST_SUITE_P(
    Tool, PossibleDate,
    ::testing::Values(DateCase{2026, 4, 30, true}, DateCase{2026, 4, 31, false},
                      DateCase{2024, 2, 29, true}, DateCase{2025, 2, 29, false},
                      DateCase{2000, 2, 29, true}, DateCase{2099, 12, 31, true},
                      DateCase{2100, 1, 1, false}, DateCase{1999, 12, 31, false},
                      DateCase{2026, 13, 1, false}, DateCase{2026, 1, 0, false}));

// Parses tool output as JSON. A parse failure is recorded with the text, and a default JsonValue
// is returned, so the calling test goes on and fails on its own checks instead of stopping here.
JsonValue json(const std::string& text) {
    const auto value = JsonReader::read(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(JsonValue{});
}

// ---- service-password ------------------------------------------------------------------------

class ServicePasswordTool : public ::testing::Test {
protected:
    // Runs the whole tool with input as the user's typed text. services.users.in points at a
    // string stream, so the password prompt reads from it and not from the console.
    test::ToolRun run(const std::string& input, const std::vector<std::string>& args) {
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        tool::ToolServices services;
        services.users.in = &in;
        const int status = tool::runTool(args, out, err, services);
        return {status, out.str(), err.str()};
    }
    // Checks a password against what the tool stored. It reads console_parameters.ini from the
    // temp folder and gives StoredServicePassword a verifier that calls the Sodium hasher.
    bool accepts(const std::string& password) {
        const IniFile settings(folder / "console_parameters.ini");
        const SodiumPasswordHasher hasher;
        return StoredServicePassword(
                   settings,
                   [&](const std::string& s, const std::string& e) { return hasher.verify(s, e); })
            .accepts(password);
    }

    // A fresh folder for each test, so every test starts without console_parameters.ini.
    test::TempFolder folder;
};

// The typed line ends in CR LF, yet the stored hash accepts the password without them, so the line
// ending is stripped before hashing. The INI value is an encoded argon2id hash that does not
// contain the password text, and a different password is rejected.
TEST_F(ServicePasswordTool, storesTheHashThatAcceptsOnlyThatPassword) {
    const test::ToolRun stored =
        run("Тайна #1\r\n", {"service-password", "--data-dir", folder.path().string()});

    ASSERT_EQ(stored.status, tool::kExitOk) << stored.err;
    const std::string value =
        IniFile(folder / "console_parameters.ini").readString("KRN SERVICE", "ServicePassword", "");
    EXPECT_TRUE(value.starts_with("$argon2id$")) << value;
    EXPECT_EQ(value.find("Тайна"), std::string::npos);
    EXPECT_TRUE(accepts("Тайна #1"));
    EXPECT_FALSE(accepts("gtk#wmz"));
}

TEST_F(ServicePasswordTool, anEmptyPasswordIsNotStored) {
    // An empty input stream and a bare newline both count as an empty password. Each is refused
    // with kExitCheckFailed, and the INI file is never created.
    for (const std::string input : {"", "\n"}) {
        const test::ToolRun refused =
            run(input, {"service-password", "--data-dir", folder.path().string()});
        EXPECT_EQ(refused.status, tool::kExitCheckFailed);
        EXPECT_FALSE(std::filesystem::exists(folder / "console_parameters.ini"));
    }
    // This runs after the refusal loop with a non-empty password, so the usage error comes only
    // from the missing --data-dir.
    EXPECT_EQ(run("x\n", {"service-password"}).status, tool::kExitUsage); // no folder known
}

// ---- logbook ---------------------------------------------------------------------------------

LogbookEntry entryOf(std::uint32_t serial, LogbookProcedure procedure, LogbookResult result) {
    // Three fields get fixed values, so entries built here carry known drive and reper values to
    // compare against.
    ControllerParams params;
    params.closingPulses = 1860;
    params.closingSeconds = 12;
    params.reperVoltages = {1520, 1530, 1510};
    // A fixed time, model 24 and step 4 make every formatted line predictable; the time prints as
    // 2026-03-01 10:15:00. error starts empty, and tests set it for error results.
    return {.time = {2026, 3, 1, 10, 15, 0, 0},
            .serial = serial,
            .model = 24,
            .procedure = procedure,
            .result = result,
            .step = 4,
            .error = std::nullopt,
            .params = params};
}

TEST(LogbookLine, namesOnlyTheChangedFields) {
    LogbookEntry entry =
        entryOf(123456, LogbookProcedure::DriveCalibration, LogbookResult::Completed);
    // before is a copy of the entry's params with two fields changed, so the line must name
    // exactly those two. The whole reperVoltages array is shown old -> new, then closingPulses
    // 1700 -> 1860.
    ControllerParams before = *entry.params;
    before.closingPulses = 1700;
    before.reperVoltages[1] = 1500;

    EXPECT_EQ(tool::logbookEntryLine(entry, before),
              "2026-03-01 10:15:00 #123456 model 24 drive-calibration completed step 4: "
              "reperVoltages [1520, 1500, 1510] -> [1520, 1530, 1510], closingPulses 1700 -> "
              "1860");
    // Equal params print "no change" instead of an empty list.
    EXPECT_EQ(tool::logbookEntryLine(entry, entry.params), "2026-03-01 10:15:00 #123456 model 24 "
                                                           "drive-calibration completed step 4: "
                                                           "no change");
    // With no earlier entry, the line says "first entry" and prints every field, from workTime
    // through correction.
    const std::string first = tool::logbookEntryLine(entry, std::nullopt);
    EXPECT_NE(first.find(": first entry, workTime 0, reperCount 0, "), std::string::npos) << first;
    EXPECT_TRUE(first.ends_with(", heaterCounter 0, correction 0")) << first;

    // An error entry prints its error code after the step. With params absent, the comparison is
    // replaced by "no parameters read", even though before exists.
    entry.result = LogbookResult::Error;
    entry.error = 9;
    entry.params = std::nullopt;
    EXPECT_EQ(tool::logbookEntryLine(entry, before),
              "2026-03-01 10:15:00 #123456 model 24 drive-calibration error step 4 error 9: no "
              "parameters read");
}

class LogbookTool : public ::testing::Test {
protected:
    // Writes each line followed by \n. Binary mode keeps \n unchanged on every platform.
    void write(const std::vector<std::string>& lines) {
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\n";
    }

    test::TempFolder folder;
    // Built from folder, which is declared first and so already exists when this path is formed.
    std::filesystem::path file = folder / "calibration-logbook.jsonl";
};

// Shows that each entry is compared with the previous entry of the same serial, not simply the
// line before it.
TEST_F(LogbookTool, comparesEachEntryWithItsFurnacesEntryBefore) {
    LogbookEntry first = entryOf(1, LogbookProcedure::DriveCalibration, LogbookResult::Completed);
    LogbookEntry other = entryOf(2, LogbookProcedure::Autotest, LogbookResult::Aborted);
    // Serial 2 differs from serial 1 in closingPulses, so a comparison across serials would show
    // up.
    other.params->closingPulses = 900;
    LogbookEntry written = entryOf(1, LogbookProcedure::Parameters, LogbookResult::Written);
    written.params->overheat = 200;
    write({logbookLine(first), logbookLine(other), "{\"time\": \"broken", logbookLine(written)});

    const test::ToolRun all = test::runToolCaptured({"logbook", file.string()});
    const test::ToolRun one = test::runToolCaptured({"logbook", file.string(), "--serial", "1"});

    EXPECT_EQ(all.status, tool::kExitOk);
    // Three valid entries give three output lines; the broken line gives none.
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 3);
    // The skipped line is reported on err with its line number, and the run still succeeds.
    EXPECT_NE(all.err.find(":3: not a logbook entry"), std::string::npos) << all.err;
    EXPECT_NE(all.out.find("#1 model 24 parameters written step 4: overheat 0 -> 200\n"),
              std::string::npos)
        << all.out;
    // With --serial 1 the entries of serial 2 are left out, while serial 1's comparisons stay the
    // same.
    EXPECT_EQ(one.out.find("#2 "), std::string::npos);
    EXPECT_NE(one.out.find("#1 model 24 parameters written step 4: overheat 0 -> 200\n"),
              std::string::npos);
    // A logbook file that does not exist gives kExitFile, separate from usage and check failures.
    EXPECT_EQ(test::runToolCaptured({"logbook", (folder / "none.jsonl").string()}).status,
              tool::kExitFile);
}

// ---- what service prints ----------------------------------------------------------------------

TEST(ServiceText, aProcedureEndIsOneLine) {
    // An autotest that ended with error 1 at step 4.
    LogbookEntry end = entryOf(1, LogbookProcedure::Autotest, LogbookResult::Error);
    end.error = 1;
    // Value-initialized units print as untested. Only opening (index 0) and heater (index 2) are
    // set.
    AutotestUnits units{};
    units[0] = UnitState::Passed;
    units[2] = UnitState::Testing;

    // 125 elapsed seconds print as 2:05, minutes then zero-padded seconds. The units follow in the
    // order opening, closing, heater, vacuum, cooling, and the whole text is one line ending in a
    // newline.
    EXPECT_EQ(tool::procedureText(end, 125, units),
              "autotest error step 4 error 1 after 2:05; opening passed, closing untested, heater "
              "testing, vacuum untested, cooling untested\n");
    end.procedure = LogbookProcedure::DriveCalibration;
    end.result = LogbookResult::Completed;
    end.error = std::nullopt;
    // With no units and no error, only the procedure, result, step and time are printed; 9 seconds
    // print as 0:09.
    EXPECT_EQ(tool::procedureText(end, 9, std::nullopt),
              "drive-calibration completed step 4 after 0:09\n");
    // The JSON form carries the full params, here closingPulses 1860 from entryOf.
    EXPECT_EQ(json(tool::procedureJson(end, 9, std::nullopt))["params"]["closingPulses"].number,
              1860);
}

TEST(ServiceText, theFurnaceAsLines) {
    // Only a few fields are set; the rest keep their defaults, which is why the params text starts
    // with workTime 0.
    FurnaceStatus status;
    status.serialNumber = 123456;
    status.modelCode = 24;
    status.supportTemperature = 350;
    status.economySetting = 96;
    // The clock holds a two-digit year, so 28 prints as 2028. Time parts are zero-padded: 9, 5, 7
    // become 09:05:07. 29 February is valid in 2028.
    status.clock = {.hours = 9, .minutes = 5, .seconds = 7, .day = 29, .month = 2, .year = 28};

    const std::string text = tool::serviceStateText(status);

    // Economy 96 prints as max, the same number the parser gives for "max". The lines come in a
    // fixed order and end with params as one-line JSON.
    EXPECT_TRUE(text.starts_with("serial 123456\nmodel 24\nsupport temperature 350\neconomy "
                                 "max\nclock 2028-02-29 09:05:07\nparams {\"workTime\": 0, "))
        << text;
    // The JSON state carries the clock as the same formatted string.
    EXPECT_EQ(json(tool::serviceStateJson(status))["clock"].text, "2028-02-29 09:05:07");
}

// ---- service against the simulator -------------------------------------------------------------

// A service command run by the tool's logic on the in-process simulator.
class ServiceOnSimulator : public ::testing::Test {
protected:
    // Bit 7 in the first data byte of an EconomyMode frame marks a read, not a write. sent() skips
    // such frames, so one economy write counts as 1.
    static constexpr std::uint8_t kEconomyRead = 0x80;

    // Runs a service command the way the tool does. It parses the arguments with --port, the temp
    // data dir and --json, feeds input as the typed text, and gives runService a furnace maker.
    test::ToolRun service(const std::vector<std::string>& words, const std::string& input = "") {
        std::vector<std::string> args{"--port", port, "--data-dir", folder.path().string(),
                                      "--json"};
        args.insert(args.end(), words.begin(), words.end());
        const tool::ServiceParse parsed = tool::parseServiceCommand(args);
        EXPECT_TRUE(parsed.command) << parsed.error;
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        tool::UserServices services;
        services.in = &in;
        // The maker counts each open, then builds a SimServiceFurnace around whatever controller
        // points to at that moment. A test can therefore point controller at a scripted furnace
        // before calling service.
        const auto maker = [this](const std::string& name, const tool::ToolFurnaceSetup& setup) {
            ++opened;
            return std::make_unique<test::SimServiceFurnace>(*controller, ports, name, setup,
                                                             interruptAfter);
        };
        // runService reaches a furnace only through the maker, so opened stays 0 when a command is
        // refused before connecting.
        const int status = tool::runService(*parsed.command, maker, services, out, err);
        return {status, out.str(), err.str()};
    }
    // Drives the simulator through its control text, for example "silent on", "break heater" or
    // "param coefficient2 1000".
    void trainer(const std::string& line) { sim::SimControl(simulator).execute(line); }
    // Frames of `command` written; the economy command's reads (bit 7 set) are not counted.
    int sent(Command command) const {
        // Counts every frame recorded by ports across all service() calls in a test, unless the
        // test clears ports.commands.
        return static_cast<int>(
            std::count_if(ports.commands.begin(), ports.commands.end(), [&](const LinkFrame& f) {
                const bool economyRead =
                    command == Command::EconomyMode && (f.data[0] & kEconomyRead) != 0;
                return f.command == code(command) && !economyRead;
            }));
    }
    // Reads the JSONL logbook the tool writes under Service in the data dir. A missing file gives
    // an empty list.
    std::vector<std::string> logbook() const {
        std::vector<std::string> lines;
        std::ifstream in(folder / "Service" / "calibration-logbook.jsonl");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    test::TempFolder folder;
    test::SimulatedFurnace simulated{test::unpacedSimulator()};
    sim::FurnaceSimulator& simulator = simulated.simulator;
    // The furnace that answers by default. A test that points it elsewhere must keep that furnace
    // alive through every service() call that uses it.
    test::FurnaceEnd* controller = &simulated; // what answers on the port
    // Records the frames sent; sent() counts them.
    test::FakeFurnacePorts ports;
    // The port name handed to the tool. The no-furnace test changes it to one nothing answers on.
    std::string port = "COM1";
    // Empty unless a test sets it. It is handed to every furnace made; the interrupt tests set it
    // so a running procedure is cancelled after that time.
    std::optional<std::chrono::milliseconds> interruptAfter;
    // How many furnaces the maker built, that is, how often a port was opened.
    int opened = 0;
};

TEST_F(ServiceOnSimulator, paramsPrintsTheFurnaceAsRead) {
    // params only reads from the furnace.
    const test::ToolRun run = service({"params"});

    ASSERT_EQ(run.status, tool::kExitOk) << run.err;
    const JsonValue state = json(run.out);
    // The keys come in this fixed order. The serial is the simulator identity's default, and the
    // clock is a 19-character "YYYY-MM-DD HH:MM:SS".
    EXPECT_EQ(state.keys, (std::vector<std::string>{"serial", "model", "supportTemperature",
                                                    "economy", "clock", "params"}));
    EXPECT_EQ(state["serial"].number, sim::ControllerIdentity{}.serialNumber);
    EXPECT_EQ(state["supportTemperature"].number, 400);
    EXPECT_EQ(state["clock"].text.size(), 19u);
    EXPECT_EQ(state["params"]["closingPulses"].number, 1860);
    EXPECT_EQ(state["params"]["reperVoltages"].numbers(),
              (std::vector<long long>{1520, 1530, 1510}));
    // Reading params writes nothing back to the furnace.
    EXPECT_EQ(sent(Command::WriteControllerParams), 0);
}

TEST_F(ServiceOnSimulator, noFurnaceOnThePortIsExitStatus4) {
    // A port name other than COM1 and a simulator that stays silent both end in kExitNoFurnace.
    port = "COM9";
    EXPECT_EQ(service({"params"}).status, tool::kExitNoFurnace);
    port = "COM1";
    trainer("silent on");
    EXPECT_EQ(service({"params"}).status, tool::kExitNoFurnace);
}

struct SettingCase {
    // Also used as the test name.
    const char* name;
    std::vector<std::string> words;
    // The key looked up in the printed state after the write.
    const char* key;
    // Number compares exactly; String compares only a prefix of the text.
    JsonValue::Kind kind;
    long long number;
    std::string text;
    // The command that must be sent exactly once.
    Command write;
};

class ServiceSetting : public ServiceOnSimulator,
                       public ::testing::WithParamInterface<SettingCase> {};

// Each setting is sent once, and the state printed afterwards shows the new value.
TEST_P(ServiceSetting, isWrittenAndReadBack) {
    const SettingCase& c = GetParam();
    const test::ToolRun run = service(c.words);

    ASSERT_EQ(run.status, tool::kExitOk) << run.err;
    EXPECT_EQ(sent(c.write), 1);
    const JsonValue value = json(run.out)[c.key];
    if (c.kind == JsonValue::Kind::Number) {
        EXPECT_EQ(value.number, c.number);
    } else {
        // The text is compared by prefix, so the clock's seconds, which keep running after it is
        // set, do not matter.
        EXPECT_TRUE(value.text.starts_with(c.text)) << value.text;
    }
}

// Cooler and valve do not appear in the printed state, so their cases check only the serial, which
// shows the state was read and printed after the write.
INSTANTIATE_TEST_SUITE_P(Tool, ServiceSetting,
                         ::testing::Values(SettingCase{"supportTemperature",
                                                       {"support-temperature", "350"},
                                                       "supportTemperature",
                                                       JsonValue::Kind::Number,
                                                       350,
                                                       "",
                                                       Command::WriteSupportTemperature},
                                           SettingCase{"economyOff",
                                                       {"economy", "off"},
                                                       "economy",
                                                       JsonValue::Kind::String,
                                                       0,
                                                       "off",
                                                       Command::EconomyMode},
                                           SettingCase{"economy93",
                                                       {"economy", "93"},
                                                       "economy",
                                                       JsonValue::Kind::String,
                                                       0,
                                                       "93",
                                                       Command::EconomyMode},
                                           SettingCase{"clock",
                                                       {"clock", "2028-02-29", "23:59"},
                                                       "clock",
                                                       JsonValue::Kind::String,
                                                       0,
                                                       "2028-02-29 23:59:",
                                                       Command::SetClock},
                                           SettingCase{"cooler",
                                                       {"cooler", "on"},
                                                       "serial",
                                                       JsonValue::Kind::Number,
                                                       230417,
                                                       "",
                                                       Command::SetCooler},
                                           SettingCase{"valve",
                                                       {"valve", "off"},
                                                       "serial",
                                                       JsonValue::Kind::Number,
                                                       230417,
                                                       "",
                                                       Command::SetPressValve}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ServiceOnSimulator, theCoolerIsSwitchedOnTheFurnace) {
    ASSERT_EQ(service({"cooler", "on"}).status, tool::kExitOk);
    // The write reaches the simulated hardware, not only the reply.
    EXPECT_TRUE(simulator.controller().hardware().coolerOn);
}

// The office commands: the password and the value are checked before the port is opened.
struct OfficeCase {
    const char* name;
    // Command words, checked before any port is opened.
    std::vector<std::string> words;
    // Typed at the password prompt, followed by a newline.
    std::string password;
    // 0 means success; the refused cases use 5, which the test recognizes by comparing with
    // kExitRefused.
    int status;
    // Empty for refused cases, which never read it.
    std::optional<std::uint16_t> thermocoupleOffset; // stored on the furnace afterwards
};

class OfficeCommand : public ServiceOnSimulator,
                      public ::testing::WithParamInterface<OfficeCase> {};

// The office password and value are both checked before any contact with the furnace.
TEST_P(OfficeCommand, writesOnlyWithTheRightPasswordAndValue) {
    const OfficeCase& c = GetParam();
    const test::ToolRun run = service(c.words, c.password + "\n");

    EXPECT_EQ(run.status, c.status) << run.err;
    // Read before branching, so both paths check what the simulator now holds.
    const std::uint16_t stored = simulator.parameters().u16(sim::param::kThermocoupleOffset);
    // On refusal nothing happens: no furnace is made, no frame is sent, no logbook entry is
    // written, and the offset keeps the simulator's 100.
    if (c.status == tool::kExitRefused) {
        EXPECT_EQ(opened, 0); // nothing sent: the port was never opened
        EXPECT_TRUE(ports.commands.empty());
        EXPECT_TRUE(logbook().empty());
        EXPECT_EQ(stored, 100);
        return;
    }
    // On success the offset stored on the furnace and the printed params agree with the expected,
    // possibly clamped, value.
    EXPECT_EQ(stored, c.thermocoupleOffset);
    EXPECT_EQ(json(run.out)["params"]["thermocoupleOffset"].number, *c.thermocoupleOffset);
    // The block went out as read, with the one field changed; the logbook says so.
    EXPECT_EQ(sent(Command::WriteControllerParams), 1);
    ASSERT_EQ(logbook().size(), 1u);
    const JsonValue entry = json(logbook().front());
    EXPECT_EQ(entry["procedure"].text, "parameters");
    EXPECT_EQ(entry["result"].text, "written");
    EXPECT_EQ(entry["params"]["thermocoupleOffset"].number, *c.thermocoupleOffset);
}

// 30 is the lowest accepted value, and 29 is refused before the port is opened. 250 is clamped to
// 200. 65636 also gives 200, not 65636 - 65536 = 100, so the value is not cut to 16 bits before
// clamping. A password one character short, an empty one, or the right one in capitals is refused.
INSTANTIATE_TEST_SUITE_P(
    Tool, OfficeCommand,
    ::testing::Values(
        OfficeCase{"rightPassword", {"set", "thermocoupleOffset", "150"}, "gtk#wmz", 0, 150},
        OfficeCase{"atTheLowerLimit", {"set", "thermocoupleOffset", "30"}, "gtk#wmz", 0, 30},
        OfficeCase{"aboveIsClamped", {"set", "thermocoupleOffset", "250"}, "gtk#wmz", 0, 200},
        OfficeCase{"notWrappedRound", {"set", "thermocoupleOffset", "65636"}, "gtk#wmz", 0, 200},
        OfficeCase{"wrongPassword", {"set", "thermocoupleOffset", "150"}, "gtk#wm", 5, {}},
        OfficeCase{"noPassword", {"set", "thermocoupleOffset", "150"}, "", 5, {}},
        OfficeCase{"belowTheLimit", {"set", "thermocoupleOffset", "29"}, "gtk#wmz", 5, {}},
        OfficeCase{"resetWrongPassword", {"reset-counter"}, "GTK#WMZ", 5, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// reset-counter needs the office password. Afterwards the counter is bounded: below 245000 in the
// simulator and below 100 in the printed params.
TEST_F(ServiceOnSimulator, theCounterResetWritesZero) {
    const test::ToolRun run = service({"reset-counter"}, "gtk#wmz\n");

    ASSERT_EQ(run.status, tool::kExitOk) << run.err;
    EXPECT_LT(simulator.parameters().u32(sim::param::kHeaterCounter), 245'000u);
    EXPECT_LT(json(run.out)["params"]["heaterCounter"].number, 100);
}

struct CorrectionCase {
    // The correction asked for on the command line.
    int correction;
    // Set on the simulator before the command runs.
    int coefficient2;
    int status;
    // Expected coefficient1 on the furnace after the command.
    int coefficient1; // afterwards
};

class CorrectionCommand : public ServiceOnSimulator,
                          public ::testing::WithParamInterface<CorrectionCase> {};

// coefficient2 is set first. The correction then writes coefficient1 = coefficient2 - 2 ×
// correction.
TEST_P(CorrectionCommand, setsCoefficient1FromCoefficient2) {
    const CorrectionCase& c = GetParam();
    trainer("param coefficient2 " + std::to_string(c.coefficient2));
    const test::ToolRun run = service({"correction", std::to_string(c.correction)});

    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(simulator.parameters().u16(sim::param::kCoefficient1), c.coefficient1);
    // A refused correction sends no parameter block at all.
    EXPECT_EQ(sent(Command::WriteControllerParams), c.status == tool::kExitOk ? 1 : 0);
    if (c.status == tool::kExitOk) {
        // The printed params report the correction that was asked for.
        EXPECT_EQ(json(run.out)["params"]["correction"].number, c.correction);
    }
}

// 1000 - 2×300 = 400, 1000 + 2×299 = 1598, 1000 - 2 = 998, and 1000 + 2×5 = 1010. Refused without
// a write: 500 - 600 is negative, and 65000 + 598 = 65598 exceeds 16 bits. In both, coefficient1
// keeps 1000.
INSTANTIATE_TEST_SUITE_P(
    Tool, CorrectionCommand,
    ::testing::Values(CorrectionCase{300, 1000, 0, 400}, CorrectionCase{-299, 1000, 0, 1598},
                      CorrectionCase{1, 1000, 0, 998}, CorrectionCase{-5, 1000, 0, 1010},
                      CorrectionCase{300, 500, 5, 1000}, CorrectionCase{-299, 65000, 5, 1000}));

// ---- service run -------------------------------------------------------------------------------

struct RunCase {
    const char* name;
    // The procedure word given to service run; it is also the procedure name expected in the
    // output.
    std::string procedure;
    // The command that must start the procedure exactly once.
    Command start;
};

class ProcedureRun : public ServiceOnSimulator, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ProcedureRun, completesAndPrintsItsEnd) {
    // No typed input: service run asks for no password.
    const test::ToolRun run = service({"run", GetParam().procedure});

    ASSERT_EQ(run.status, tool::kExitOk) << run.err;
    const JsonValue end = json(run.out);
    // The final JSON keys come in a fixed order; autotest adds units at the end.
    std::vector<std::string> keys{"procedure", "result",         "step",
                                  "error",     "elapsedSeconds", "params"};
    if (GetParam().procedure == "autotest")
        keys.emplace_back("units");
    EXPECT_EQ(end.keys, keys);
    EXPECT_EQ(end["procedure"].text, GetParam().procedure);
    EXPECT_EQ(end["result"].text, "completed");
    EXPECT_EQ(end["error"].kind, JsonValue::Kind::Null);
    // A positive elapsed time, since the procedure runs in the simulator's time.
    EXPECT_GT(end["elapsedSeconds"].number, 0);
    EXPECT_EQ(end["params"].kind, JsonValue::Kind::Object);
    // temperature-correction starts by sending a firing program and starting it; the other
    // procedures have their own start commands.
    EXPECT_EQ(sent(GetParam().start), 1);
    // The test firing ends as a program does, in the finish mode.
    const sim::ControllerMode mode = simulator.controller().mode();
    EXPECT_TRUE(mode == sim::ControllerMode::Support || mode == sim::ControllerMode::Finish);
    ASSERT_FALSE(logbook().empty());
    EXPECT_EQ(json(logbook().back())["result"].text, "completed");
    // Progress goes to err, with lines prefixed by the procedure name, while out holds only the
    // final JSON.
    EXPECT_NE(run.err.find(GetParam().procedure + ": "), std::string::npos) << run.err;
}

// name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Tool, ProcedureRun,
    ::testing::Values(RunCase{"autotest", "autotest", Command::StartAutotest},
                      RunCase{"drive", "drive-calibration", Command::StartDriveCalibration},
                      RunCase{"vacuum", "vacuum-calibration", Command::StartVacuumCalibration},
                      RunCase{"overheat", "overheat-adjustment", Command::StartOverheatAdjustment},
                      RunCase{"heaterFiring", "heater-firing", Command::StartHeaterFiring},
                      RunCase{"correction", "temperature-correction",
                              Command::SendFiringProgramAndStart}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ServiceOnSimulator, theAutotestReportsEveryUnitPassed) {
    // Every unit is printed, by name, in a fixed order.
    const JsonValue units = json(service({"run", "autotest"}).out)["units"];
    EXPECT_EQ(units.keys,
              (std::vector<std::string>{"opening", "closing", "heater", "vacuum", "cooling"}));
    for (const JsonValue& unit : units.values)
        EXPECT_EQ(unit.text, "passed");
}

// The heater firing counts as completed once it reaches step 10, after more than five hours of
// simulated time.
TEST_F(ServiceOnSimulator, theHeaterFiringCountsAsCompletedFromStep10) {
    const JsonValue end = json(service({"run", "heater-firing"}).out);
    EXPECT_GE(end["step"].number, 10);
    EXPECT_GT(end["elapsedSeconds"].number, 5 * 3600);
}

struct FailureCase {
    const char* name;
    // The unit the simulator is told to break.
    const char* unit;
    std::string procedure;
    // The furnace's error code expected in the final JSON.
    int error;
};

class BrokenUnitRun : public ServiceOnSimulator,
                      public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BrokenUnitRun, endsWithTheFurnacesError) {
    // The unit is broken before the procedure starts, so the furnace reports the error during the
    // run.
    trainer(std::string("break ") + GetParam().unit);
    const test::ToolRun run = service({"run", GetParam().procedure});

    // A furnace error gives kExitCheckFailed, and the final JSON is still printed.
    EXPECT_EQ(run.status, tool::kExitCheckFailed) << run.err;
    const JsonValue end = json(run.out);
    EXPECT_EQ(end["result"].text, "error");
    EXPECT_EQ(end["error"].number, GetParam().error);
}

// A broken heater ends the autotest with error 1, a broken pump ends vacuum calibration with 9,
// and a broken drive ends drive calibration with 4.
INSTANTIATE_TEST_SUITE_P(Tool, BrokenUnitRun,
                         ::testing::Values(FailureCase{"heater", "heater", "autotest", 1},
                                           FailureCase{"pump", "pump", "vacuum-calibration", 9},
                                           FailureCase{"drive", "drive", "drive-calibration", 4}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ServiceOnSimulator, anInterruptCancelsTheProcedure) {
    // 20 seconds into the overheat adjustment, the run is interrupted. The result is aborted, the
    // exit is kExitCheckFailed, and the furnace is left in Support mode.
    interruptAfter = 20s;
    const test::ToolRun run = service({"run", "overheat-adjustment"});

    EXPECT_EQ(run.status, tool::kExitCheckFailed);
    EXPECT_EQ(json(run.out)["result"].text, "aborted");
    EXPECT_EQ(simulator.controller().mode(), sim::ControllerMode::Support);
}

TEST_F(ServiceOnSimulator, anInterruptedHeaterFiringIsAborted) {
    // The heater firing is interrupted after 60 seconds and also reports aborted.
    interruptAfter = 60s;
    EXPECT_EQ(json(service({"run", "heater-firing"}).out)["result"].text, "aborted");
}

// Refusals send no start, and no stop that would end what runs.
TEST_F(ServiceOnSimulator, theVacuumCalibrationIsRefusedWhileTheChamberHoldsVacuum) {
    // Running the pump for 60 simulated seconds builds vacuum before the command is given.
    simulator.controller().switchPump(1);
    simulator.advance(std::chrono::seconds(60));
    const test::ToolRun run = service({"run", "vacuum-calibration"});

    EXPECT_EQ(run.status, tool::kExitRefused);
    // The refusal message goes to err.
    EXPECT_NE(run.err.find("Дождитесь сброса вакуума!"), std::string::npos) << run.err;
    EXPECT_EQ(sent(Command::StartVacuumCalibration), 0);
    EXPECT_EQ(sent(Command::StopMode), 0);
}

TEST_F(ServiceOnSimulator, aProcedureIsRefusedWhileAProgramRuns) {
    // A short firing program built for the simulator's model is loaded, so a program runs while
    // the service commands are given.
    const auto program =
        firingStepProgram(test::shortFiring(), sim::ControllerIdentity{}.modelCode);
    ASSERT_TRUE(simulator.controller().loadProgram(program.bytes(), true));
    const test::ToolRun run = service({"run", "autotest"});
    // A parameter write is refused in the same state, as well as a procedure run.
    const test::ToolRun write = service({"correction", "5"});

    EXPECT_EQ(run.status, tool::kExitRefused);
    EXPECT_NE(run.err.find("Идёт выполнение программы!"), std::string::npos) << run.err;
    EXPECT_EQ(write.status, tool::kExitRefused);
    EXPECT_EQ(sent(Command::StartAutotest), 0);
    EXPECT_EQ(sent(Command::WriteControllerParams), 0);
    EXPECT_EQ(sent(Command::StopMode), 0);
}

// ---- service run against a scripted furnace ---------------------------------------------------

// A furnace whose autotest reports the steps of `steps`, one per progress read, the last one
// from then on; everything else as the fake furnace answers it.
class ScriptedAutotestFurnace final : public test::FurnaceEnd {
public:
    // steps must not be empty, because the progress read takes size() - 1.
    explicit ScriptedAutotestFurnace(std::vector<std::uint8_t> steps)
        : m_steps(std::move(steps)) {}

    // Answers one frame. The autotest start and its progress reads are scripted; every other
    // command goes to the fake furnace.
    test::Bytes command(const LinkFrame& frame) override {
        if (frame.command == code(Command::StartAutotest)) {
            // The fake's mode is set to Autotest, so its later answers see the autotest running.
            m_fake.mode = code(FurnaceMode::Autotest);
            return reply(frame.command, {1});
        }
        if (frame.command == code(Command::ReadAutotestProgress)) {
            // m_read counts progress reads, and min keeps the index at the last step once reads
            // run past the list. With {1, 1, 6, 6, 7}, the fifth read and every later one report
            // 7.
            const std::uint8_t step = m_steps[std::min(m_read++, m_steps.size() - 1)];
            // The step is the last byte of the payload; the other bytes are fixed.
            return reply(frame.command, {0, 0, 25, 0, step});
        }
        // Empty bytes when the fake has no answer for the frame.
        return m_fake.answer(frame).value_or(test::Bytes{});
    }

private:
    // Builds a reply with the same command code and the payload as its data, encoded for the wire.
    // The payload must fit in frame.data.
    static test::Bytes reply(std::uint8_t command, const test::Bytes& payload) {
        LinkFrame frame;
        frame.command = command;
        frame.length = static_cast<std::uint8_t>(payload.size());
        std::copy(payload.begin(), payload.end(), frame.data.begin());
        return encodeFrame(frame);
    }

    test::FakeFurnace m_fake;
    std::vector<std::uint8_t> m_steps;
    std::size_t m_read = 0;
};

// A step the furnace skips leaves the units it would have changed as they were.
TEST_F(ServiceOnSimulator, anAutotestThatJumpsFromStep1To6ShowsOnlyWhatItReported) {
    // Reports step 1 twice, then 6 twice, then 7 on every later read, so steps 2 to 5 are never
    // reported.
    ScriptedAutotestFurnace scripted({1, 1, 6, 6, 7});
    // scripted lives until the end of the test, beyond the service() call that uses it.
    controller = &scripted;

    const test::ToolRun run = service({"run", "autotest"});

    EXPECT_EQ(run.status, tool::kExitOk) << run.err;
    // The parsed answer outlives the loop over its units.
    const JsonValue answer = json(run.out);
    std::vector<std::string> states;
    for (const JsonValue& unit : answer["units"].values)
        states.push_back(unit.text);
    // Opening stays testing, closing and heater stay untested, and vacuum and cooling are passed.
    EXPECT_EQ(states,
              (std::vector<std::string>{"testing", "untested", "untested", "passed", "passed"}));
    // The final step is the last one reported, 7.
    EXPECT_EQ(answer["step"].number, 7);
}

// A furnace that still holds vacuum: the calibration is refused and nothing is started.
TEST_F(ServiceOnSimulator, aScriptedFurnaceHoldingVacuumRefusesTheVacuumCalibration) {
    // A vacuum of 3 counts as still held, so the run is refused with no start and no stop. 2 lets
    // the calibration start once.
    for (const std::uint8_t vacuum : {std::uint8_t{3}, std::uint8_t{2}}) {
        // A fresh fake for each pass, with the commands cleared, so sent() counts only that pass.
        test::FakeFurnace fake;
        fake.vacuum = vacuum;
        controller = &fake;
        ports.commands.clear();

        const int status = service({"run", "vacuum-calibration"}).status;

        // The vacuum value is streamed on failure, so the failing pass can be told apart.
        EXPECT_EQ(sent(Command::StartVacuumCalibration), vacuum >= 3 ? 0 : 1) << int{vacuum};
        if (vacuum >= 3) {
            EXPECT_EQ(status, tool::kExitRefused);
            EXPECT_EQ(sent(Command::StopMode), 0);
        }
    }
}

} // namespace
} // namespace krn
