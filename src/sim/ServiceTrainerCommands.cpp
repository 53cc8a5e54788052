/*
 * Implements the trainer's params, param, break and repair commands from two name tables, one for
 * the parameter block's fields and one for the breakable units. Reading goes field by field
 * through the block's width-specific getters. A change copies the controller's block, sets one
 * field and writes the whole block back through writeParameters. Breaking or repairing sets a bool
 * in FurnaceHardware through a member pointer, and describeBrokenUnits reads the same flags back,
 * so the command words and the status text always use the same unit names.
 */
#include "sim/ServiceTrainerCommands.h"

#include "sim/NumberText.h"

#include <array>
#include <cstdint>
#include <limits>

namespace krn::sim {

namespace {

// One field of the parameter block as the trainer names it.
struct ParamField {
    // The exact word a trainer types after param; it is compared in full, so case and spelling
    // must match.
    std::string_view name;
    // Byte position of the field inside the parameter block.
    std::size_t offset;
    std::uint8_t width; // bytes: 1, 2 or 4
};

// The table's order is the order params lists the fields. reperVoltage2 and reperVoltage3 have no
// constants of their own and sit 2 and 4 bytes after the first voltage.
constexpr std::array<ParamField, 18> kFields{{
    {"workTime", param::kWorkTime, 4},
    {"reperCount", param::kReperCount, 2},
    {"thermocoupleOffset", param::kThermocoupleOffset, 2},
    {"vacuumOffset", param::kVacuumOffset, 2},
    {"coefficient1", param::kCoefficient1, 2},
    {"coefficient2", param::kCoefficient2, 2},
    {"reperVoltage1", param::kReperVoltage1, 2},
    {"reperVoltage2", param::kReperVoltage1 + 2, 2},
    {"reperVoltage3", param::kReperVoltage1 + 4, 2},
    {"closingPulses", param::kClosingPulses, 2},
    {"openingPulses", param::kOpeningPulses, 2},
    {"reperTemperature", param::kReperTemperature, 2},
    {"closingSeconds", param::kClosingSeconds, 1},
    {"openingSeconds", param::kOpeningSeconds, 1},
    {"ambientOffset", param::kAmbientOffset, 1},
    {"overheat", param::kOverheat, 1},
    {"vacuumCoefficient", param::kVacuumCoefficient, 1},
    {"heaterCounter", param::kHeaterCounter, 4},
}};

struct Unit {
    std::string_view name;
    // Pointer to the unit's flag in FurnaceHardware, so one loop can read or set any unit.
    bool FurnaceHardware::*broken;
};

// Also fixes the order in which describeBrokenUnits names the broken units.
constexpr std::array<Unit, 3> kUnits{{
    {"heater", &FurnaceHardware::heaterBroken},
    {"pump", &FurnaceHardware::pumpBroken},
    {"drive", &FurnaceHardware::driveBroken},
}};

// Any width other than 1 or 2 is read as four bytes.
std::uint32_t valueOf(const ParameterBlock& block, const ParamField& field) {
    if (field.width == 1)
        return block.u8(field.offset);
    return field.width == 2 ? block.u16(field.offset) : block.u32(field.offset);
}

std::uint32_t largest(const ParamField& field) {
    if (field.width == 4)
        return std::numeric_limits<std::uint32_t>::max();
    // For width 1 or 2, a 1 shifted left by 8 or 16 bits, minus one, gives 255 or 65535. Width 4
    // is handled above because shifting a 32-bit value by 32 is undefined.
    return (1u << (8u * field.width)) - 1u;
}

// One line per field as "name value", joined by newlines with none after the last.
std::string listParams(const ParameterBlock& block) {
    std::string text;
    for (const ParamField& field : kFields)
        text += (text.empty() ? "" : "\n") + std::string(field.name) + " " +
                std::to_string(valueOf(block, field));
    return text;
}

std::string setParam(FurnaceController& controller, std::string_view rest) {
    // Splits at the first space. Without a space the whole rest is the name and the value text is
    // empty.
    const auto space = rest.find(' ');
    const std::string_view name = rest.substr(0, space);
    const std::string_view text =
        space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    for (const ParamField& field : kFields) {
        if (field.name != name)
            continue;
        // The bounds follow the field width, so overheat (1 byte) takes 0..255 and workTime (4
        // bytes) takes the full 32-bit range.
        const auto value = parseNumber<std::uint32_t>(text, 0, largest(field));
        if (!value)
            return std::string(name) + " takes a number 0.." + std::to_string(largest(field));
        // The change is made on a copy of the whole block, so every other field goes back
        // unchanged alongside the new one.
        ParameterBlock block = controller.parameters();
        if (field.width == 1)
            block.setU8(field.offset, static_cast<std::uint8_t>(*value));
        else if (field.width == 2)
            block.setU16(field.offset, static_cast<std::uint16_t>(*value));
        else
            block.setU32(field.offset, *value);
        // The answer echoes the value as parsed, not as typed.
        controller.writeParameters(block.bytes());
        return std::string(name) + " " + std::to_string(*value);
    }
    // Reached when no field carries the name, including when the name is empty.
    return "param NAME VALUE; names as params shows them";
}

std::string setBroken(FurnaceHardware& hardware, std::string_view name, bool broken) {
    const std::string_view word = broken ? "break" : "repair";
    // repair with no name clears all three flags. break with no name matches no unit and falls
    // through to the usage text.
    if (!broken && name.empty()) {
        for (const Unit& unit : kUnits)
            hardware.*unit.broken = false;
        return "every unit repaired";
    }
    for (const Unit& unit : kUnits) {
        if (unit.name != name)
            continue;
        hardware.*unit.broken = broken;
        return std::string(name) + (broken ? " broken" : " repaired");
    }
    // The usage shows the unit as optional only for repair, matching the rule above.
    return std::string(word) + (broken ? " heater|pump|drive" : " [heater|pump|drive]");
}

} // namespace

// Dispatches on the exact word. An empty result for any other word lets SimControl offer it to its
// other command sets.
std::optional<std::string> executeServiceTrainer(FurnaceController& controller,
                                                 std::string_view word, std::string_view value) {
    // params given a value answers with a complaint instead of the list.
    if (word == "params")
        return value.empty() ? listParams(controller.parameters()) : "params takes no value";
    if (word == "param")
        return setParam(controller, value);
    if (word == "break" || word == "repair")
        return setBroken(controller.hardware(), value, word == "break");
    return std::nullopt;
}

// The first broken unit gets "break ", each later one ", break ", giving "break heater, break
// drive" in kUnits order.
std::string describeBrokenUnits(const FurnaceHardware& hardware) {
    std::string text;
    for (const Unit& unit : kUnits)
        if (hardware.*unit.broken)
            text += (text.empty() ? "break " : ", break ") + std::string(unit.name);
    return text;
}

} // namespace krn::sim
