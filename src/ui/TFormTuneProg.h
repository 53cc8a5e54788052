#pragma once

#include "console/ConsoleModel.h"
#include "core/OperatorDialogs.h"
#include "core/Shell.h"
#include "programs/SoundFileDialog.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace krn {

// The program settings window: the logged-in user's end-of-program sound and report question,
// and the link to the maker's mass downloads. Its toggles and Browse change the user's settings
// in memory at once (they last until the next login); Save writes them to the user's file.
class TFormTuneProg : public QDialog {
    Q_OBJECT
public:
    TFormTuneProg(ConsoleModel& model, OperatorDialogs& dialogs, QWidget* parent = nullptr);
    ~TFormTuneProg() override;

    // Browse's dialog and the browser behind the link; the Qt ones until a test sets its own.
    void setSoundFileDialog(SoundFileDialog& dialog) { m_fileDialog = &dialog; }
    void setShell(Shell& shell) { m_shell = &shell; }

    // Texts in the current language and the controls as the user's settings stand.
    void FormShow();
    void cbSystemSoundClick();
    void cbEndProgWindowClick();
    void btnBrowseEndProgClick();
    void btnSaveClick();
    void lbDownloadMassesClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildEndProgGroup();
    void relabel();
    void showSettings();
    void markLink(bool hovered);
    void tell(const TextPair& caption, std::string text, DialogIcon icon);
    EndProgramSettings* settings();

    ConsoleModel& m_model;
    OperatorDialogs& m_dialogs;
    std::unique_ptr<SoundFileDialog> m_qtFileDialog;
    std::unique_ptr<Shell> m_qtShell;
    SoundFileDialog* m_fileDialog;
    Shell* m_shell;

    QLabel* m_lblCaption = nullptr;
    QLabel* m_lblSound = nullptr;
    QGroupBox* m_gbEndProg = nullptr;
    QCheckBox* m_cbSystemSound = nullptr;
    QLineEdit* m_edtBrowseEndProg = nullptr;
    QPushButton* m_btnBrowseEndProg = nullptr;
    QToolButton* m_imEndProg = nullptr;
    QCheckBox* m_cbEndProgWindow = nullptr;
    QPushButton* m_btnSave = nullptr;
    QLabel* m_lbDownloadMasses = nullptr;
};

} // namespace krn
