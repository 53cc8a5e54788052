/*
 * Wraps a tab widget whose tab bar asks a callback before the operator changes tabs. Clicks on
 * another tab are swallowed when the callback refuses, wheel events never change the tab, and
 * changeTo applies the same check to changes made by code. The bar keeps a reference to this
 * widget's own callback member, which lives as long as the widget does.
 */
#include "ui/quick/QuickTabs.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QWheelEvent>

namespace krn {

namespace {

// The tab bar asks before the operator's change goes through.
class GuardedTabBar : public QTabBar {
public:
    GuardedTabBar(std::function<bool(int)>& mayChange, QWidget* parent)
        : QTabBar(parent)
        , m_mayChange(mayChange) {
        setFocusPolicy(Qt::NoFocus);
        setExpanding(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const int index = tabAt(event->position().toPoint());
        if (index >= 0 && index != currentIndex() && !m_mayChange(index)) {
            event->accept();
            return;
        }
        QTabBar::mousePressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    std::function<bool(int)>& m_mayChange;
};

} // namespace

QuickTabs::QuickTabs(std::function<bool(int)> mayChange, QWidget* parent)
    : QTabWidget(parent)
    , m_mayChange(std::move(mayChange)) {
    setTabBar(new GuardedTabBar(m_mayChange, this));
    setFocusPolicy(Qt::NoFocus);
}

bool QuickTabs::changeTo(int index) {
    // Returning to the current tab succeeds without asking the callback.
    if (index == currentIndex())
        return true;
    if (!m_mayChange(index))
        return false;
    setCurrentIndex(index);
    return true;
}

} // namespace krn
