#include "ui/MessagePanel.h"

#include "core/texts/ConsoleWindowTexts.h"
#include "ui/MessageMemo.h"
#include "ui/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace krn {

MessagePanel::MessagePanel(const MessageCatalogue& catalogue, MessageLog& log, QWidget* parent)
    : QWidget(parent)
    , m_catalogue(catalogue) {
    setObjectName("MessagePanel");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_lblMessages = new QLabel(this);
    m_lblMessages->setObjectName("lblMessages");
    m_lblMessages->setProperty("role", "panelTitle");
    m_memo = new MessageMemo(log, this);
    m_titleRow = new QHBoxLayout();
    m_titleRow->setSpacing(14);
    m_titleRow->addWidget(m_lblMessages);
    m_titleRow->addStretch(1);
    column->addLayout(m_titleRow);
    column->addWidget(m_memo, 1);
}

void MessagePanel::relabel() {
    m_lblMessages->setText(qtext(m_catalogue, texts::form1::kLblMessages));
}

void MessagePanel::addToTitleRow(QWidget* widget) {
    m_titleRow->addWidget(widget);
}

} // namespace krn
