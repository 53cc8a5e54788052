#pragma once

#include <QWidget>

class QAction;

namespace krn {

// The two language items of a window's language menu, shown as a pair of toggle buttons: the
// ticked item is the pressed one. Big enough for a finger, and always in sight.
class LanguageBar : public QWidget {
    Q_OBJECT
public:
    LanguageBar(QAction* russian, QAction* english, QWidget* parent = nullptr);
};

} // namespace krn
