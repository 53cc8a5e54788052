/*
 * Creates a named help button with a 30-pixel icon that takes no focus; a tap shows the button's
 * own tooltip through showHintOf, as hover would.
 */
#include "ui/HelpButton.h"

#include "ui/HintStyle.h"
#include "ui/ToolbarIcons.h"

#include <QToolButton>

namespace krn {

QToolButton* makeHelpButton(const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(consoleIcon(ConsoleIcon::Help));
    button->setIconSize(QSize(30, 30));
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, button, [button] { showHintOf(*button); });
    return button;
}

} // namespace krn
