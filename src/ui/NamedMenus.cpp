/*
 * Creates menus and items with empty text, names their actions and records them in a name-keyed
 * table, so that relabelNamedItems can later set each caption from the catalogue.
 */
#include "ui/NamedMenus.h"

#include "ui/QtText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace krn {

QMenu* addNamedMenu(QWidget* parentMenu, const char* name, NamedItems& items) {
    QMenu* menu = nullptr;
    // Any parent that is not a menu bar is taken to be a menu.
    if (auto* bar = qobject_cast<QMenuBar*>(parentMenu))
        menu = bar->addMenu(QString());
    else
        menu = static_cast<QMenu*>(parentMenu)->addMenu(QString());
    menu->setObjectName(QString(name) + "Menu");
    menu->menuAction()->setObjectName(name);
    // QHash::insert replaces the entry of a name already in the table.
    items.insert(name, menu->menuAction());
    return menu;
}

QAction* addNamedItem(QMenu* menu, const char* name, NamedItems& items) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(name);
    items.insert(name, action);
    return action;
}

void relabelNamedItems(const NamedItems& items, std::span<const NamedCaption> captions,
                       const MessageCatalogue& catalogue) {
    for (const NamedCaption& caption : captions) {
        // Captions whose name has no recorded action are skipped.
        if (QAction* action = items.value(caption.name))
            action->setText(qtext(catalogue, caption.text));
    }
}

} // namespace krn
