/*
 * Disables each registered widget and action on lock after recording its enabled state, and
 * restores that state on release; controls already destroyed are skipped.
 */
#include "ui/RunLock.h"

#include <QAction>
#include <QWidget>

namespace krn {

namespace {

template <typename Held> void lockAll(QList<Held>& held, bool locked) {
    for (Held& entry : held) {
        if (!entry.control)
            continue;
        if (locked) {
            entry.wasEnabled = entry.control->isEnabled();
            entry.control->setEnabled(false);
        } else {
            entry.control->setEnabled(entry.wasEnabled);
        }
    }
}

} // namespace

void RunLock::addWidget(QWidget* widget) {
    m_widgets.append({widget, true});
}

void RunLock::addAction(QAction* action) {
    m_actions.append({action, true});
}

void RunLock::apply(bool locked) {
    // Without this check a second lock would record the controls as disabled, and the release
    // would then leave them disabled.
    if (locked == m_locked)
        return;
    m_locked = locked;
    lockAll(m_widgets, locked);
    lockAll(m_actions, locked);
}

} // namespace krn
