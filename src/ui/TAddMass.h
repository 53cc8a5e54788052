#pragma once

#include "console/ActiveScreen.h"
#include "console/EntryModes.h"
#include "core/MessageCatalogue.h"
#include "core/OperatorDialogs.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace krn {

class OnScreenKeyboard;

// The shared modal single-line entry dialog with its on-screen keyboard. Callers pick a mode
// (EntryModes) and get the typed text back on OK.
class TAddMass : public QDialog {
    Q_OBJECT
public:
    // The console's language switch; the dialog's language menu calls it.
    using LanguageSwitch = std::function<void(Language)>;

    TAddMass(const MessageCatalogue& catalogue, OperatorDialogs& dialogs,
             ActiveScreen& activeScreen, LanguageSwitch switchLanguage, QWidget* parent = nullptr);

    // Shows the dialog in a mode with a starting text; the finished text on OK, none on cancel.
    std::optional<std::string> ask(EntryMode mode, std::string_view initialText);

    // Sets the dialog up for a mode, as showing it does (ask calls it).
    void prepare(EntryMode mode, const QString& initialText);
    const EntryModeSpec& modeSpec() const { return *m_spec; }
    bool pressChecked() const;
    // The texts of the current mode in the current language.
    void ReLanguage();

    void btnMassClick();
    void btnKbdLayoutClick();
    void PressCheckBoxClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildHeader();
    void applyInputKind();
    void filterTypedText();
    void chooseLanguage(Language language);

    const MessageCatalogue& m_catalogue;
    OperatorDialogs& m_dialogs;
    ActiveScreen& m_activeScreen;
    LanguageSwitch m_switchLanguage;
    const EntryModeSpec* m_spec;

    QLabel* m_lblName = nullptr;
    QLineEdit* m_edtMass = nullptr;
    QToolButton* m_inputKind = nullptr;
    QLabel* m_lblCaption = nullptr;
    QLabel* m_lblNote = nullptr;
    QToolButton* m_iHelp = nullptr;
    OnScreenKeyboard* m_keyboard = nullptr;
    QPushButton* m_btnKbdLayout = nullptr;
    QCheckBox* m_pressCheckBox = nullptr;
    QPushButton* m_btnMass = nullptr;
    QAction* m_russian = nullptr;
    QAction* m_english = nullptr;
};

} // namespace krn
