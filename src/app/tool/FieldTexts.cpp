/*
 * Builds English texts for a layer's parameter fields: the name, value and unit, and, for a failed
 * check, the field's range with its rule on one line.
 */
#include "app/tool/FieldTexts.h"

#include "programs/ParamLimits.h"

namespace krn::tool {

// m_catalogue is declared before m_messages, so it exists when the messages are built on it.
FieldTexts::FieldTexts()
    : m_messages(m_catalogue) {
    m_catalogue.setLanguageIndex(Language::English);
}

std::string FieldTexts::value(const ProgParam& layer, std::size_t param) const {
    const bool pressing = layer.isPressing();
    // at() throws std::out_of_range when param lies past the layer's values.
    return m_messages.fieldName(pressing, param) + " " + std::to_string(layer.values.at(param)) +
           " " + m_messages.unit(pressing, param, layer.flags);
}

std::string FieldTexts::failure(const ProgParam& layer, std::size_t param) const {
    const bool pressing = layer.isPressing();
    const FieldRange& range = fieldRange(pressing, param);
    // A rule of two lines becomes one: "20 <T< 700; T< Tdrying".
    std::string rule = m_messages.rangeText(pressing, param);
    // Each search restarts at the replaced spot, which now holds ';', so the loop moves on to the
    // next line break.
    for (std::size_t at = rule.find('\n'); at != std::string::npos; at = rule.find('\n', at))
        rule.replace(at, 1, "; ");
    return m_messages.fieldName(pressing, param) + " (" + std::to_string(range.min) + ".." +
           std::to_string(range.max) + " " + m_messages.unit(pressing, param, layer.flags) +
           ") = " + std::to_string(layer.values.at(param)) + ", rule: " + rule;
}

} // namespace krn::tool
