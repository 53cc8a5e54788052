/*
 * Builds the standard console window and routes its commands: the constructor makes the menus,
 * speed buttons and status line, then the central panels, then the command connections and the run
 * lock, and only then starts the console and relabels everything. The order matters because
 * buildFurnaceControls looks up the speed buttons and menu items by name and passes the status
 * line, and buildRunLock finds the panels' widgets by name. Most handlers delegate to free console
 * functions, ConsoleScreens or FurnaceActions, reading and writing the shared ConsoleModel. The
 * entry dialog and the program settings window are made on first use, and the splitter division is
 * refitted on resize until the operator drags it.
 */
#include "ui/TForm1.h"

#include "console/ConsoleCommands.h"
#include "console/ConsoleGraph.h"
#include "console/ConsoleScreens.h"
#include "console/ConsoleStartup.h"
#include "console/FurnaceViews.h"
#include "console/UserLogin.h"
#include "core/texts/ConsoleTexts.h"
#include "core/texts/ConsoleWindowTexts.h"
#include "programs/ProgramFiles.h"
#include "run/FurnaceActions.h"
#include "run/FurnaceView.h"
#include "ui/ConsoleStyle.h"
#include "ui/FurnaceControls.h"
#include "ui/GraphPanel.h"
#include "ui/MessageMemo.h"
#include "ui/MessagePanel.h"
#include "ui/ParameterPages.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/ProgramPanel.h"
#include "ui/QtText.h"
#include "ui/StatusLine.h"
#include "ui/TAddMass.h"
#include "ui/TFormTuneProg.h"
#include "ui/graph/ProfileGraph.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

namespace krn {

namespace t = texts::form1;

namespace {

// The title row and a graph that still reads (three lines of the memo) stay in sight on the
// smallest screens.
constexpr int kMessagesMinimumHeight = 170;
// Worked in fitSplitter: with 800 pixels of room, 800 * 54 / 100 = 432 for the library, unless
// that leaves the messages less than their 170.
constexpr int kLibraryShare = 54; // per cent of the room above and below the splitter
constexpr int kMemoShare = 40;    // per cent of the lower row beside the graph

} // namespace

// m_passwordEntry must be built before m_telemetryViewing, which takes a reference to it; this
// holds because the header declares it first. Its lambda defers making the entry dialog until a
// password is actually asked for.
TForm1::TForm1(ConsoleModel& model, ConsoleScreens& screens, FurnaceActions& furnace,
               FurnaceView& view, ConsoleGraph& graph, OperatorDialogs& dialogs, SoundPlayer& sound,
               QWidget* parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_screens(screens)
    , m_furnace(furnace)
    , m_graphModel(graph)
    , m_view(view)
    , m_dialogs(dialogs)
    , m_sound(sound)
    , m_passwordEntry([this]() -> TAddMass& { return entryDialog(); })
    , m_telemetryViewing(model, graph, furnace, view, m_passwordEntry, dialogs) {
    setObjectName("TForm1");
    // Closing this window alone does not count towards Qt quitting the application when the last
    // window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(qtext(m_model.catalogue, texts::console::kAppTitle));
    buildMenus();
    buildSpeedButtons();
    m_statusLine = new StatusLine(this);
    // The status line must exist before this call, because the furnace controls are handed
    // m_statusLine.
    buildCentral(graph);
    connectFileCommands();
    connectEditCommands();
    connectRunCommands();
    // Must follow buildCentral: the run lock finds the library's widgets among this window's
    // children by object name.
    buildRunLock();
    auto* telemetryKey = new QShortcut(QKeySequence(Qt::Key_F7), this);
    connect(telemetryKey, &QShortcut::activated, this, &TForm1::telemetryKeyF7);
    setStatusBar(m_statusLine);
    m_statusLine->setPanelText(0, qtext(m_model.catalogue, texts::console::kNoFurnace));

    m_messages->memo().clear();
    ParameterPages& pages = m_library->parameterPages();
    pages.showFiringPage();
    pages.setFiringFieldsEnabled(false);
    startConsole(m_model);
    m_library->OpenFactoryMass();
    enableUserMenus();
    ReLanguageForm1();
}

void TForm1::buildCentral(ConsoleGraph& graph) {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 4);
    layout->setSpacing(6);

    // The controlsLocked callback reads the run state at each call, so the library always sees the
    // current lock rather than a snapshot.
    m_library =
        new ProgramLibraryPanel(m_model, m_dialogs,
                                {.click = [this] { BeepOnClick(); },
                                 .entryDialog = [this]() -> TAddMass& { return entryDialog(); },
                                 .controlsLocked = [this] { return m_view.run().controlsLocked; },
                                 .fileOpened =
                                     [this](const OpenOutcome& outcome) {
                                         adoptOpenedRecording(outcome);
                                     }},
                                central);
    connect(m_library, &ProgramLibraryPanel::parametersAccepted, this,
            [this](bool pressing) { m_furnace.parametersAccepted(pressing); });
    m_messages = new MessagePanel(m_model.catalogue, m_model.log, central);
    m_messages->setMinimumHeight(kMessagesMinimumHeight);
    // Relies on buildMenus and buildSpeedButtons having filled both hashes; an unregistered name
    // yields a null pointer from QHash::value.
    m_furnaceControls = buildFurnaceControls(m_messages);
    m_messages->addToTitleRow(m_furnaceControls);
    // The graph is parented to the messages panel and placed beside the memo, taking kMemoShare
    // per cent of that row.
    m_graph = new GraphPanel(
        m_model.catalogue, graph, [this] { BeepOnClick(); }, m_messages);
    m_messages->addBesideMemo(m_graph, kMemoShare);
    connect(m_graph, &GraphPanel::windowChanged, this, &TForm1::repaintGraph);
    connect(m_library, &ProgramLibraryPanel::currentLayerChanged, this, &TForm1::showLayerOnGraph);

    m_splitter = new QSplitter(Qt::Vertical, central);
    m_splitter->setObjectName("ConsoleSplitter");
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_library);
    m_splitter->addWidget(m_messages);
    // Stretch 0 for the library and 1 for the messages: extra height goes to the messages unless
    // fitSplitter sets the sizes.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // The filter watches the splitter's resizes; see eventFilter and fitSplitter.
    m_splitter->installEventFilter(this);
    // setSizes does not emit splitterMoved, so only the operator's drag sets the flag and stops
    // the automatic fitting for good.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { m_splitterMoved = true; });
    layout->addWidget(m_splitter, 1);
    setCentralWidget(central);
}

