#pragma once

#include "console/ConsoleModel.h"
#include "console/ConsoleScreens.h"
#include "console/QuickConsole.h"
#include "console/QuickKeys.h"
#include "core/OperatorDialogs.h"
#include "core/SoundPlayer.h"
#include "run/FurnaceActions.h"
#include "run/FurnaceView.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QPushButton;

namespace krn {

class ConsoleGraph;
class ParameterPages;
class ProfileGraph;
class QuickHintPanel;
class QuickMassesTab;
class QuickStatePanel;
class QuickStepTable;
class QuickTabs;
class TForm1;

// The quick (touch) console `TQForm`. It owns no data: it is a second view of the console's
// model and the furnace, shown on the display tick, and it acts through the furnace's actions,
// the quick console's decisions and the standard console's handlers. Hidden until the operator
// picks quick mode.
class TQForm : public QMainWindow {
    Q_OBJECT
public:
    // The left tabs and the right tabs, by number.
    enum LeftTab { kMassesTab = 0, kParametersTab = 1 };
    enum RightTab { kGraphTab = 0, kTableTab = 1 };

    // `pollTicks`: the poll cycle's completed ticks, which the pop-up hint counts.
    TQForm(ConsoleModel& model, ConsoleScreens& screens, FurnaceActions& actions,
           const FurnaceView& furnace, ConsoleGraph& graph, OperatorDialogs& dialogs,
           SoundPlayer& sound, std::function<std::uint64_t()> pollTicks, QWidget* parent = nullptr);
    ~TQForm() override;

    // The standard console, made after this one: its handlers carry out the menus, the lists
    // and the parameter pages of this console.
    void attachStandard(TForm1& console);

    // Ticks the language item of the current language (after every language choice).
    void tickLanguage(Language language);
    // `FormShow`: every text in the current language, and its item ticked.
    void applyLanguage();
    // The display tick: the furnace, the run, the lists and the pop-up hint as they are now.
    void refresh();
    // The graph shows the shared window as it is now (once a second, and on a layer choice).
    void repaintGraph();
    // A start refused by the layer check: the parameters tab at the field.
    void focusParameter(std::uint8_t index);
    // What a typed key does (`FormKeyDown`); whether it was a hot key.
    bool FormKeyDown(const KeyStroke& stroke);

    QuickConsole& decisions() { return m_quick; }
    QAction* menuItem(const QString& name) const { return m_menuItems.value(name); }
    QuickTabs& leftTabs() const { return *m_pageControl1; }
    QuickTabs& rightTabs() const { return *m_pageControl3; }
    ParameterPages& parameterPages() const { return *m_parameters; }
    QuickStepTable& stepTable() const { return *m_table; }
    QuickHintPanel& hintPanel() const { return *m_hint; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildMenus();
    QMenu* addMenu(QWidget* parentMenu, const char* name);
    QAction* addItem(QMenu* menu, const char* name);
    void forwardMenus();
    void relabelMenus();
    QWidget* buildTop(QWidget* parent);
    QWidget* buildParameters(QWidget* parent);
    QWidget* buildGraph(QWidget* parent);
    QPushButton* addButton(const char* name, void (TQForm::*handler)());
    void relabelButtons();

    void BeepOnClick();
    void QcbMassesChange(int mass);
    void QlbLayersClick(int layer);
    void layerChanged();
    void FillTable();
    void btStartPausePrgClick();
    void btStopPrgClick();
    void btUpClick();
    void btDnClick();
    void btHeatClick();
    void btPumpClick();
    void btExitClick();
    void btnStandByClick();
    void mmStandardModeClick();
    void scrollParameters(int direction);
    void openParameters();
    void focusLayerList();
    bool mayChangeLeftTab(int index);
    void showPopupHint();
    void placeHint();
    void FormActivate();

    ConsoleModel& m_model;
    ConsoleScreens& m_screens;
    FurnaceActions& m_actions;
    const FurnaceView& m_furnace;
    ConsoleGraph& m_graph;
    OperatorDialogs& m_dialogs;
    SoundPlayer& m_sound;
    std::function<std::uint64_t()> m_pollTicks;
    QuickConsole m_quick;
    QPointer<TForm1> m_standard;
    QHash<QString, QAction*> m_menuItems;
    QAction* m_russian = nullptr;
    QAction* m_english = nullptr;
    QuickStatePanel* m_state = nullptr;
    QHash<QString, QPushButton*> m_buttons;
    QuickTabs* m_pageControl1 = nullptr;
    QuickTabs* m_pageControl3 = nullptr;
    QuickMassesTab* m_masses = nullptr;
    ParameterPages* m_parameters = nullptr;
    ProfileGraph* m_qpbGraph = nullptr;
    QuickStepTable* m_table = nullptr;
    QuickHintPanel* m_hint = nullptr;
    QPushButton* m_fullView = nullptr;
};

} // namespace krn
