/*
 * Turns the words after "service" into a ServiceCommand: an action plus the one value it needs,
 * for a furnace reached through --port. parseServiceCommand pulls out the options wherever they
 * stand and gathers the remaining words in order. parseWords then picks the action from the first
 * word and hands the rest to the parser for that action. Each parser stores its result in the
 * command and returns an empty text on success, or the message to show. possibleDate and
 * economyWord sit outside the anonymous namespace, one checking a clock date and the other naming
 * an economy setting.
 */
#include "app/tool/ServiceCommand.h"

#include "app/tool/ValueOptions.h"
#include "app/tool/WholeNumber.h"
#include "core/DataFolders.h"

#include <array>
#include <charconv>
#include <string_view>

namespace krn::tool {

namespace {

using Args = std::span<const std::string>;
using Action = ServiceCommand::Action;

// The economy setting runs from 90 (off) to 96 (max), with 91 to 95 as the steps between. Both
// parseEconomy and economyWord rely on these bounds.
constexpr int kEconomyOff = 90;
constexpr int kEconomyMax = 96;
constexpr int kMaxSupportTemperature = 400;
// Corrections may be negative, hence signedNumber rather than an unsigned parse.
constexpr int kMinCorrection = -299;
constexpr int kMaxCorrection = 300;

// An empty port name is refused.
bool readPort(std::string_view value, ServiceCommand& command) {
    command.port = std::string(value);
    return !value.empty();
}

bool readDataDir(std::string_view value, ServiceCommand& command) {
    command.dataDir = pathFromUtf8(value);
    return !value.empty();
}

constexpr std::array<ValueOption<ServiceCommand>, 2> kValueOptions{{
    {"--port", "a port name or path", readPort},
    {"--data-dir", "a folder", readDataDir},
}};

// The office fields by the logbook's names, in the window's order.
constexpr std::array<std::string_view, 9> kOfficeKeys{
    "thermocoupleOffset", "vacuumOffset",  "coefficient1",      "coefficient2", "closingPulses",
    "openingPulses",      "ambientOffset", "vacuumCoefficient", "overheat"};

// The whole text must be digits with an optional leading '-', within low to high inclusive. "+5"
// and " 5" fail.
std::optional<int> signedNumber(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

std::string numberRule(std::string_view word, int low, int high) {
    return std::string(word) + " takes a whole number from " + std::to_string(low) + " to " +
           std::to_string(high);
}

// words is the full word list: words[0] is "set", words[1] the field and words[2] the value.
std::string parseSet(Args words, ServiceCommand& command) {
    if (words.size() != 3)
        return "service set takes FIELD VALUE";
    for (std::size_t i = 0; i < kOfficeKeys.size(); ++i) {
        if (kOfficeKeys[i] != words[1])
            continue;
        // The field is the key's index in kOfficeKeys, so "closingPulses" gives 4.
        command.field = i;
        command.text = words[2];
        // What the window's edit would not let through: its filter passes digits only.
        if (words[2].find_first_not_of("0123456789") != std::string::npos)
            return "service set " + words[1] + " takes digits only, not " + words[2];
        return {};
    }
    // An unknown field gets the list of all keys, in table order.
    std::string known;
    for (std::string_view key : kOfficeKeys)
        known += (known.empty() ? "" : ", ") + std::string(key);
    return "service set: " + words[1] + " is no office field (" + known + ")";
}

std::string parseClock(Args words, ServiceCommand& command) {
    if (words.size() != 3)
        return "service clock takes YYYY-MM-DD HH:MM";
    const auto date = wholeNumbers(words[1], '-', 3, 0, 9999);
    const auto time = wholeNumbers(words[2], ':', 2, 0, 59);
    // The exact lengths force zero padding: the date must be ten characters and the time five, so
    // "09:05" passes and "9:05" does not. Hours above 23 are refused; minutes are capped at 59 by
    // the range passed to wholeNumbers.
    if (!date || !time || words[1].size() != 10 || words[2].size() != 5 || (*time)[0] > 23)
        return "service clock takes YYYY-MM-DD HH:MM, not " + words[1] + " " + words[2];
    LocalDateTime& t = command.clock;
    // Seconds and the last field are set to 0.
    t = {static_cast<int>((*date)[0]),
         static_cast<int>((*date)[1]),
         static_cast<int>((*date)[2]),
         static_cast<int>((*time)[0]),
         static_cast<int>((*time)[1]),
         0,
         0};
    // The day of the month is checked only here, after the form, so a well-formed text such as the
    // 30th of February gets its own message.
    if (!possibleDate(t.year, t.month, t.day))
        return "service clock: there is no day " + words[1] + " the furnace's clock can hold";
    return {};
}

std::string parseNumberWord(Args words, ServiceCommand& command, int low, int high) {
    // Messages use "service " plus the command word, for example "service correction takes a whole
    // number from -299 to 300, not 400".
    const std::string word = "service " + words[0];
    if (words.size() != 2)
        return word + " takes one number";
    const auto value = signedNumber(words[1], low, high);
    if (!value)
        return numberRule(word, low, high) + ", not " + words[1];
    command.value = *value;
    return {};
}

std::string parseEconomy(Args words, ServiceCommand& command) {
    if (words.size() == 2 && (words[1] == "off" || words[1] == "max")) {
        // "off" and "max" map to 90 and 96. A number must be 91 to 95, so 90 and 96 can only be
        // reached by the words.
        command.value = words[1] == "off" ? kEconomyOff : kEconomyMax;
        return {};
    }
    const auto value = words.size() == 2 ? signedNumber(words[1], 91, 95) : std::nullopt;
    if (!value)
        return "service economy takes off, 91 to 95 or max";
    command.value = *value;
    return {};
}

std::string parseSwitch(Args words, ServiceCommand& command) {
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off"))
        return "service " + words[0] + " takes on or off";
    // "on" stores 1 and "off" stores 0.
    command.value = words[1] == "on" ? 1 : 0;
    return {};
}

std::string parseRun(Args words, ServiceCommand& command) {
    // Only these six procedures can be started. The word is matched against logbookName of each,
    // and a missing or extra word fails every match.
    constexpr std::array kRunnable{
        LogbookProcedure::Autotest,           LogbookProcedure::DriveCalibration,
        LogbookProcedure::VacuumCalibration,  LogbookProcedure::TemperatureCorrection,
        LogbookProcedure::OverheatAdjustment, LogbookProcedure::HeaterFiring};
    for (LogbookProcedure procedure : kRunnable)
        if (words.size() == 2 && words[1] == logbookName(procedure)) {
            command.procedure = procedure;
            return {};
        }
    return "service run takes autotest, drive-calibration, vacuum-calibration, "
           "temperature-correction, overheat-adjustment or heater-firing";
}

std::string parseWords(Args words, ServiceCommand& command) {
    const std::string& word = words[0];
    // Sets the action before checking, then refuses any word after the command word, so "params
    // now" fails.
    const auto alone = [&](Action action) -> std::string {
        command.action = action;
        return words.size() == 1 ? "" : "service " + word + " takes no value";
    };
    if (word == "params")
        return alone(Action::Params);
    if (word == "reset-counter")
        return alone(Action::ResetCounter);
    if (word == "set") {
        command.action = Action::Set;
        return parseSet(words, command);
    }
    if (word == "correction") {
        command.action = Action::Correction;
        return parseNumberWord(words, command, kMinCorrection, kMaxCorrection);
    }
    if (word == "support-temperature") {
        command.action = Action::SupportTemperature;
        return parseNumberWord(words, command, 0, kMaxSupportTemperature);
    }
    if (word == "clock") {
        command.action = Action::Clock;
        return parseClock(words, command);
    }
    if (word == "economy") {
        command.action = Action::Economy;
        return parseEconomy(words, command);
    }
    if (word == "cooler" || word == "valve") {
        command.action = word == "cooler" ? Action::Cooler : Action::Valve;
        return parseSwitch(words, command);
    }
    if (word == "run") {
        command.action = Action::Run;
        return parseRun(words, command);
    }
    return "unknown service command " + word;
}

} // namespace

bool possibleDate(int year, int month, int day) {
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Only years 2000 to 2099 are accepted. February gets a 29th day in leap years: 2004 allows
    // day 29 and 2003 does not, and 2000 is leap because it divides by 400.
    if (year < 2000 || year > 2099 || month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return day <= kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
}

std::string economyWord(std::uint8_t setting) {
    // The inverse of parseEconomy: 90 or less reads "off", 96 or more reads "max", and anything
    // between is its number, so 93 gives "93".
    if (setting <= kEconomyOff)
        return "off";
    return setting >= kEconomyMax ? "max" : std::to_string(setting);
}

ServiceParse parseServiceCommand(Args args) {
    ServiceCommand command;
    std::vector<std::string> words;
    // Options may stand anywhere among the words. --json is a flag with no value, and every word
    // not starting with "--" is a command word, kept in order.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto taken =
                takeValueOption<ServiceCommand>(kValueOptions, args, i, command, "service")) {
            if (!taken->empty())
                return {std::nullopt, *taken};
        } else if (arg == "--json") {
            command.json = true;
        } else if (arg.starts_with("--")) {
            return {std::nullopt, "unknown option " + arg + " for service"};
        } else {
            words.push_back(arg);
        }
    }
    // The port is checked before the words, so with neither present the port message is the one
    // shown.
    if (command.port.empty())
        return {std::nullopt, "service needs --port PATH"};
    // parseWords reads words[0], so an empty list must stop here.
    if (words.empty())
        return {std::nullopt, "service needs a command"};
    if (std::string error = parseWords(words, command); !error.empty())
        return {std::nullopt, error};
    return {std::move(command), {}};
}

} // namespace krn::tool
