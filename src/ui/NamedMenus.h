#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace krn {

// A window's menus and items by their names, as the window relabels, enables and forwards them.
using NamedItems = QHash<QString, QAction*>;

// A menu under the menu bar or under another menu; its own action is named `name`.
QMenu* addNamedMenu(QWidget* parentMenu, const char* name, NamedItems& items);
QAction* addNamedItem(QMenu* menu, const char* name, NamedItems& items);

} // namespace krn
