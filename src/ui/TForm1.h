#pragma once

#include "core/SoundPlayer.h"
#include "link/OperatorDialogs.h"
#include "ui/model/ConsoleModel.h"

#include <QHash>
#include <QMainWindow>
#include <memory>

class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QMenu;
class QToolButton;

namespace krn {

class FurnaceSession;
class MessageMemo;
class ParameterPages;
class ProgramPanel;
class StatusLine;
class TAddMass;
class TQForm;

// The standard console: menu, speed buttons, the program library and parameter pages, the
// message memo and the status line. It owns the furnace's handlers; the quick console and the
// welcome window call them.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Throws FolderCreationError when the log folder cannot be created.
    TForm1(ConsoleModel& model, FurnaceSession& furnace, OperatorDialogs& dialogs,
           SoundPlayer& sound, TQForm& quick, QWidget* parent = nullptr);
    ~TForm1() override;

    void ReLanguageForm1();
    void mmRussianClick();
    void mmEnglishClick();
    // The language switch for the other windows' language menus.
    void switchLanguage(Language language);

    void mmExitClick();
    void mmQuickModeClick();
    void mmStandardModeClick();
    void mmNightModeClick();
    void mmVersionClick();
    void mmSerialNumberClick();
    void mmAbout1Click();

    void BeepOnClick();
    void ShowHint(const QString& hint);
    // The console's part of the end of the application; main calls it once, before the
    // windows go.
    void FormDestroy();

    // The shared entry dialog, made at its first use.
    TAddMass& entryDialog();

    // The furnace buttons and the send button (and its menu item).
    void sbChamberOpenClick();
    void sbChamberCloseClick();
    void sbTemperatureClick(); // `sbMnlHeat`
    void sbPressureClick();    // `sbMnlPump`
    void sbRstClick();
    void btnSendClick();
    // The display tick: the status line, the temperature and pump captions, the chamber and
    // packet-error labels, the send button and the background show the furnace as it is now.
    void refreshFurnaceViews();

    QAction* menuItem(const QString& name) const { return m_menuItems.value(name); }
    QToolButton* speedButton(const QString& name) const { return m_speedButtons.value(name); }
    StatusLine& statusLine() const { return *m_statusLine; }
    ParameterPages& parameterPages() const { return *m_pages; }
    ProgramPanel& programPanel() const { return *m_programPanel; }

signals:
    void languageChanged(Language language);
    // Yes to night mode: the link queues closing the chamber and the night-mode command.
    void nightModeRequested();
    // The settings menu was opened: the link raises its request flag.
    void settingsMenuOpened();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QMenu* addMenu(QWidget* parentMenu, const char* name);
    QAction* addItem(QMenu* menu, const char* name);
    void buildLanguageItems();
    void buildSpeedButtons();
    void buildCentral();
    void relabelMenus();
    void relabelSpeedButtons();
    void tickLanguage();
    void setLanguage(Language language);

    void FormShow();
    void FormActivate();

    QHBoxLayout* buildMessagesRow(QWidget* parent);
    void connectFurnace();
    void relabelFurnaceControls();
    void showStatusPanels();
    void showSendEnabled();
    std::uint32_t backgroundColour() const;
    void applyBackground();

    ConsoleModel& m_model;
    FurnaceSession& m_furnace;
    OperatorDialogs& m_dialogs;
    SoundPlayer& m_sound;
    TQForm& m_quick;
    QHash<QString, QAction*> m_menuItems;
    QHash<QString, QToolButton*> m_speedButtons;
    QAction* m_russian = nullptr;
    QAction* m_english = nullptr;
    ProgramPanel* m_programPanel = nullptr;
    ParameterPages* m_pages = nullptr;
    QLabel* m_lblMessages = nullptr;
    QLabel* m_lblChamber = nullptr;
    QLabel* m_lblPacketErr = nullptr;
    QPushButton* m_btnSend = nullptr;
    MessageMemo* m_memo = nullptr;
    StatusLine* m_statusLine = nullptr;
    TAddMass* m_entryDialog = nullptr;
    std::uint32_t m_shownColour = 0; // the background last applied; 0 before the first
    bool m_destroyed = false;
};

} // namespace krn
