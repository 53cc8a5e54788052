#pragma once

#include "core/MessageCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace krn {

// Operator texts about single parameters, built in the current language.
class ParamMessages {
public:
    explicit ParamMessages(const MessageCatalogue& catalogue)
        : m_catalogue(catalogue) {}

    // What the parameter is, e.g. "Т(°C) heating ".
    std::string description(bool pressing, std::size_t param) const;
    // The range text, e.g. "20 <Т< 700\nТ< Тсушка".
    std::string range(bool pressing, std::size_t param) const;
    // The field hint: description followed by the range text.
    std::string hint(bool pressing, std::size_t param) const;
    // The rule the field's value must keep, e.g. "1 <V< 140"; rules of two lines keep their line
    // break.
    std::string rangeText(bool pressing, std::size_t param) const;
    // Body of the "Parameter error" box of a failed whole-layer check.
    std::string checkFailure(bool pressing, std::size_t param) const;
    // The message-log line of a changed field (the log adds the time of day); an empty field
    // is logged as "0". Names are appended as they are.
    std::string changeLine(bool pressing, std::string_view massName, std::string_view layerName,
                           std::size_t param, std::string_view fieldText) const;
    // The field's short name, as the message log names a changed field: "Drying->Temperature".
    std::string fieldName(bool pressing, std::size_t param) const;
    // The unit of the parameter's stored value in a layer with these flags: "°C", "min", "sec",
    // "%" or "°C/min".
    std::string unit(bool pressing, std::size_t param, std::uint8_t flags) const;
    // Hint of a field marked as changed from the factory setting.
    std::string factoryMark(std::uint16_t factoryValue) const;

private:
    const MessageCatalogue& m_catalogue;
};

} // namespace krn
