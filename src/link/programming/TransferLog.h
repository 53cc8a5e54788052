#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/TextPair.h"

namespace krn {

// The transfers' lines in the message log, in the language of the moment; the log puts the
// time of day in front.
class TransferLog {
public:
    TransferLog(const MessageCatalogue& catalogue, MessageLog& log)
        : m_catalogue(catalogue)
        , m_log(log) {}

    void line(const TextPair& text);
    // The text, a program number, then the ending when there is one.
    void numbered(const TextPair& text, std::size_t number);
    void numbered(const TextPair& text, std::size_t number, const TextPair& ending);

    const MessageCatalogue& catalogue() const { return m_catalogue; }

private:
    const MessageCatalogue& m_catalogue;
    MessageLog& m_log;
};

} // namespace krn