FurnaceControls* TForm1::buildFurnaceControls(QWidget* parent) {
    // Returns nullptr for a name that buildSpeedButtons did not register.
    const auto button = [this](const char* name) {
        return m_speedButtons.value(name);
    };
    return new FurnaceControls(m_model.catalogue, m_model.log, m_furnace, m_view,
                               {.sbChamberOpen = button("sbChamberOpen"),
                                .sbChamberClose = button("sbChamberClose"),
                                .sbMnlHeat = button("sbMnlHeat"),
                                .sbMnlPump = button("sbMnlPump"),
                                .sbRst = button("sbRst"),
                                .sbTemperature = button("sbTemperature"),
                                .sbPressure = button("sbPressure"),
                                .mmSend = m_menuItems.value("mmSend"),
                                .mmPort = m_menuItems.value("mmPort"),
                                .statusLine = m_statusLine,
                                .click = [this] { BeepOnClick(); },
                                .mayLeaveLayer =
                                    [this] {
                                        return m_library->mayLeaveLayer();
                                    }},
                               parent);
}

void TForm1::ReLanguageForm1() {
    relabelMenus();
    relabelSpeedButtons();
    m_library->relabel();
    m_messages->relabel();
    m_furnaceControls->relabel();
    m_graph->relabel();
}

void TForm1::tickLanguage(Language language) {
    (language == Language::English ? m_english : m_russian)->setChecked(true);
}

void TForm1::mmRussianClick() {
    chooseLanguage(Language::Russian);
}

void TForm1::mmEnglishClick() {
    chooseLanguage(Language::English);
}

// The fields are shown again in the new language, so a value they hold but the layer does not
// must be corrected first.
void TForm1::chooseLanguage(Language language) {
    // The menu has already ticked the clicked item, so when the layer cannot be left the current
    // language is ticked again and nothing switches.
    if (!m_library->mayLeaveLayer()) {
        tickLanguage(m_model.catalogue.languageIndex());
        return;
    }
    m_screens.chooseLanguage(language);
}

void TForm1::mmExitClick() {
    close();
}

void TForm1::mmQuickModeClick() {
    m_screens.showQuick();
}

void TForm1::mmStandardModeClick() {
    m_screens.showStandard();
}

void TForm1::mmNightModeClick() {
    runNightModeCommand(m_model, m_view.status(), m_dialogs, [this] { emit nightModeRequested(); });
}

void TForm1::mmVersionClick() {
    showFurnaceVersion(m_model, m_view.status(), m_dialogs);
}

void TForm1::mmSerialNumberClick() {
    // The currently paired number is the starting text; Cancel returns no value and leaves the
    // pairing untouched.
    const auto typed =
        entryDialog().ask(EntryMode::SerialNumber, std::to_string(m_model.pairedSerialNumber));
    if (!typed)
        return;
    applyPairing(m_model, *typed);
    // Passes the model's number as applyPairing left it, not the typed text.
    m_furnace.setPairedSerialNumber(m_model.pairedSerialNumber);
}

