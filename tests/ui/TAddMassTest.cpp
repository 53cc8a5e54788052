/*
 * Drives the console's name and number entry dialog through its child widgets, found by object
 * name, as an operator would. Checks cover the caption, prompt and tooltips for each entry mode
 * and language, the character filters on the field, the on-screen keyboard, Escape and Enter, the
 * pressing check box, the language menu, and serial number pairing started from the console menu.
 * Message boxes the dialog raises are read back from dialogs.shown. One dialog instance serves the
 * whole test, and open() prepares it again for each use.
 */
#include "ui/TAddMass.h"

#include "ConsoleTestFixture.h"
#include "ui/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace krn {
namespace {

class TAddMassTest : public test::ConsoleTestFixture {
protected:
    void SetUp() override {
        start();
        dialog = &windows->console().entryDialog();
    }
    // prepare comes before show so the dialog is relabelled for the mode before it appears.
    // Showing matters for the check box test, because isVisible is false for any child of a hidden
    // widget.
    void open(EntryMode mode, const QString& initialText = {}) {
        dialog->prepare(mode, initialText);
        dialog->show();
    }
    QLineEdit* field() const { return dialog->findChild<QLineEdit*>("edtMass"); }
    QPushButton* key(const QString& name) const { return dialog->findChild<QPushButton*>(name); }
    // A tap on a key of the on-screen keyboard, as the operator makes it: the keyboard has
    // settled (its shift state shown) before the next tap.
    void tap(const QString& name) {
        QPushButton* button = key(name);
        ASSERT_NE(button, nullptr) << name.toStdString() << " is not on the keyboard";
        button->click();
        // Letting pending events run means a shift or layout change has taken effect before the
        // next key is looked up by name.
        QApplication::processEvents();
    }

