/*
 * Builds a window's two exclusive language actions, plus a row of text-only buttons that show
 * them. Each button takes its action's text, checked state and trigger, so pressing one ticks its
 * item and calls chosen.
 */
#include "ui/LanguageBar.h"

#include <QAction>
#include <QActionGroup>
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

LanguageItems makeLanguageItems(QObject* owner, const char* russianName, const char* englishName,
                                const std::function<void(Language)>& chosen) {
    // The action group makes the two items exclusive: ticking one unticks the other.
    auto* group = new QActionGroup(owner);
    LanguageItems items{new QAction(owner), new QAction(owner)};
    items.russian->setObjectName(russianName);
    items.english->setObjectName(englishName);
    for (QAction* action : {items.russian, items.english}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    // chosen is copied into each lambda, so the caller's function need not outlive this call.
    QObject::connect(items.russian, &QAction::triggered, owner,
                     [chosen] { chosen(Language::Russian); });
    QObject::connect(items.english, &QAction::triggered, owner,
                     [chosen] { chosen(Language::English); });
    return items;
}

} // namespace krn