void TForm1::mmAbout1Click() {
    showAbout(m_model, m_dialogs);
}

void TForm1::BeepOnClick() {
    m_sound.playClick();
}

// The panel is one line high: a hint of several lines (a field's range) is shown on one.
void TForm1::ShowHint(const QString& hint) {
    // simplified() turns each run of whitespace, line breaks included, into one space and trims
    // the ends, so "10\n..\n900" shows as "10 .. 900".
    m_statusLine->setPanelText(StatusLine::kHintPanel, hint.simplified());
}

TAddMass& TForm1::entryDialog() {
    // Parented to this window, so Qt deletes it with the window. Its language switch goes straight
    // to ConsoleScreens, without the mayLeaveLayer check that this window's own menu makes.
    if (!m_entryDialog)
        m_entryDialog = new TAddMass(
            m_model.catalogue, m_dialogs, m_model.activeScreen,
            [this](Language language) { m_screens.chooseLanguage(language); }, this);
    return *m_entryDialog;
}

TFormTuneProg& TForm1::tuneProgWindow() {
    if (!m_tuneProg)
        m_tuneProg = new TFormTuneProg(m_model, m_dialogs, this);
    return *m_tuneProg;
}

void TForm1::mmProgramClick() {
    tuneProgWindow().exec();
}

// The program settings are a user's: offered once someone has logged in.
void TForm1::enableUserMenus() {
    m_menuItems.value("mmProgram")->setEnabled(programSettingsEnabled(m_model));
}

void TForm1::FormDestroy() {
    // The flag makes a second call a no-op, so shutdownConsole runs once even when several windows
    // call this.
    if (m_destroyed)
        return;
    m_destroyed = true;
    shutdownConsole(m_model, m_dialogs);
}

void TForm1::refreshFurnaceViews() {
    m_furnaceControls->refreshFurnaceViews();
    const RunState& run = m_view.run();
    // Reapplied on every tick, so the locked widgets follow the run state as soon as it changes.
    m_runLock.apply(run.controlsLocked);
    // A layer is started on a furnace that answers, and not while one runs.
    m_speedButtons.value("sbStartPrg")
        ->setEnabled(!run.controlsLocked && m_view.linkOpen() && m_model.programs.layerSelected());
    QCheckBox* cycleBox = m_library->parameterPages().cycleBox();
    // Blocks the toggled signal wired in connectRunCommands, so mirroring the furnace's state does
    // not send it back to the furnace as an operator's tick.
    const QSignalBlocker quiet(cycleBox);
    cycleBox->setChecked(run.cyclicTicked);
    m_graph->refresh();
    // Repaints only when the colour differs from the one last shown.
    applyBackground();
}

// A telemetry file's curve and offsets go with its own layer, the first of the file; the view of
// them starts off.
void TForm1::adoptOpenedRecording(const OpenOutcome& outcome) {
    const ProgramLibrary& library = m_model.programs.library();
    // With no rows the recording is adopted with empty names and parameters.
    if (library.rowCount() > 0)
        m_furnace.adoptRecording(outcome.telemetry, {library.massNameOf(0), library.layerNameOf(0)},
                                 library.params(0));
    else
        m_furnace.adoptRecording(outcome.telemetry, {}, {});
    // The recorded curve is loaded but not shown until telemetry viewing turns it on.
    m_model.graph.telemetryView = false;
}

// Another layer, or new values of the shown one, are seen whole; choosing a mass leaves no zoom
// button down.
void TForm1::showLayerOnGraph() {
    // No selected layer means a mass was chosen; the zoom button is released before the full view
    // is shown.
    if (!m_model.programs.layerSelected())
        m_graph->releaseZoom();
    m_graphModel.showFullView();
    m_graph->refresh();
    repaintGraph();
}

void TForm1::telemetryKeyF7() {
    // False means the key did nothing visible (such as a refused password), so nothing is
    // refreshed.
    if (!m_telemetryViewing.keyF7())
        return;
    refreshFurnaceViews();
    repaintGraph();
}

void TForm1::repaintGraph() {
    m_graph->canvas().update();
}

std::optional<std::string> TForm1::askCycleCount() {
    // The cycle count starts from an empty field.
    return entryDialog().ask(EntryMode::CycleCount, "");
}

void TForm1::focusParameter(std::uint8_t index) {
    // The layer's kind picks which parameter page's field takes the focus for the same index.
    m_library->parameterPages().focusField(m_model.programs.currentLayer().isPressing(), index);
}