    TAddMass* dialog = nullptr;
};

struct ModeTexts {
    EntryMode mode;
    Language language;
    const char* caption;
    const char* prompt;
    const char* help;
    const char* inputHint;
    bool pressCheckBox;
};

TEST_F(TAddMassTest, eachModeShowsItsCaptionPromptAndHelp) {
    const ModeTexts cases[] = {
        {EntryMode::AddMass, Language::Russian, "Добавить массу", "Название:",
         "Введите название новой массы и нажмите клавишу ENTER. Максимальная длина названия "
         "массы 18 символов.",
         "Цифробуквенный ввод", false},
        {EntryMode::AddLayer, Language::Russian, "Добавить слой", "Название:",
         "Введите название нового слоя, который будет добавлен к текущей массе, и нажмите "
         "клавишу ENTER. Максимальное количество слоёв 11. Максимальная длина названия слоя 18 "
         "символов.",
         "Цифробуквенный ввод", true},
        {EntryMode::RenameMass, Language::English, "Mass rename", "Name:", "question", "question",
         false},
        {EntryMode::RenameLayer, Language::Russian, "Переименовать слой",
         "Название:", "Введите новое название текущего слоя и нажмите клавишу ENTER.",
         "Цифробуквенный ввод", false},
        {EntryMode::SerialNumber, Language::Russian, "Сопряжение", "Введите серийный номер КРН:",
         "Введите серийный номер Вашей печи, что бы программа выполняла автоматическое "
         "подключение только к ней и игнорировала остальные подключенные печи.",
         "Цифровой ввод", false},
        {EntryMode::SerialNumber, Language::English, "Pairing",
         "Enter Serial Number KRN:", "question", "question", false},
    };
    for (const ModeTexts& c : cases) {
        // The language is set before open so that prepare picks up the new texts.
        model.catalogue.setLanguageIndex(c.language);
        open(c.mode);
        EXPECT_EQ(dialog->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(dialog->findChild<QLabel*>("lblName")->text().toStdString(), c.prompt);
        EXPECT_EQ(dialog->findChild<QToolButton*>("iHelp")->toolTip().toStdString(), c.help);
        EXPECT_EQ(dialog->findChild<QToolButton*>("btnInputKind")->toolTip().toStdString(),
                  c.inputHint);
        EXPECT_EQ(dialog->findChild<QCheckBox*>("PressCheckBox")->isVisible(), c.pressCheckBox)
            << c.caption;
        EXPECT_EQ(dialog->findChild<QPushButton*>("btnKbdLayout")->text().toStdString(), "EN/RU");
        // Hiding between cases lets the next open show the dialog afresh.
        dialog->hide();
    }
}

TEST_F(TAddMassTest, okOnAnEmptyFieldKeepsTheDialogOpenWithTheRequiredMessage) {
    open(EntryMode::AddMass);
    // Pressing OK on an empty field records one Stop box with the same text as caption and
    // message. Two blanks raise a second box. "IPS", appended to those blanks, is finally accepted
    // and closes the dialog.
    key("btnMass")->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Необходимо заполнить поле!");
    EXPECT_EQ(dialogs.shown[0].text, "Необходимо заполнить поле!");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Stop);

    QTest::keyClicks(field(), "  ");
    key("btnMass")->click();
    EXPECT_TRUE(dialog->isVisible()) << "blanks alone are no name";
    EXPECT_EQ(dialogs.shown.size(), 2u);

    QTest::keyClicks(field(), "IPS");
    key("btnMass")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(TAddMassTest, digitsOnlyModeRefusesEverythingElseAndKeepsSixDigits) {
    open(EntryMode::SerialNumber);
    field()->clear();
    // Only digits pass and only six are kept: "12a.3-45:678" yields the digits 12345678, cut to
    // "123456".
    QTest::keyClicks(field(), "12a.3-45:678");
    EXPECT_EQ(field()->text().toStdString(), "123456");
    field()->clear();
    // Tapping the letter key in serial number mode adds nothing, so the field then holds only "7".
    tap("key_й"); // the letters of the standard keyboard are refused too
    tap("key_7");
    EXPECT_EQ(field()->text().toStdString(), "7");
}

TEST_F(TAddMassTest, namesLoseTheCharactersFilesCannotHold) {
    open(EntryMode::AddMass);
    // The C++ "\\" is one backslash; the brackets, dot, equals sign, slash, backslash and colon
    // are all dropped, leaving "ABCDEF".
    QTest::keyClicks(field(), "[A.B=C/D\\E:F");
    EXPECT_EQ(field()->text().toStdString(), "ABCDEF");
    field()->clear();
    // The inserted newline stays until the field is next edited; typing "z" at the end then gives
    // "xyz".
    field()->insert("x\ny"); // a paste goes through the same filter once edited
    QTest::keyClick(field(), Qt::Key_End);
    QTest::keyClicks(field(), "z");
    EXPECT_EQ(field()->text().toStdString(), "xyz");
}

TEST_F(TAddMassTest, theOnScreenKeyboardTypesIntoTheField) {
    open(EntryMode::AddLayer);
    // Trace: д, а, space, 1 give "да 1", and Backspace removes only the last character.
    tap("key_д");
    tap("key_а");
    tap("keySpace");
    tap("key_1");
    EXPECT_EQ(field()->text().toStdString(), "да 1");
    tap("keyBackspace");
    EXPECT_EQ(field()->text().toStdString(), "да ");

    // The layout button swaps the letter keys, so English key names exist and the Russian ones are
    // gone.
    tap("btnKbdLayout");
    ASSERT_NE(key("key_q"), nullptr) << "EN/RU shows the English letters";
    EXPECT_EQ(key("key_д"), nullptr);
    tap("keyShift");
    tap("key_Q");
    // After one shifted "Q", the next tap on the same key types a lowercase "q".
    tap("key_q"); // shift applies to one letter
    tap("key_&");
    EXPECT_EQ(field()->text().toStdString(), "да Qq&");
    EXPECT_EQ(key("key_&")->text().toStdString(), "&&") << "a lone & would show as nothing";
}

TEST_F(TAddMassTest, escapeClearsTheFieldThenCancels) {
    // The first Escape only empties "Dentin" and keeps the dialog open; the second rejects it.
    open(EntryMode::RenameMass, "Dentin");
    QTest::keyClick(field(), Qt::Key_Escape);
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(field(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(TAddMassTest, enterConfirmsLikeOk) {
    open(EntryMode::RenameLayer, "Dentin");
    tap("keyEnter");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(TAddMassTest, tickingPressingPutsItsCaptionIntoTheName) {
    open(EntryMode::AddLayer, "Layer");
    QCheckBox* press = dialog->findChild<QCheckBox*>("PressCheckBox");
    // Ticking replaces "Layer" with the press caption plus a blank. After editing the text to
    // "other", unticking still leaves the caption in the field.
    press->click();
    EXPECT_EQ(field()->text().toStdString(), "Прессование ");
    field()->setText("other");
    press->click();
    EXPECT_FALSE(dialog->pressChecked());
    EXPECT_EQ(field()->text().toStdString(), "Прессование ");
}

TEST_F(TAddMassTest, itsLanguageMenuSwitchesTheConsoleAndRelabelsTheDialog) {
    open(EntryMode::AddMass);
    // The dialog's own menu changes the whole console: the main menu is relabelled and index "1"
    // is stored as LastLanguage under "KRN LAST USER".
    dialog->findChild<QAction*>("mmEnglish")->trigger();
    EXPECT_EQ(model.catalogue.languageIndex(), Language::English);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Add Mass");
    EXPECT_EQ(windows->console().menuItem("mmAddition")->text().toStdString(), "Settings");
    EXPECT_EQ(model.consoleParameters.readString("KRN LAST USER", "LastLanguage", ""), "1");
    EXPECT_TRUE(dialog->findChild<QAction*>("mmEnglish")->isChecked());
}

TEST_F(TAddMassTest, pairingStoresTheSerialNumberTypedIntoTheDialog) {
    // The answer is queued before the menu action because triggering it blocks in the modal
    // dialog; the lambda then types 4521 and presses OK inside that loop.
    QTimer::singleShot(0, [this] {
        QLineEdit* edit = field();
        edit->clear();
        QTest::keyClicks(edit, "4521");
        key("btnMass")->click();
    });
    // On acceptance, 4521 is stored both in the model and under "KRN PAIRING"/"KRN_SN" in the
    // console parameters.
    windows->console().menuItem("mmSerialNumber")->trigger();
    EXPECT_EQ(model.pairedSerialNumber, 4521u);
    EXPECT_EQ(model.consoleParameters.readString("KRN PAIRING", "KRN_SN", ""), "4521");
}

TEST_F(TAddMassTest, cancelledPairingChangesNothing) {
    model.pairedSerialNumber = 77;
    // Rejecting from inside the modal loop must leave the earlier number 77 untouched and must not
    // create the console parameters file at all.
    QTimer::singleShot(0, [this] { dialog->reject(); });
    windows->console().mmSerialNumberClick();
    EXPECT_EQ(model.pairedSerialNumber, 77u);
    EXPECT_FALSE(std::filesystem::exists(model.paths.consoleParameters));
}

} // namespace
} // namespace krn
