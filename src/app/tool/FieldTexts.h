#pragma once

#include "core/MessageCatalogue.h"
#include "programs/ParamMessages.h"
#include "programs/ProgParam.h"

#include <cstddef>
#include <string>

namespace krn::tool {

// The tool's words for parameter fields, in English: the names the message log gives them, the
// units and ranges the console's editor holds them to.
class FieldTexts {
public:
    FieldTexts();
    FieldTexts(const FieldTexts&) = delete;
    FieldTexts& operator=(const FieldTexts&) = delete;

    // "Drying->Temperature 450 °C".
    std::string value(const ProgParam& layer, std::size_t param) const;
    // The field a failed layer check names, its range and value, and the rule the console shows:
    // "Heating->Temperature (20..1200 °C) = 600, rule: Tpreheating <T< 1200".
    std::string failure(const ProgParam& layer, std::size_t param) const;

private:
    MessageCatalogue m_catalogue;
    ParamMessages m_messages;
};

} // namespace krn::tool