void TForm1::connectRunCommands() {
    connect(m_speedButtons.value("sbStartPrg"), &QToolButton::clicked, this,
            [this] { m_furnace.sbStartPrgClick(); });
    connect(m_speedButtons.value("sbStopPrg"), &QToolButton::clicked, this,
            [this] { m_furnace.sbStopPrgClick(); });
    // The reverse direction of the box is kept quiet by the blocker in refreshFurnaceViews.
    connect(m_library->parameterPages().cycleBox(), &QCheckBox::toggled, this,
            [this](bool ticked) { m_furnace.setCyclicTicked(ticked); });
}

// The controls a running program locks, by name.
void TForm1::buildRunLock() {
    // These are the speed buttons and the library widgets a run must not touch; they are looked up
    // by the names given at creation.
    for (const char* name : {"sbMnlHeat", "sbMnlPump", "sbChamberOpen", "sbChamberClose", "sbRst",
                             "sbOpenFile", "sbAddFile", "sbSaveFile"})
        m_runLock.addWidget(m_speedButtons.value(name));
    for (const char* name :
         {"lbNames", "lbLayers", "btnAddMass", "btnDelMass", "sbUpMass", "sbDnMass", "cbCycleProg"})
        m_runLock.addWidget(findChild<QWidget*>(name));
    for (const char* name : {"mmOpen", "mmAdd", "mmEdit", "mmAddition", "mmNightMode"})
        m_runLock.addAction(m_menuItems.value(name));
}

// Grey while the furnace is in stand-by, else the working windows' colour.
std::uint32_t TForm1::backgroundColour() const {
    return consoleBackground(m_view.standbyShown(), m_model.windowColour);
}

void TForm1::applyBackground() {
    const std::uint32_t colour = backgroundColour();
    // Skipping an unchanged colour keeps the display tick from repainting the window each time.
    if (m_shownColour == colour)
        return;
    m_shownColour = colour;
    paintBackground(*this, colour);
}

// The library takes a fixed share of the height, the messages and the graph the rest; the
// parameter pages scroll where they do not fit. The division follows each resize until the
// operator moves it.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The fit is queued with a zero timeout so that it runs after the resize is done and reads the
    // splitter's new height.
    if (watched == m_splitter && event->type() == QEvent::Resize && !m_splitterMoved)
        QTimer::singleShot(0, this, &TForm1::fitSplitter);
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::fitSplitter() {
    // Example: height 806 with a 6-pixel handle gives room 800; min(432, 630) is 432; with a
    // library size hint of 500 the library gets 500 and the messages 300. With room 300, min(162,
    // 130) is 130 unless the hint is larger.
    const int room = m_splitter->height() - m_splitter->handleWidth();
    const int library =
        std::max(m_library->minimumSizeHint().height(),
                 std::min(room * kLibraryShare / 100, room - kMessagesMinimumHeight));
    const QList<int> sizes{library, room - library};
    // Sizes are set only when they differ, avoiding a relayout on each resize.
    if (m_splitter->sizes() != sizes)
        m_splitter->setSizes(sizes);
}

bool TForm1::event(QEvent* event) {
    // Status tips of hovered menu items and widgets go to the one-line hint panel and are consumed
    // here rather than shown by the status bar.
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void TForm1::FormShow() {
    tickLanguage(m_model.catalogue.languageIndex());
    ReLanguageForm1();
    // The program lists are enabled only when no program runs.
    m_library->programPanel().setListsEnabled(!m_view.programRuns());
    for (const char* name : {"sbTemperature", "sbPressure"})
        m_speedButtons.value(name)->setEnabled(true);
    for (const char* name : {"mmService", "mmOffice"})
        m_menuItems.value(name)->setEnabled(true);
    enableUserMenus();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Only gaining activation counts; losing it also sends ActivationChange but is ignored.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TForm1::FormActivate() {
    // Marks the standard console as the one the operator is using.
    m_model.activeScreen = ActiveScreen::Standard;
    applyBackground();
    // An active window that is not maximized is maximized again.
    if (!isMaximized())
        showMaximizedOnScreen(*this);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Close is refused first while the layer's fields hold a value the layer cannot take, then
    // while a run forbids closing.
    if (!m_library->mayLeaveLayer()) {
        event->ignore();
        return;
    }
    if (refuseCloseDuringRun(m_model, m_view.run(), m_dialogs)) {
        event->ignore();
        return;
    }
    // Cleared only if the standard console is still marked active, so another console's mark is
    // left as it is.
    if (m_model.activeScreen == ActiveScreen::Standard)
        m_model.activeScreen = ActiveScreen::None;
    event->accept();
}

} // namespace krn
