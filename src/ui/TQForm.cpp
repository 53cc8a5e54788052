/*
 * Builds and drives the quick touch console window. It holds a state panel and seven large buttons
 * on top, a left tab pair (masses, parameters), a right tab pair (graph, step table) and a
 * floating hint panel. The constructor builds all of it and installs an application-wide key
 * filter. attachStandard must then be given the standard console before the menus, the library
 * lists or the mirrored parameter pages do anything, since they act through m_standard. refresh
 * runs on each display tick and pulls state from the furnace view and the model; operator input
 * goes through m_quick, m_actions or the standard console's handlers.
 */
#include "ui/TQForm.h"

#include "console/ConsoleCommands.h"
#include "console/ConsoleGraph.h"
#include "console/FurnaceViews.h"
#include "console/QuickHint.h"
#include "console/QuickLayerLabels.h"
#include "core/texts/ConsoleTexts.h"
#include "core/texts/QuickTexts.h"
#include "run/RunCaptions.h"
#include "ui/ConsoleStyle.h"
#include "ui/LibraryList.h"
#include "ui/NumericKeypad.h"
#include "ui/ParameterPages.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/QtText.h"
#include "ui/TForm1.h"
#include "ui/graph/ProfileGraph.h"
#include "ui/quick/QuickHintPanel.h"
#include "ui/quick/QuickMassesTab.h"
#include "ui/quick/QuickStatePanel.h"
#include "ui/quick/QuickStepTable.h"
#include "ui/quick/QuickTabs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace krn {

namespace {

namespace qt = texts::quick;

// Minimum height of the seven main buttons in pixels; the scroll arrows are fixed squares of
// kScrollButtonSize.
constexpr int kButtonHeight = 64;
constexpr int kScrollButtonSize = 48;

struct ButtonText {
    const char* name;
    const TextPair& caption;
    const TextPair& hint;
};

// Every name here must also be created in buildTop, because relabelButtons calls setText on
// m_buttons.value(name), which is null for a name never added.
const ButtonText buttonTexts[] = {
    {"btStartPausePrg", qt::kBtStart, qt::kBtStartHint},
    {"btStopPrg", qt::kBtStop, qt::kBtStopHint},
    {"btDn", qt::kBtOpen, qt::kBtOpenHint},
    {"btUp", qt::kBtClose, qt::kBtCloseHint},
    {"btHeat", qt::kBtHeat, qt::kBtHeatHint},
    {"btPump", qt::kBtPump, qt::kBtPumpHint},
    {"btExit", qt::kBtExit, qt::kBtExitHint},
};

// The key of a key event as the quick console's decisions take it.
KeyStroke strokeOf(const QKeyEvent& event) {
    // Fields not set below keep KeyStroke's defaults; which strokes become hot keys is decided by
    // quickKey, not here.
    KeyStroke stroke;
    stroke.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    stroke.alt = event.modifiers().testFlag(Qt::AltModifier);
    stroke.f7 = event.key() == Qt::Key_F7;
    stroke.escape = event.key() == Qt::Key_Escape;
    const QString text = event.text();
    // Letters A–Z are taken from the key code, so they arrive as upper-case Latin whatever the
    // Shift state. Other keys use the typed text when it is one character. Only when neither
    // applies are key codes strictly between 0x400 and 0x460 used as they are.
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        stroke.letter = static_cast<char32_t>(event.key());
    else if (text.size() == 1)
        stroke.letter = text.at(0).unicode();
    else if (event.key() > 0x400 && event.key() < 0x460)
        stroke.letter = static_cast<char32_t>(event.key());
    return stroke;
}

} // namespace

