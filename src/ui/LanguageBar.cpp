#include "ui/LanguageBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

namespace krn {

LanguageBar::LanguageBar(QAction* russian, QAction* english, QWidget* parent)
    : QWidget(parent) {
    setObjectName("languageBar");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(4);
    for (QAction* action : {russian, english}) {
        auto* button = new QToolButton(this);
        button->setObjectName("languageButton");
        button->setDefaultAction(action);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        row->addWidget(button);
    }
}

} // namespace krn
