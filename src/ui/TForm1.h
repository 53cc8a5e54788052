#pragma once

#include "console/ConsoleModel.h"
#include "console/TelemetryViewing.h"
#include "core/OperatorDialogs.h"
#include "core/SoundPlayer.h"
#include "ui/EntryDialogText.h"
#include "ui/RunLock.h"

#include <QHash>
#include <QMainWindow>
#include <cstdint>
#include <optional>
#include <string>

class QAction;
class QMenu;
class QSplitter;
class QToolButton;

namespace krn {

struct OpenOutcome;
class ConsoleGraph;
class ConsoleScreens;
class FurnaceActions;
class FurnaceControls;
class FurnaceView;
class GraphPanel;
class ProfileGraph;
class MessagePanel;
class ProgramLibraryPanel;
class ReportPrinting;
class StatusLine;
class TAddMass;
class TFormTuneProg;

// The standard console: menu, speed buttons and status line around its panels: the program
// library with the parameter pages above, the messages with the furnace controls below and the
// graph beside them. It keeps its menus' handlers; the panels keep theirs.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Throws FolderCreationError when the log folder cannot be created.
    TForm1(ConsoleModel& model, ConsoleScreens& screens, FurnaceActions& furnace, FurnaceView& view,
           ConsoleGraph& graph, OperatorDialogs& dialogs, SoundPlayer& sound,
           QWidget* parent = nullptr);

    void ReLanguageForm1();
    // Ticks the language item of `language`.
    void tickLanguage(Language language);
    void mmRussianClick();
    void mmEnglishClick();

    void mmExitClick();
    void mmQuickModeClick();
    void mmStandardModeClick();
    void mmNightModeClick();
    void mmVersionClick();
    void mmSerialNumberClick();
    void mmAbout1Click();
    void mmProgramClick();
    void mmPrintClick();
    void mmReportPdfClick();

    void BeepOnClick();
    void ShowHint(const QString& hint);
    // The console's part of the end of the application; the windows call it once, before they
    // go.
    void FormDestroy();

    // The shared entry dialog, made at its first use.
    TAddMass& entryDialog();
    // The program settings window, made at its first use.
    TFormTuneProg& tuneProgWindow();

    // The display tick: the furnace controls and the background show the furnace as it is now,
    // and a running program keeps its controls locked.
    void refreshFurnaceViews();

    // The graph shows the shared window as it is now.
    void repaintGraph();

    // F7 in either console: the telemetry password, then the recorded curve on and off.
    void telemetryKeyF7();

    // The cyclic box's number of runs, typed in the entry dialog; nothing on Cancel.
    std::optional<std::string> askCycleCount();
    // The field of a parameter of the selected layer's kind takes the focus.
    void focusParameter(std::uint8_t index);

    QAction* menuItem(const QString& name) const { return m_menuItems.value(name); }
    QToolButton* speedButton(const QString& name) const { return m_speedButtons.value(name); }
    StatusLine& statusLine() const { return *m_statusLine; }
    ProgramLibraryPanel& programLibrary() const { return *m_library; }
    FurnaceControls& furnaceControls() const { return *m_furnaceControls; }
    GraphPanel& graph() const { return *m_graph; }
    ReportPrinting& report() const { return *m_report; }
    // The quick console's graph, which the report pictures while that console is active.
    void attachQuickGraph(const ProfileGraph& graph) { m_quickGraph = &graph; }
    // The graph the report pictures: the active console's.
    const ProfileGraph& reportCanvas() const;

signals:
    // Yes to night mode: the furnace closes the chamber and goes to night mode.
    void nightModeRequested();
    // The settings menu was opened: the furnace is asked for fresh settings.
    void settingsMenuOpened();
    // The service menu's windows: service settings, office parameters, autotest.
    void serviceBasicRequested();
    void officeRequested();
    void autotestRequested();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    QMenu* addMenu(QWidget* parentMenu, const char* name);
    QAction* addItem(QMenu* menu, const char* name);
    void buildLanguageItems();
    void buildSpeedButtons();
    void connectFileCommands();
    void connectEditCommands();
    void connectRunCommands();
    void buildRunLock();
    void buildCentral(ConsoleGraph& graph);
    void showLayerOnGraph();
    void adoptOpenedRecording(const OpenOutcome& outcome);
    FurnaceControls* buildFurnaceControls(QWidget* parent);
    void relabelMenus();
    void relabelSpeedButtons();
    void enableUserMenus();

    void chooseLanguage(Language language);
    void fitSplitter();
    void FormShow();
    void FormActivate();

    std::uint32_t backgroundColour() const;
    void applyBackground();

    ConsoleModel& m_model;
    ConsoleScreens& m_screens;
    FurnaceActions& m_furnace;
    ConsoleGraph& m_graphModel;
    FurnaceView& m_view;
    OperatorDialogs& m_dialogs;
    SoundPlayer& m_sound;
    QHash<QString, QAction*> m_menuItems;
    QHash<QString, QToolButton*> m_speedButtons;
    QAction* m_russian = nullptr;
    QAction* m_english = nullptr;
    StatusLine* m_statusLine = nullptr;
    ProgramLibraryPanel* m_library = nullptr;
    MessagePanel* m_messages = nullptr;
    FurnaceControls* m_furnaceControls = nullptr;
    GraphPanel* m_graph = nullptr;
    const ProfileGraph* m_quickGraph = nullptr;
    ReportPrinting* m_report = nullptr;
    QSplitter* m_splitter = nullptr;
    bool m_splitterMoved = false; // the operator's division stands
    RunLock m_runLock;
    TAddMass* m_entryDialog = nullptr;
    EntryDialogText m_passwordEntry;
    TelemetryViewing m_telemetryViewing;
    TFormTuneProg* m_tuneProg = nullptr;
    std::uint32_t m_shownColour = 0; // the background last applied; 0 before the first
    bool m_destroyed = false;
};

} // namespace krn