// m_quick is built from m_pollTicks after that member has been moved in; this holds only because
// m_pollTicks is declared before m_quick in the class, as members initialise in declaration order.
TQForm::TQForm(ConsoleModel& model, ConsoleScreens& screens, FurnaceActions& actions,
               const FurnaceView& furnace, ConsoleGraph& graph, OperatorDialogs& dialogs,
               SoundPlayer& sound, std::function<std::uint64_t()> pollTicks, QWidget* parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_screens(screens)
    , m_actions(actions)
    , m_furnace(furnace)
    , m_graph(graph)
    , m_dialogs(dialogs)
    , m_sound(sound)
    , m_pollTicks(std::move(pollTicks))
    , m_quick(model, actions, furnace, m_pollTicks) {
    setObjectName("TQForm");
    // Closing this window does not count toward quitting the application, so close leaves the rest
    // of the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The menus come first so the menu bar and m_menuItems exist before applyLanguage relabels
    // them at the end of the constructor.
    buildMenus();

    auto* central = new QWidget(this);
    central->setObjectName("QuickCentral");
    // Touch targets: 48 px for every button, 64 px for the seven; the arrows need no padding.
    // The entered parameter field is light blue (0x00F3E6D5 in the furnace's BGR colours).
    central->setStyleSheet(QStringLiteral(
        "QWidget#pcParameter QLineEdit:focus { background: #d5e6f3; }"
        "QPushButton { min-height: 46px; }"
        "QPushButton#btStartPausePrg, QPushButton#btStopPrg, QPushButton#btDn, QPushButton#btUp, "
        "QPushButton#btHeat, QPushButton#btPump, QPushButton#btExit { min-height: 62px; "
        "padding: 0 8px; }"
        "QPushButton#btScrollParamsUp, QPushButton#btScrollParamsDn, "
        "QPushButton#btnScrollTableUp, QPushButton#btnScrollTableDn { padding: 0; }"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(buildTop(central));

    auto* pages = new QHBoxLayout;
    pages->setSpacing(6);
    // The left tabs ask mayChangeLeftTab before switching, so the quick console can refuse to
    // leave a tab; the right tabs below always allow it after a beep.
    m_pageControl1 = new QuickTabs([this](int index) { return mayChangeLeftTab(index); }, central);
    m_pageControl1->setObjectName("PageControl1");
    m_masses = new QuickMassesTab(m_model.catalogue, m_pageControl1);
    m_masses->setObjectName("TabSheet1");
    // Tabs must be added in the order of LeftTab and RightTab, since those enum values are used as
    // tab indexes throughout.
    m_pageControl1->addTab(m_masses, QString());
    m_pageControl1->addTab(buildParameters(m_pageControl1), QString());
    m_pageControl3 = new QuickTabs(
        [this](int) {
            BeepOnClick();
            return true;
        },
        central);
    m_pageControl3->setObjectName("PageControl3");
    m_pageControl3->addTab(buildGraph(m_pageControl3), QString());
    m_table = new QuickStepTable(m_pageControl3);
    m_table->setObjectName("TabSheet6");
    m_pageControl3->addTab(m_table, QString());
    // The right side gets slightly more width, at a stretch of 5 to 6.
    pages->addWidget(m_pageControl1, 5);
    pages->addWidget(m_pageControl3, 6);
    layout->addLayout(pages, 1);
    setCentralWidget(central);

    // The hint panel is a child of the central widget but in no layout; placeHint positions it
    // over the right tabs, and its close callback tells m_quick to hide the hint.
    m_hint = new QuickHintPanel([this] { m_quick.hideHint(); }, central);

    connect(m_masses, &QuickMassesTab::massChosen, this, &TQForm::QcbMassesChange);
    connect(m_masses, &QuickMassesTab::massesDroppedDown, this, &TQForm::BeepOnClick);
    connect(m_masses, &QuickMassesTab::layerChosen, this, &TQForm::QlbLayersClick);
    connect(m_masses, &QuickMassesTab::standByClicked, this, &TQForm::btnStandByClick);
    // Sees key presses for every object in the application; eventFilter narrows them to this
    // window, and the destructor removes the filter again.
    qApp->installEventFilter(this);
    applyLanguage();
    FillTable();
}

TQForm::~TQForm() {
    qApp->removeEventFilter(this);
}

QWidget* TQForm::buildTop(QWidget* parent) {
    auto* top = new QWidget(parent);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_state = new QuickStatePanel(m_model.catalogue, top);
    row->addWidget(m_state, 1);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    // Grid position follows array order at four per row. Indexes 0–3 (start, stop, heat, pump)
    // fill row 0; btDn at index 5, for example, goes to row 5/4 = 1, column 5%4 = 1.
    const std::array<std::pair<const char*, void (TQForm::*)()>, 7> buttons{{
        {"btStartPausePrg", &TQForm::btStartPausePrgClick},
        {"btStopPrg", &TQForm::btStopPrgClick},
        {"btHeat", &TQForm::btHeatClick},
        {"btPump", &TQForm::btPumpClick},
        {"btUp", &TQForm::btUpClick},
        {"btDn", &TQForm::btDnClick},
        {"btExit", &TQForm::btExitClick},
    }};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* button = addButton(buttons[i].first, buttons[i].second);
        // addButton parents the button to the form; it is moved under the top widget, which lays
        // it out.
        button->setParent(top);
        grid->addWidget(button, static_cast<int>(i / 4), static_cast<int>(i % 4));
    }
    row->addLayout(grid, 2);
    // The full-view button starts hidden and is placed in no layout; a click resets the shared
    // graph to its full view and repaints it.
    m_fullView = new QPushButton(top);
    m_fullView->setObjectName("btFullView");
    m_fullView->hide();
    connect(m_fullView, &QPushButton::clicked, this, [this] {
        m_graph.showFullView();
        repaintGraph();
    });
    return top;
}

QPushButton* TQForm::addButton(const char* name, void (TQForm::*handler)()) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setMinimumHeight(kButtonHeight);
    // No focus, so a tap on a button leaves keyboard focus where it was, such as in a parameter
    // field.
    button->setFocusPolicy(Qt::NoFocus);
    QFont font = button->font();
    font.setPointSize(font.pointSize() + 3);
    font.setBold(true);
    button->setFont(font);
    connect(button, &QPushButton::clicked, this, handler);
    // Registered by name for relabelButtons, refresh and FormKeyDown; a second button with the
    // same name would replace the first in the hash.
    m_buttons.insert(name, button);
    return button;
}

// The parameter pages are a second view of the standard console's, with scroll buttons and
// drag scrolling for the finger.
QWidget* TQForm::buildParameters(QWidget* parent) {
    auto* tab = new QWidget(parent);
    tab->setObjectName("TabSheet2");
    auto* row = new QHBoxLayout(tab);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);
    m_parameters =
        new ParameterPages(m_model.catalogue, tab, {"pcParameter", "ScrollBox1", "ScrollBox2"});
    m_parameters->keypad().setObjectName("tkEditNumPad");
    row->addWidget(m_parameters, 1);
    // Dragging with a left-button or touch press scrolls both parameter scroll areas' viewports.
    for (QScrollArea* box : {m_parameters->firingScroll(), m_parameters->pressingScroll()})
        QScroller::grabGesture(box->viewport(), QScroller::LeftMouseButtonGesture);
    auto* buttons = new QVBoxLayout;
    // Each arrow scrolls both scroll areas by three quarters of a viewport; the stretch added
    // after the up arrow pushes the down arrow to the bottom.
    for (const auto& [name, text, direction] :
         {std::tuple{"btScrollParamsUp", "▲", -1}, std::tuple{"btScrollParamsDn", "▼", 1}}) {
        auto* button = new QPushButton(QString::fromUtf8(text), tab);
        button->setObjectName(name);
        button->setFixedSize(kScrollButtonSize, kScrollButtonSize);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this,
                [this, step = direction] { scrollParameters(step); });
        buttons->addWidget(button);
        if (direction < 0)
            buttons->addStretch(1);
    }
    row->addLayout(buttons);
    // Only the operator's toggles reach the furnace actions, since refresh sets the box under a
    // QSignalBlocker.
    connect(m_parameters->cycleBox(), &QCheckBox::toggled, this,
            [this](bool ticked) { m_actions.setCyclicTicked(ticked); });
    return tab;
}

