/*
 * Builds the operator's texts about one parameter by picking a text pair from the pressing or
 * firing tables by parameter number and turning it into a string through the message catalogue.
 * The unnamed-namespace helpers only pick pairs. The public methods join those pairs into field
 * hints, error-box bodies, log lines, field names and unit labels. A parameter number past a
 * table's end makes `at()` throw `std::out_of_range`. The unit choice goes through `storedUnit`,
 * which also looks at the layer's flags.
 */
#include "programs/ParamMessages.h"

#include "core/texts/ConsoleWindowTexts.h"
#include "core/texts/ProgramTexts.h"
#include "programs/ParamLimits.h"

namespace krn {

namespace t = texts::programs;

namespace {

// The three pickers share one rule: the pressing table when `pressing` is true, the firing table
// otherwise, indexed by `param` with bounds checking.
const TextPair& descriptionPair(bool pressing, std::size_t param) {
    return pressing ? t::kPressingDescriptions.at(param) : t::kFiringDescriptions.at(param);
}

const TextPair& changeLogName(bool pressing, std::size_t param) {
    return pressing ? t::kPressingChangeLogNames.at(param) : t::kFiringChangeLogNames.at(param);
}

const TextPair& rangePair(bool pressing, std::size_t param) {
    return pressing ? t::kPressingRangeTexts.at(param) : t::kFiringRangeTexts.at(param);
}

// `Celsius` and `CelsiusOrSeconds` both leave the switch and reach the Celsius text, as does any
// enumerator the switch does not name.
const TextPair& unitPair(FieldUnit unit) {
    switch (unit) {
    case FieldUnit::Minutes:
        return texts::form1::kMinutes;
    case FieldUnit::Seconds:
        return t::kUnitSeconds;
    case FieldUnit::Percent:
        return texts::form1::kPercent;
    case FieldUnit::DegreesPerMinute:
        return texts::form1::kDegreesPerMinute;
    case FieldUnit::Celsius:
    case FieldUnit::CelsiusOrSeconds: // storedUnit() has told which it is
        break;
    }
    return t::kUnitCelsius;
}

} // namespace

std::string ParamMessages::description(bool pressing, std::size_t param) const {
    return m_catalogue.str(descriptionPair(pressing, param));
}

std::string ParamMessages::range(bool pressing, std::size_t param) const {
    return m_catalogue.str(rangePair(pressing, param));
}

// Description and range are joined with no separator, so any spacing comes from the texts
// themselves; `checkFailure` puts a blank line between them instead.
std::string ParamMessages::hint(bool pressing, std::size_t param) const {
    return m_catalogue.str(descriptionPair(pressing, param)) +
           m_catalogue.str(rangePair(pressing, param));
}

std::string ParamMessages::rangeText(bool pressing, std::size_t param) const {
    return m_catalogue.str(rangePair(pressing, param));
}

std::string ParamMessages::checkFailure(bool pressing, std::size_t param) const {
    return m_catalogue.str(descriptionPair(pressing, param)) + "\n\n" +
           m_catalogue.str(rangePair(pressing, param));
}

// The line is the firing or pressing log prefix, then "mass->layer->", then the parameter's log
// name, then the field text as typed.
std::string ParamMessages::changeLine(bool pressing, std::string_view massName,
                                      std::string_view layerName, std::size_t param,
                                      std::string_view fieldText) const {
    // For mass "A", layer "B" and text "650", the result is prefix + "A->B->" + log name + "650".
    std::string line = m_catalogue.str(pressing ? t::kLogPressingChange : t::kLogFiringChange);
    line.append(massName).append("->").append(layerName).append("->");
    line += m_catalogue.text(changeLogName(pressing, param));
    line.append(fieldText.empty() ? std::string_view("0") : fieldText);
    return line;
}

std::string ParamMessages::fieldName(bool pressing, std::size_t param) const {
    std::string name = m_catalogue.str(changeLogName(pressing, param));
    // The log's names end in the '=' that joins them to the value.
    if (name.ends_with('='))
        name.pop_back();
    return name;
}

// `storedUnit` resolves the field's unit from the layer flags, and `unitPair` maps it to a text
// pair.
std::string ParamMessages::unit(bool pressing, std::size_t param, std::uint8_t flags) const {
    return m_catalogue.str(unitPair(storedUnit(pressing, param, flags)));
}

// The factory value is appended in decimal after the hint text, for example hint + "650".
std::string ParamMessages::factoryMark(std::uint16_t factoryValue) const {
    return m_catalogue.str(t::kFactoryMarkHint) + std::to_string(factoryValue);
}

} // namespace krn
