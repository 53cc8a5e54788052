#pragma once

#include "console/ConsoleModel.h"
#include "core/OperatorDialogs.h"
#include "core/SoundPlayer.h"

#include <QHash>
#include <QMainWindow>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QMenu;
class QToolButton;

namespace krn {

class FurnaceSession;
class MessageMemo;
class PortComboBox;
struct OpenOutcome;
class ParameterEditor;
class ParameterPages;
class ProgramFileDialogs;
class ProgramFiles;
class ProgramPanel;
class QtProgramFileDialogs;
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

    // The program library in the upper panel: choosing a mass and a layer, the parameter
    // fields, and the program files.
    void lbNamesClick(int mass);
    void lbLayersClick(int layer);
    void Edit1Change(std::size_t parameter);
    void Edit21Change(std::size_t parameter);
    void Edit1Exit();
    void Edit21Exit();
    void OpenFactoryMass();
    void AutoOpenFileMass(const std::filesystem::path& file);
    void OpenFileMassMode(int mode);
    void sbOpenFileClick();
    void sbAddFileClick();
    void sbSaveFileClick();
    // Where the open, add and save commands get their files (the Qt file dialogs by default).
    void setProgramFileDialogs(ProgramFileDialogs& dialogs);

    // The furnace buttons and the send button (and its menu item).
    void sbChamberOpenClick();
    void sbChamberCloseClick();
    void sbTemperatureClick(); // `sbMnlHeat`
    void sbPressureClick();    // `sbMnlPump`
    void sbRstClick();
    void btnSendClick();
    // "Выбор порта": the port dialog, after the log line.
    void mmPortClick();
    // The console's own port list, shown after the port dialog was cancelled: opening it lists
    // the ports afresh (`SelPortClick`), choosing one opens it (`cmbSelPortChange`).
    void SelPortClick();
    void cmbSelPortChange(int row);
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
    // Another layer was chosen (or none), or the chosen layer's values changed: the graph
    // draws the planned profile again.
    void currentLayerChanged();
    // Every field of the shown page passed the range test on leaving a field: when a program
    // of that kind runs, the furnace gets the edited layer again without a new start.
    void parametersAccepted(bool pressing);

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

    void buildProgramLibrary();
    void relabelProgramLibrary();
    std::filesystem::path factoryLibraryFile() const;
    void showLibrary();
    void showOpened(const OpenOutcome& outcome);
    void showFileError(const std::string& text);
    void warnTimeFormat();
    void refocusAfterFailedTest(bool pressing, std::size_t parameter, bool timeFormat);

    QHBoxLayout* buildMessagesRow(QWidget* parent);
    void connectFurnace();
    void relabelFurnaceControls();
    void showStatusPanels();
    void showSendEnabled();
    void showPortList();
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
    PortComboBox* m_cmbSelPort = nullptr;
    MessageMemo* m_memo = nullptr;
    StatusLine* m_statusLine = nullptr;
    TAddMass* m_entryDialog = nullptr;
    std::unique_ptr<ParameterEditor> m_paramEditor;
    std::unique_ptr<ProgramFiles> m_programFiles;
    std::unique_ptr<QtProgramFileDialogs> m_qtFileDialogs;
    ProgramFileDialogs* m_fileDialogs = nullptr;
    // A field that failed the range test gets the focus back once the focus change is over;
    // leaving other fields meanwhile runs no test.
    bool m_refocusPending = false;
    std::uint32_t m_shownColour = 0; // the background last applied; 0 before the first
    bool m_destroyed = false;
};

} // namespace krn