QWidget* TQForm::buildGraph(QWidget* parent) {
    auto* tab = new QWidget(parent);
    tab->setObjectName("TabSheet3");
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    m_qpbGraph = new ProfileGraph(
        m_graph, MarginRule::Quick, [] { return std::nullopt; }, tab);
    m_qpbGraph->setObjectName("QpbGraph");
    layout->addWidget(m_qpbGraph);
    return tab;
}

// m_standard is a QPointer, so it reads as null if the standard console is destroyed; every use
// checks it except forwardMenus, which is only reached once it is set.
void TQForm::attachStandard(TForm1& console) {
    m_standard = &console;
    console.attachQuickGraph(*m_qpbGraph);
    ProgramLibraryPanel& library = console.programLibrary();
    // The library edits this console's parameter pages as a mirror of its own.
    library.addMirrorPages(*m_parameters);
    connect(&library, &ProgramLibraryPanel::currentLayerChanged, this, &TQForm::layerChanged);
    forwardMenus();
    // Brings the graph and table in line with the library's current layer at once, without waiting
    // for a change signal.
    layerChanged();
}

void TQForm::tickLanguage(Language language) {
    (language == Language::English ? m_english : m_russian)->setChecked(true);
}

void TQForm::applyLanguage() {
    const MessageCatalogue& catalogue = m_model.catalogue;
    // With no layer selected, the masses tab is made current before the texts are set.
    if (!m_model.programs.layerSelected())
        m_pageControl1->setCurrentIndex(kMassesTab);
    setWindowTitle(qtext(catalogue, texts::console::kAppTitle));
    relabelMenus();
    relabelButtons();
    m_state->relabel();
    m_masses->relabel();
    m_parameters->relabel();
    m_parameters->relabelCaptions();
    m_pageControl1->setTabText(kMassesTab, qtext(catalogue, qt::kTabMasses));
    m_pageControl1->setTabText(kParametersTab, qtext(catalogue, qt::kTabParameters));
    m_pageControl3->setTabText(kGraphTab, qtext(catalogue, qt::kTabGraph));
    m_pageControl3->setTabText(kTableTab, qtext(catalogue, qt::kTabTable));
    // The step table is refilled because FillTable passes the language index and the table's texts
    // depend on it.
    FillTable();
    tickLanguage(catalogue.languageIndex());
}

