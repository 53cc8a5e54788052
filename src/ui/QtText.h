#pragma once

#include "core/MessageCatalogue.h"

#include <QString>
#include <string_view>

namespace krn {

inline QString qtext(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A catalogue text in the current language, for a Qt control.
inline QString qtext(const MessageCatalogue& catalogue, const TextPair& pair) {
    return qtext(catalogue.text(pair));
}

inline std::string toUtf8(const QString& text) {
    return text.toStdString();
}

} // namespace krn
