/*
 * Makes the touch-sized parts that service pages build their number settings from: a named box
 * holding up and down arrows, and a narrow read-only field. The arrows' names come from the box's
 * name, so a page can find each arrow by name.
 */
#include "ui/service/ServiceWidgets.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace krn {

namespace {

constexpr int kArrowSize = 44;
constexpr int kNumberWidth = 90;

QToolButton* arrow(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setStyleSheet("QToolButton { border: 1px solid #9fc2dc; border-radius: 6px; "
                          "background: #f4f9fd; font-size: 14pt; min-width: 0; min-height: 0; "
                          "padding: 0; }"
                          "QToolButton:disabled { color: #a0a0a0; border-color: #d0d8e0; }");
    button->setFixedSize(kArrowSize, kArrowSize);
    // With auto-repeat, holding an arrow keeps sending clicks, so a value can be stepped
    // repeatedly without tapping again.
    button->setAutoRepeat(true);
    return button;
}

} // namespace

UpDown makeUpDown(const char* name, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    const QString base(name);
    // The arrows are named after the box: a box "udTemp" has arrows "udTempUp" and "udTempDown".
    QToolButton* up = arrow(base + "Up", QString::fromUtf8("▲"), box);
    QToolButton* down = arrow(base + "Down", QString::fromUtf8("▼"), box);
    layout->addWidget(up);
    layout->addWidget(down);
    return {box, up, down};
}

QLineEdit* readOnlyNumber(const char* name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(kNumberWidth);
    // The field takes no focus; its value changes only through the arrows beside it.
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

} // namespace krn