void TQForm::relabelButtons() {
    for (const ButtonText& text : buttonTexts) {
        QPushButton* button = m_buttons.value(text.name);
        button->setText(qtext(m_model.catalogue, text.caption));
        button->setToolTip(qtext(m_model.catalogue, text.hint));
    }
}

void TQForm::refresh() {
    const FurnaceStatus& status = m_furnace.status();
    const RunState& run = m_furnace.run();
    const Language language = m_model.catalogue.languageIndex();
    const bool runs = m_furnace.programRuns();
    m_state->refresh(status, m_furnace.furnaceAnswers());

    // quickRunView derives the start button's caption and whether the four furnace controls may be
    // used; start, stop and exit are not enabled or disabled here.
    const QuickRunView view = quickRunView(run, status, language);
    m_buttons.value("btStartPausePrg")->setText(qtext(view.startCaption));
    for (const char* name : {"btDn", "btUp", "btHeat", "btPump"})
        m_buttons.value(name)->setEnabled(view.controlsEnabled);
    m_masses->showLibrary(m_model.programs);
    // With no layer selected, the run line gets an empty layer name.
    m_masses->showRun(runs, m_model.programs.layerSelected() ? m_model.programs.selectedLayerName()
                                                             : std::string());
    const bool layer = m_model.programs.layerSelected();
    // The vacuum labels come from the current layer only when one is selected; otherwise
    // default-constructed labels are shown.
    const QuickVacuumLabels vacuum =
        layer ? quickVacuumLabels(m_model.programs.currentLayer()) : QuickVacuumLabels{};
    // The zone time shows as minutes and seconds only once the furnace has reported it; before
    // that the field is empty.
    m_masses->showSteps(status.zoneTimeReceived ? qtext(minutesSecondsText(status.zoneTime))
                                                : QString(),
                        qtext(vacuum.on), qtext(vacuum.off), qtext(view.zoneLabel));
    const auto lamp = standbyImage(status);
    // The standby button is lit only when standbyImage gives exactly 1; no image at all counts as
    // 0, unlit.
    m_masses->showStandby(m_quick.standbyButtonShown(), lamp.value_or(0) == 1);
    m_table->showProgress(run.quickTable, runs);
    {
        QCheckBox* cycleBox = m_parameters->cycleBox();
        // Blocked so that mirroring the run's cyclic flag does not emit toggled and travel back to
        // m_actions as an operator choice; the box is locked while a program runs.
        const QSignalBlocker quiet(cycleBox);
        cycleBox->setChecked(run.cyclicTicked);
        cycleBox->setEnabled(!runs);
    }
    // forwardMenus dereferences m_standard, so it runs only once the standard console is attached;
    // on every tick it makes the menu items follow the standard console's enabled state.
    if (m_standard)
        forwardMenus();
    showPopupHint();
}

