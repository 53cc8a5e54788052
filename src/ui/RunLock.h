#pragma once

#include <QList>
#include <QPointer>

class QAction;
class QWidget;

namespace krn {

// What a running program locks on a console: the lists, the editing and file commands, the
// manual furnace buttons and the cyclic box. Each control gets back, at the end of the run, the
// state it had when the run began, so a control its own rule kept disabled stays so.
class RunLock {
public:
    void addWidget(QWidget* widget);
    void addAction(QAction* action);

    // Locks or releases; a repeated call changes nothing.
    void apply(bool locked);
    bool locked() const { return m_locked; }

private:
    template <typename Control> struct Held {
        QPointer<Control> control;
        bool wasEnabled = true;
    };

    QList<Held<QWidget>> m_widgets;
    QList<Held<QAction>> m_actions;
    bool m_locked = false;
};

} // namespace krn
