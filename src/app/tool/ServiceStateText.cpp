/*
 * Turns the furnace state and a procedure's end entry into the tool's output, either as one JSON
 * object or as plain text, each ending in a newline. The forms share the economy word, the clock
 * text, the parameter block through paramsJson, and elapsedText for durations. Autotest unit
 * states are appended only when units are given.
 */
#include "app/tool/ServiceStateText.h"

#include "app/tool/ServiceCommand.h"

#include <array>
#include <cstdio>

namespace krn::tool {

namespace {

// One name per autotest unit, in the order the units array holds them.
constexpr std::array<std::string_view, kAutotestUnits> kUnitNames{"opening", "closing", "heater",
                                                                  "vacuum", "cooling"};

std::string clockText(const FurnaceStatus::ClockFields& c) {
    std::array<char, 32> text{};
    // The year is stored as an offset from 2000: year 31, month 4, day 5 at 9:07:00 prints as
    // 2031-04-05 09:07:00.
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u %02u:%02u:%02u", 2000 + c.year,
                  unsigned{c.month}, unsigned{c.day}, unsigned{c.hours}, unsigned{c.minutes},
                  unsigned{c.seconds});
    return text.data();
}

ControllerParams paramsOf(const FurnaceStatus& status) {
    return decodeControllerParams(status.controllerParams);
}

} // namespace

std::string serviceStateJson(const FurnaceStatus& s) {
    return "{\"serial\": " + std::to_string(s.serialNumber) +
           ", \"model\": " + std::to_string(s.modelCode) +
           ", \"supportTemperature\": " + std::to_string(s.supportTemperature) +
           ", \"economy\": \"" + economyWord(s.economySetting) + "\", \"clock\": \"" +
           clockText(s.clock) + "\", \"params\": " + paramsJson(paramsOf(s)) + "}\n";
}

std::string serviceStateText(const FurnaceStatus& s) {
    return "serial " + std::to_string(s.serialNumber) + "\nmodel " + std::to_string(s.modelCode) +
           "\nsupport temperature " + std::to_string(s.supportTemperature) + "\neconomy " +
           economyWord(s.economySetting) + "\nclock " + clockText(s.clock) + "\nparams " +
           paramsJson(paramsOf(s)) + "\n";
}

std::string procedureJson(const LogbookEntry& end, std::uint32_t elapsedSeconds,
                          const std::optional<AutotestUnits>& units) {
    // A missing error or missing params prints as JSON null, so every key is always present.
    std::string json = "{\"procedure\": \"" + std::string(logbookName(end.procedure)) +
                       "\", \"result\": \"" + std::string(logbookName(end.result)) +
                       "\", \"step\": " + std::to_string(end.step) +
                       ", \"error\": " + (end.error ? std::to_string(*end.error) : "null") +
                       ", \"elapsedSeconds\": " + std::to_string(elapsedSeconds) +
                       ", \"params\": " + (end.params ? paramsJson(*end.params) : "null");
    if (units) {
        json += ", \"units\": {";
        for (std::size_t i = 0; i < kAutotestUnits; ++i)
            json += (i == 0 ? "\"" : ", \"") + std::string(kUnitNames[i]) + "\": \"" +
                    std::string(unitStateName((*units)[i])) + "\"";
        json += "}";
    }
    return json + "}\n";
}

std::string procedureText(const LogbookEntry& end, std::uint32_t elapsedSeconds,
                          const std::optional<AutotestUnits>& units) {
    std::string text = std::string(logbookName(end.procedure)) + " " +
                       std::string(logbookName(end.result)) + " step " + std::to_string(end.step);
    if (end.error)
        text += " error " + std::to_string(*end.error);
    text += " after " + elapsedText(elapsedSeconds);
    // The text form lists units after a semicolon, as name and state pairs separated by commas.
    if (units)
        for (std::size_t i = 0; i < kAutotestUnits; ++i)
            text += (i == 0 ? "; " : ", ") + std::string(kUnitNames[i]) + " " +
                    std::string(unitStateName((*units)[i]));
    return text + "\n";
}

std::string elapsedText(std::uint32_t seconds) {
    std::array<char, 16> text{};
    // Minutes are not wrapped into hours: 3725 seconds prints as 62:05.
    std::snprintf(text.data(), text.size(), "%u:%02u", seconds / 60u, seconds % 60u);
    return text.data();
}

} // namespace krn::tool