void TQForm::showPopupHint() {
    const PopupHint& hint = m_model.popupHint;
    // The hint's visibility is judged against the current count of poll ticks.
    if (!hint.visible(m_pollTicks())) {
        m_hint->hide();
        return;
    }
    const auto text = quickHintText(hint.number(), m_model.catalogue.languageIndex());
    // A hint number without text shows an empty panel rather than hiding it.
    m_hint->showText(text ? qtext(*text) : QString());
    // Placed after the text is set, since the panel's size depends on that text.
    placeHint();
}

// Over the right page control, near its top, inside it.
void TQForm::placeHint() {
    // The right page control's rectangle in the central widget's coordinates, which the panel
    // shares as its parent. Example: control at (400, 40), size 600×500, panel 300 wide after
    // adjustSize: x = 400 + (600 − 300) / 2 = 550, y = 40 + 500 / 4 = 165.
    const QRect area(m_pageControl3->mapTo(centralWidget(), QPoint(0, 0)), m_pageControl3->size());
    // Capped to the control's width so adjustSize never makes the panel wider than the area it is
    // centred in.
    m_hint->setMaximumWidth(area.width());
    m_hint->adjustSize();
    m_hint->move(area.left() + (area.width() - m_hint->width()) / 2,
                 area.top() + area.height() / 4);
    // Raised so it stays above the tab widgets that share its parent.
    m_hint->raise();
}

void TQForm::repaintGraph() {
    // While hidden, no repaint is requested; the widget is painted anyway when the form is shown.
    if (isVisible())
        m_qpbGraph->update();
}

void TQForm::focusParameter(std::uint8_t index) {
    m_pageControl1->setCurrentIndex(kParametersTab);
    // The current layer's kind picks the pressing or the firing fields, and index numbers a field
    // within them.
    m_parameters->enterField(m_model.programs.currentLayer().isPressing(), index);
}

void TQForm::BeepOnClick() {
    m_sound.playClick();
}

void TQForm::QcbMassesChange(int mass) {
    BeepOnClick();
    // Without the standard console, choosing a mass only beeps; the standard library's handler
    // does the selection.
    if (m_standard)
        m_standard->programLibrary().lbNamesClick(mass);
}

void TQForm::QlbLayersClick(int layer) {
    BeepOnClick();
    // A negative index means no row; it, like a missing standard console, stops after the beep.
    // Otherwise the hint is hidden before the layer choice takes effect.
    if (layer < 0 || !m_standard)
        return;
    m_quick.hideHint();
    m_standard->programLibrary().lbLayersClick(layer);
}

