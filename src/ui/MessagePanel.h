#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace krn {

class MessageMemo;

// The standard console's lower panel: the title `lblMessages` over the message memo `mMessage`.
// The title row has room on its right for the furnace controls.
class MessagePanel : public QWidget {
    Q_OBJECT
public:
    MessagePanel(const MessageCatalogue& catalogue, MessageLog& log, QWidget* parent = nullptr);

    void relabel();
    // Puts `widget` at the right end of the title row.
    void addToTitleRow(QWidget* widget);
    // Puts `widget` right of the memo, which keeps `memoShare` per cent of the width; the
    // operator may move the division.
    void addBesideMemo(QWidget* widget, int memoShare);
    MessageMemo& memo() const { return *m_memo; }

private:
    const MessageCatalogue& m_catalogue;
    QLabel* m_lblMessages = nullptr;
    QVBoxLayout* m_column = nullptr;
    QHBoxLayout* m_titleRow = nullptr;
    MessageMemo* m_memo = nullptr;
};

} // namespace krn
