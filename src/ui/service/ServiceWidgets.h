#pragma once

class QLineEdit;
class QToolButton;
class QWidget;

namespace krn {

// An up-down control: two touch-sized arrow buttons in a named box.
struct UpDown {
    QWidget* widget;
    QToolButton* up;
    QToolButton* down;
};
UpDown makeUpDown(const char* name, QWidget* parent);

// A short read-only number field that the arrows beside it change.
QLineEdit* readOnlyNumber(const char* name, QWidget* parent);

} // namespace krn