// A layer chosen or its values changed: the graph at full view and the table afresh.
void TQForm::layerChanged() {
    // Only with a layer selected is the graph reset to its full view; the table is refilled either
    // way.
    if (m_model.programs.layerSelected())
        m_graph.showFullView();
    FillTable();
    repaintGraph();
}

void TQForm::FillTable() {
    // Null tells the table there is no layer, and currentLayer is read only when one is selected.
    m_table->FillTable(m_model.programs.layerSelected() ? &m_model.programs.currentLayer()
                                                        : nullptr,
                       m_model.catalogue.languageIndex());
}

bool TQForm::mayChangeLeftTab(int /*index*/) {
    // Every attempt beeps, refused ones too; m_quick decides whether the switch goes ahead.
    BeepOnClick();
    return m_quick.mayChangeTab();
}

void TQForm::btStartPausePrgClick() {
    BeepOnClick();
    m_quick.startPause();
    // The standby button is shown unlit right after start or pause; the next refresh sets its lamp
    // from the furnace status.
    m_masses->showStandby(m_quick.standbyButtonShown(), false);
}

void TQForm::btStopPrgClick() {
    BeepOnClick();
    m_quick.stop();
}

void TQForm::btUpClick() {
    BeepOnClick();
    m_quick.close();
}

void TQForm::btDnClick() {
    BeepOnClick();
    m_quick.open();
}

void TQForm::btHeatClick() {
    m_quick.heater();
    BeepOnClick();
}

void TQForm::btPumpClick() {
    m_quick.pump();
    BeepOnClick();
}

void TQForm::btExitClick() {
    // Goes through closeEvent, which can refuse during a run.
    close();
}

void TQForm::btnStandByClick() {
    BeepOnClick();
    m_quick.standBy();
}

void TQForm::mmStandardModeClick() {
    m_screens.showStandard();
    // With a layer selected, the standard library is clicked on that same layer so the standard
    // console opens on what this one showed.
    if (m_standard && m_model.programs.layerSelected())
        m_standard->programLibrary().lbLayersClick(m_model.programs.selectedLayer());
}

void TQForm::scrollParameters(int direction) {
    for (QScrollArea* box : {m_parameters->firingScroll(), m_parameters->pressingScroll()}) {
        QScrollBar* bar = box->verticalScrollBar();
        // Example: viewport 400 px high and direction −1 moves the bar up by 400 × 3 / 4 = 300.
        // QScrollBar clamps the value to its range, so scrolling past either end stops there.
        bar->setValue(bar->value() + direction * box->viewport()->height() * 3 / 4);
    }
}

void TQForm::openParameters() {
    // changeTo may refuse the switch, and then no field is entered; otherwise field 0 of the
    // current layer's firing or pressing page takes focus.
    if (!m_pageControl1->changeTo(kParametersTab))
        return;
    m_parameters->enterField(m_model.programs.currentLayer().isPressing(), 0);
}

// Key X: the first layer is chosen when none is.
void TQForm::focusLayerList() {
    // Does nothing while m_quick says the lists do not take keys.
    if (!m_quick.listsTakeKeys())
        return;
    m_pageControl1->setCurrentIndex(kMassesTab);
    LibraryList* layers = m_masses->layers();
    layers->setFocus(Qt::ShortcutFocusReason);
    // A layer is picked only when the list has at least one row. It goes through QlbLayersClick so
    // the choice beeps, hides the hint and selects through the standard library.
    if (layers->count() > 0 && !m_model.programs.layerSelected())
        QlbLayersClick(0);
}

