#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace krn::test {

// Lays a window out at a screen's size (a top-level window filling it, a dialog centred in it)
// and lets it settle.
void layOutAt(QWidget& window, QSize screen);

// What a window shows wrongly at its present size: a control outside the window (or outside
// the page it scrolls in, sideways), two controls on top of each other, a text cut off, a touch
// target under 40 px, or a bar that had to hide some of its items. Empty when all is well. The
// floating keypad is checked for lying inside the window and beside its field, not for overlap.
QStringList layoutProblems(const QWidget& window);

} // namespace krn::test
