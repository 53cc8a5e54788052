#include "ui/service/ServiceWidgets.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace krn {

namespace {

constexpr int kArrowSize = 44;
constexpr int kNumberWidth = 90;

QToolButton* arrow(const QString& name, Qt::ArrowType type, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(type);
    button->setFixedSize(kArrowSize, kArrowSize);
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
    QToolButton* up = arrow(base + "Up", Qt::UpArrow, box);
    QToolButton* down = arrow(base + "Down", Qt::DownArrow, box);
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
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

} // namespace krn