bool TQForm::FormKeyDown(const KeyStroke& stroke) {
    // quickKey maps the stroke to an action. None returns false so the key goes on to its widget;
    // every other outcome returns true and swallows the key, even when the action is skipped
    // below.
    switch (quickKey(stroke)) {
    case QuickKey::None:
        return false;
    case QuickKey::Telemetry:
        if (m_standard)
            m_standard->telemetryKeyF7();
        repaintGraph();
        break;
    case QuickKey::HideHint:
        m_quick.hideHint();
        break;
    case QuickKey::Masses:
        m_pageControl1->changeTo(kMassesTab);
        break;
    case QuickKey::Parameters:
        openParameters();
        break;
    case QuickKey::StartPause:
        btStartPausePrgClick();
        break;
    case QuickKey::Stop:
        btStopPrgClick();
        break;
    case QuickKey::Open:
        // The furnace control keys act only while their button is visible.
        if (m_buttons.value("btDn")->isVisible())
            btDnClick();
        break;
    case QuickKey::Close:
        if (m_buttons.value("btUp")->isVisible())
            btUpClick();
        break;
    case QuickKey::Heater:
        if (m_buttons.value("btHeat")->isVisible())
            btHeatClick();
        break;
    case QuickKey::Pump:
        if (m_buttons.value("btPump")->isVisible())
            btPumpClick();
        break;
    case QuickKey::Graph:
        m_pageControl3->changeTo(kGraphTab);
        break;
    case QuickKey::Table:
        m_pageControl3->changeTo(kTableTab);
        break;
    case QuickKey::MassBox:
        // As in focusLayerList, the mass box takes focus only when m_quick lets the lists take
        // keys.
        if (m_quick.listsTakeKeys()) {
            m_pageControl1->setCurrentIndex(kMassesTab);
            m_masses->masses()->setFocus(Qt::ShortcutFocusReason);
        }
        break;
    case QuickKey::LayerList:
        focusLayerList();
        break;
    case QuickKey::StandBy:
        btnStandByClick();
        break;
    case QuickKey::Exit:
        close();
        break;
    }
    return true;
}

// The form sees every key that goes to it first, also in a field or the mass box; its modal
// dialogs are windows of their own and keep their keys.
bool TQForm::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are filtered, and only while the form is shown; everything else goes to the
    // base handler.
    if (event->type() != QEvent::KeyPress || !isVisible())
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // The key must be aimed at a widget inside this window, and no modal widget may be active;
    // receivers that are not widgets are passed on.
    if (!widget || widget->window() != this || QApplication::activeModalWidget())
        return QMainWindow::eventFilter(watched, event);
    // Returning true stops the key here, so a hot key never also types into the focused field.
    return FormKeyDown(strokeOf(*static_cast<QKeyEvent*>(event)));
}

// A tap outside the fields puts the number pad away (`FormClick`).
void TQForm::mousePressEvent(QMouseEvent* event) {
    // Presses that child widgets leave unaccepted propagate up to the form, so a tap on empty
    // space hides the number pad; the base handler still runs.
    m_parameters->hideKeypad();
    QMainWindow::mousePressEvent(event);
}

void TQForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Each show brings texts and state up to date at once instead of waiting for the next display
    // tick.
    applyLanguage();
    refresh();
}

void TQForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Only a shown hint is moved; showPopupHint places it whenever it appears.
    if (m_hint->isVisible())
        placeHint();
}

void TQForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Runs when the window has just become active, not when it loses activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TQForm::FormActivate() {
    // Marks this console as the active screen and keeps it maximised on its screen.
    m_model.activeScreen = ActiveScreen::Quick;
    if (!isMaximized())
        showMaximizedOnScreen(*this);
}

// Closing the quick console only hides it; the welcome window is then in front again.
void TQForm::closeEvent(QCloseEvent* event) {
    // When refuseCloseDuringRun refuses, the event is ignored and the window stays open.
    if (refuseCloseDuringRun(m_model, m_furnace.run(), m_dialogs)) {
        event->ignore();
        return;
    }
    // The active screen is reset only if it is still this one, so closing after a switch to the
    // standard console leaves that choice alone.
    if (m_model.activeScreen == ActiveScreen::Quick)
        m_model.activeScreen = ActiveScreen::None;
    event->accept();
}

} // namespace krn
