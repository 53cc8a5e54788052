/*
 * Fills the memo from the log's current lines, then hooks the log's line-added callback so each
 * later line is inserted at the top; the destructor clears that callback so the log never calls
 * into a destroyed memo.
 */
#include "ui/MessageMemo.h"

#include "ui/QtText.h"

#include <QScrollBar>
#include <QTextCursor>

namespace krn {

MessageMemo::MessageMemo(MessageLog& log, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_log(log) {
    setObjectName("mMessage");
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList lines;
    for (const std::string& line : log.lines())
        lines << qtext(line);
    setPlainText(lines.join('\n'));
    log.setOnLineAdded([this](const std::string& line) { addOnTop(line); });
}

MessageMemo::~MessageMemo() {
    m_log.setOnLineAdded({});
}

void MessageMemo::addOnTop(const std::string& line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    // The first line into an empty memo gets no newline, so no blank line trails.
    cursor.insertText(document()->isEmpty() ? qtext(line) : qtext(line) + '\n');
    verticalScrollBar()->setValue(0);
}

} // namespace krn
