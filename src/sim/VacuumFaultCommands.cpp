/*
 * Applies the trainer's vacuum commands to the furnace hardware: two alarm flags set directly on
 * it and a leak limit handed to the pump. describeVacuumFaults reads the same three settings back
 * in the command words, so its text can be typed again as commands.
 */
#include "sim/VacuumFaultCommands.h"

#include "sim/NumberText.h"

#include <cstdio>
#include <vector>

namespace krn::sim {

namespace {

// Also the upper bound accepted for a leak and the level reported as sealed; the pump's default
// leak limit is this same 100, so a fresh pump lists no leak.
constexpr double kSealed = 100.0; // a leak limit the pump never reaches

// On a value other than on or off the flag stays as it was and the usage text is returned, which
// still tells the caller the word was recognised.
std::optional<std::string> switchAlarm(bool& alarm, std::string_view word, std::string_view value) {
    if (value != "on" && value != "off")
        return std::string(word) + " on|off";
    alarm = value == "on";
    return std::string(word) + " " + std::string(value);
}

std::string percent(double value) {
    // %g drops trailing zeros: 80.0 prints as "80", 92.5 as "92.5".
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

std::optional<std::string> executeVacuumFault(FurnaceHardware& hardware, std::string_view word,
                                              std::string_view value) {
    if (word == "vacuum-fault")
        return switchAlarm(hardware.vacuumFault, word, value);
    if (word == "low-vacuum")
        return switchAlarm(hardware.lowVacuum, word, value);
    if (word != "leak")
        return std::nullopt;
    // When parseNumber gives nothing, the pump's leak limit is left unchanged.
    const auto limit = parseNumber<double>(value, 0.0, kSealed);
    if (!limit)
        return "leak needs a percent 0..100";
    hardware.pump.setLeakLimit(*limit);
    // A limit of 100 answers "leak sealed"; 80 answers "leak: the pump reaches at most 80%".
    return *limit >= kSealed ? std::string("leak sealed")
                             : "leak: the pump reaches at most " + percent(*limit) + "%";
}

std::string describeVacuumFaults(const FurnaceHardware& hardware) {
    std::vector<std::string> active;
    if (hardware.vacuumFault)
        active.emplace_back("vacuum-fault on");
    if (hardware.lowVacuum)
        active.emplace_back("low-vacuum on");
    if (hardware.pump.leakLimit() < kSealed)
        active.push_back("leak " + percent(hardware.pump.leakLimit()));
    std::string text;
    // Items are joined with ", ", and no faults give an empty string.
    for (const std::string& item : active)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

} // namespace krn::sim
