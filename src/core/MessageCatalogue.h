#pragma once

#include "core/TextPair.h"

#include <string>
#include <string_view>

namespace krn {

// The language the console speaks now (`languageIndex`) and the lookup of catalogue texts in it.
// Messages are built in the language current at the moment they are built.
class MessageCatalogue {
public:
    Language languageIndex() const { return m_language; }
    void setLanguageIndex(Language language) { m_language = language; }

    std::string_view text(const TextPair& pair) const { return pair.in(m_language); }
    std::string str(const TextPair& pair) const { return std::string(text(pair)); }

private:
    Language m_language = Language::Russian;
};

} // namespace krn
