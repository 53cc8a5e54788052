#include "platform/QtOperatorDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

namespace krn {
namespace {

// The texts of the buttons of the box that `dialogs` shows, read while it is open; the box is
// then closed with its last button.
QStringList buttonTexts(QtOperatorDialogs& dialogs, DialogButtons buttons) {
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        poll.stop();
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        box->buttons().constLast()->click();
    });
    poll.start(20);
    static_cast<void>(
        dialogs.show({"Внимание", "?", DialogIcon::Question, buttons, DialogAnswer::Ok}));
    texts.sort();
    return texts;
}

// Message box buttons follow the console's language, not the desktop's.
TEST(QtOperatorDialogs, theButtonsSpeakTheConsolesLanguage) {
    struct Case {
        Language language;
        DialogButtons buttons;
        QStringList texts; // sorted
    };
    const Case cases[] = {
        {Language::Russian, DialogButtons::YesNo, {"Да", "Нет"}},
        {Language::English, DialogButtons::YesNo, {"No", "Yes"}},
        {Language::Russian, DialogButtons::OkCancel, {"OK", "Отмена"}},
        {Language::English, DialogButtons::OkCancel, {"Cancel", "OK"}},
        {Language::Russian, DialogButtons::Ok, {"OK"}},
    };
    QtOperatorDialogs dialogs;
    Language language = Language::Russian;
    dialogs.followLanguage([&language] { return language; });
    for (const Case& c : cases) {
        language = c.language;
        EXPECT_EQ(buttonTexts(dialogs, c.buttons), c.texts) << c.texts.join(",").toStdString();
    }
}

} // namespace
} // namespace krn
