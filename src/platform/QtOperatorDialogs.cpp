/*
 * Shows a DialogMessage as a modal QMessageBox and maps the operator's choice back. The helpers
 * translate the program's icon, button set and default answer into Qt values, each with a fallback
 * after its switch for values outside the listed cases. show builds the box under the active
 * owner, keeps it on top and application-modal, sets the default button only if the box has that
 * button, relabels the standard buttons in the language read at that moment, and runs exec. Any
 * result that is not one of the four buttons becomes the cautious answer for that button set.
 */
#include "platform/QtOperatorDialogs.h"

#include "core/texts/DialogTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace krn {

namespace {

QMessageBox::Icon boxIcon(DialogIcon icon) {
    switch (icon) {
    case DialogIcon::Information:
        return QMessageBox::Information;
    case DialogIcon::Warning:
        return QMessageBox::Warning;
    case DialogIcon::Stop:
        return QMessageBox::Critical;
    case DialogIcon::Question:
        return QMessageBox::Question;
    }
    // This is reached only for a value outside the enum's listed cases.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(DialogButtons buttons) {
    switch (buttons) {
    case DialogButtons::Ok:
        return QMessageBox::Ok;
    case DialogButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case DialogButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton boxButton(DialogAnswer answer) {
    switch (answer) {
    case DialogAnswer::Ok:
        return QMessageBox::Ok;
    case DialogAnswer::Cancel:
        return QMessageBox::Cancel;
    case DialogAnswer::Yes:
        return QMessageBox::Yes;
    case DialogAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// Closing a box without a button counts as its cautious answer.
DialogAnswer escapeAnswer(DialogButtons buttons) {
    switch (buttons) {
    case DialogButtons::Ok:
        return DialogAnswer::Ok;
    case DialogButtons::OkCancel:
        return DialogAnswer::Cancel;
    case DialogButtons::YesNo:
        return DialogAnswer::No;
    }
    return DialogAnswer::Ok;
}

// Prefers the open modal dialog so the box stacks above it rather than behind it. With neither a
// modal dialog nor an active window, the box has no owner.
QWidget* activeOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QString fromUtf8(std::string_view text) {
    // The length is passed explicitly because a string_view need not be null-terminated.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct ButtonText {
    QMessageBox::StandardButton button;
    TextPair text;
};

// Pairs each standard button with its text. show relabels only the buttons the box actually has,
// so an OkCancel box leaves the Yes and No entries unused.
constexpr ButtonText kButtonTexts[] = {
    {QMessageBox::Ok, texts::dialog::kOk},
    {QMessageBox::Cancel, texts::dialog::kCancel},
    {QMessageBox::Yes, texts::dialog::kYes},
    {QMessageBox::No, texts::dialog::kNo},
};

} // namespace

DialogAnswer QtOperatorDialogs::show(const DialogMessage& message) {
    QMessageBox box(boxIcon(message.icon), fromUtf8(message.caption), fromUtf8(message.text),
                    boxButtons(message.buttons), activeOwner());
    box.setObjectName("OperatorMessageBox");
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowModality(Qt::ApplicationModal);
    const QMessageBox::StandardButton preferred = boxButton(message.defaultAnswer);
    // A default answer the button set lacks, such as Yes on an OkCancel box, is not applied, and
    // Qt picks the default instead.
    if (boxButtons(message.buttons).testFlag(preferred))
        box.setDefaultButton(preferred);
    // The language is read for each box, so a language switch takes effect on the next box.
    const Language language = m_language();
    for (const ButtonText& label : kButtonTexts)
        if (QAbstractButton* button = box.button(label.button))
            button->setText(fromUtf8(label.text.in(language)));
    switch (box.exec()) {
    case QMessageBox::Ok:
        return DialogAnswer::Ok;
    case QMessageBox::Cancel:
        return DialogAnswer::Cancel;
    case QMessageBox::Yes:
        return DialogAnswer::Yes;
    case QMessageBox::No:
        return DialogAnswer::No;
    // A box closed without pressing one of the four buttons lands here.
    default:
        return escapeAnswer(message.buttons);
    }
}

} // namespace krn
