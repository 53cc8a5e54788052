/*
 * Writes transfer lines to the message log: line() logs a catalogue text as it is, and numbered()
 * joins catalogue strings around a decimal program number.
 */
#include "link/programming/TransferLog.h"

#include <string>

namespace krn {

void TransferLog::line(const TextPair& text) {
    m_log.add(m_catalogue.text(text));
}

void TransferLog::numbered(const TextPair& text, std::size_t number) {
    m_log.add(m_catalogue.str(text) + std::to_string(number));
}

void TransferLog::numbered(const TextPair& text, std::size_t number, const TextPair& ending) {
    m_log.add(m_catalogue.str(text) + std::to_string(number) + m_catalogue.str(ending));
}

} // namespace krn
