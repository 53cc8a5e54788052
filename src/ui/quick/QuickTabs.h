#pragma once

#include <QTabWidget>
#include <functional>

namespace krn {

// A page control whose tab changes by the operator (a tap on a tab, the wheel, keys on the tab
// bar) first ask a guard; a refused change leaves the page as it is.
class QuickTabs : public QTabWidget {
    Q_OBJECT
public:
    // `mayChange(index)`: whether the operator may go to the tab `index`.
    QuickTabs(std::function<bool(int)> mayChange, QWidget* parent = nullptr);

    // The tab `index`, if the guard lets it open; whether it is shown now.
    bool changeTo(int index);

private:
    std::function<bool(int)> m_mayChange;
};

} // namespace krn
