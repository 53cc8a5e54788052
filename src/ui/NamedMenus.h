#pragma once

#include "core/MessageCatalogue.h"

#include <QHash>
#include <QString>
#include <span>

class QAction;
class QMenu;
class QWidget;

namespace krn {

// A window's menus and items by their names, as the window relabels, enables and forwards them.
using NamedItems = QHash<QString, QAction*>;

// A menu under the menu bar or under another menu; its own action is named `name`.
QMenu* addNamedMenu(QWidget* parentMenu, const char* name, NamedItems& items);
QAction* addNamedItem(QMenu* menu, const char* name, NamedItems& items);

// A named control's caption in both languages.
struct NamedCaption {
    const char* name;
    const TextPair& text;
};

// Each named item there is takes its caption in the catalogue's language.
void relabelNamedItems(const NamedItems& items, std::span<const NamedCaption> captions,
                       const MessageCatalogue& catalogue);

} // namespace krn
