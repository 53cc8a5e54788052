/*
 * Builds a column with a title row over the memo. Callers can later put extra widgets in the title
 * row or beside the memo, and relabel fills the title from the catalogue.
 */
#include "ui/MessagePanel.h"

#include "core/texts/ConsoleWindowTexts.h"
#include "ui/MessageMemo.h"
#include "ui/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace krn {

MessagePanel::MessagePanel(const MessageCatalogue& catalogue, MessageLog& log, QWidget* parent)
    : QWidget(parent)
    , m_catalogue(catalogue) {
    setObjectName("MessagePanel");
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(4);
    m_lblMessages = new QLabel(this);
    m_lblMessages->setObjectName("lblMessages");
    m_lblMessages->setProperty("role", "panelTitle");
    m_memo = new MessageMemo(log, this);
    m_titleRow = new QHBoxLayout();
    m_titleRow->setSpacing(14);
    m_titleRow->addWidget(m_lblMessages);
    // The stretch keeps the title at the left and pushes widgets added by addToTitleRow to the
    // right end.
    m_titleRow->addStretch(1);
    m_column->addLayout(m_titleRow);
    m_column->addWidget(m_memo, 1);
}

void MessagePanel::relabel() {
    m_lblMessages->setText(qtext(m_catalogue, texts::form1::kLblMessages));
}

void MessagePanel::addToTitleRow(QWidget* widget) {
    m_titleRow->addWidget(widget);
}

void MessagePanel::addBesideMemo(QWidget* widget, int memoShare) {
    auto* row = new QSplitter(Qt::Horizontal, this);
    row->setObjectName("MessageRow");
    row->setChildrenCollapsible(false);
    // The splitter first takes the memo's place in the column, then the memo is moved into it as
    // the left pane.
    m_column->replaceWidget(m_memo, row);
    row->addWidget(m_memo);
    row->addWidget(widget);
    // The two stretch factors split the width by percentage: with memoShare 70 the memo gets 70
    // parts and the widget 30.
    row->setStretchFactor(0, memoShare);
    row->setStretchFactor(1, 100 - memoShare);
}

} // namespace krn
