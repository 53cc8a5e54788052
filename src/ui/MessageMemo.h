#pragma once

#include "core/MessageLog.h"

#include <QPlainTextEdit>

namespace krn {

// The console's message memo `mMessage`: a read-only view of the message log, newest line on
// top. The log writes the day's file; the memo only shows.
class MessageMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MessageMemo(MessageLog& log, QWidget* parent = nullptr);
    ~MessageMemo() override;

private:
    void addOnTop(const std::string& line);

    MessageLog& m_log;
};

} // namespace krn
