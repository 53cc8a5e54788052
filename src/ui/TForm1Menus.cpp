// The standard console's menu and speed buttons, their relabelling tables, and their
// connections to the panels' handlers.
#include "core/texts/ConsoleTexts.h"
#include "core/texts/ConsoleWindowTexts.h"
#include "run/FurnaceActions.h"
#include "ui/GraphPanel.h"
#include "ui/LanguageBar.h"
#include "ui/NamedMenus.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/QtText.h"
#include "ui/TForm1.h"
#include "ui/ToolbarIcons.h"
#include "ui/report/ReportPrinting.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace krn {

namespace {

namespace t = texts::form1;

// Minimum width of every speed button, and the lower bound for the two readouts' fixed width.
constexpr int kSpeedButtonWidth = 64;
// Added to the measured width of a readout's widest text, so the text does not touch the button's
// edges.
constexpr int kReadoutPadding = 20;

// Menu items in relabelling order.
const NamedCaption menuCaptions[] = {
    {"mmAddition", t::kMmAddition},
    {"mmService", t::kMmService},
    {"mmOffice", t::kMmOffice},
    {"mmServiceBasic", t::kMmServiceBasic},
    {"mmAutotest", t::kMmAutotest},
    {"mmView", t::kMmView},
    {"mmQuickMode", t::kMmQuickMode},
    {"mmStandardMode", t::kMmStandardMode},
    {"mmNightMode", t::kMmNightMode},
    {"mmPort", t::kMmPort},
    {"mmOpen", t::kMmOpen},
    {"mmExit", t::kMmExit},
    {"mmVersion", t::kMmVersion},
    {"mmFile", t::kMmFile},
    {"mmHelp1", t::kMmHelp1},
    {"mmAbout1", t::kMmAbout1},
    {"mmPair", t::kMmPair},
    {"mmSerialNumber", t::kMmSerialNumber},
    {"mmProgram", t::kMmProgram},
    {"mmServer", t::kMmServer},
    {"mmAdd", t::kMmAdd},
    {"mmSave", t::kMmSave},
    {"mmPrint", t::kMmPrint},
    {"mmReportPdf", t::kMmReportPdf},
    {"mmSaveTmt", t::kMmSaveTmt},
    {"mmEdit", t::kMmEdit},
    {"mmCopy", t::kMmCopy},
    {"mmPaste", t::kMmPaste},
};

// Captions shown under the toolbar icons; buttons missing here, such as the file buttons and the
// readouts, get no text from relabelSpeedButtons.
const NamedCaption speedButtonCaptions[] = {
    {"sbStartPrg", t::kSbStartPrg},
    {"sbStopPrg", t::kSbStopPrg},
    {"sbChamberOpen", t::kSbChamberOpen},
    {"sbChamberClose", t::kSbChamberClose},
    {"sbMnlHeat", t::kSbMnlHeat},
    {"sbMnlPump", t::kSbMnlPump},
    {"sbExit", t::kSbExit},
};

// Tooltip and status-bar texts; sbRst and the two readouts get a hint here though they have no
// caption.
const NamedCaption speedButtonHints[] = {
    {"sbOpenFile", t::kHintOpenFile},
    {"sbAddFile", t::kHintAddFile},
    {"sbSaveFile", t::kHintSaveFile},
    {"sbStartPrg", t::kHintStartPrg},
    {"sbStopPrg", t::kHintStopPrg},
    {"sbExit", t::kHintExit},
    {"sbTemperature", t::kHintTemperature},
    {"sbPressure", t::kHintPressure},
    {"sbChamberOpen", t::kHintChamberOpen},
    {"sbChamberClose", t::kHintChamberClose},
    {"sbRst", t::kHintRst},
    {"sbMnlHeat", t::kHintMnlHeat},
    {"sbMnlPump", t::kHintMnlPump},
};

// One toolbar entry: the object name it is stored and looked up under, and its icon.
struct SpeedButton {
    const char* name;
    ConsoleIcon icon;
    bool groupEnd; // a separator follows
};

// Toolbar order: files, program, furnace readings, chamber, manual controls; exit on the right.
const SpeedButton speedButtons[] = {
    {"sbOpenFile", ConsoleIcon::OpenFile, false},
    {"sbAddFile", ConsoleIcon::AddFile, false},
    {"sbSaveFile", ConsoleIcon::SaveFile, true},
    {"sbStartPrg", ConsoleIcon::Start, false},
    {"sbStopPrg", ConsoleIcon::Stop, true},
    {"sbTemperature", ConsoleIcon::Temperature, false},
    {"sbPressure", ConsoleIcon::Pressure, true},
    {"sbChamberOpen", ConsoleIcon::ChamberOpen, false},
    {"sbChamberClose", ConsoleIcon::ChamberClose, true},
    {"sbMnlHeat", ConsoleIcon::Heater, false},
    {"sbMnlPump", ConsoleIcon::Pump, false},
    {"sbRst", ConsoleIcon::Reset, false},
};

// Ties a toolbar button and a menu item to one shortcut and one ProgramLibraryPanel handler, so
// both routes run the same code.
struct FileCommand {
    const char* button;
    const char* menuItem;
    QKeyCombination keys;
    void (ProgramLibraryPanel::*handler)();
};

const FileCommand fileCommands[] = {
    {"sbOpenFile", "mmOpen", Qt::CTRL | Qt::Key_O, &ProgramLibraryPanel::sbOpenFileClick},
    {"sbAddFile", "mmAdd", Qt::CTRL | Qt::Key_A, &ProgramLibraryPanel::sbAddFileClick},
    {"sbSaveFile", "mmSave", Qt::CTRL | Qt::Key_S, &ProgramLibraryPanel::sbSaveFileClick},
};

} // namespace

// Passes m_menuItems along so the new entry can be found by name later by the connects and by
// relabelMenus.
QMenu* TForm1::addMenu(QWidget* parentMenu, const char* name) {
    return addNamedMenu(parentMenu, name, m_menuItems);
}

QAction* TForm1::addItem(QMenu* menu, const char* name) {
    return addNamedItem(menu, name, m_menuItems);
}

// Picks the graph to print: the quick-mode graph when it exists and the quick screen is active,
// otherwise the standard graph's canvas.
const ProfileGraph& TForm1::reportCanvas() const {
    if (m_quickGraph != nullptr && m_model.activeScreen == ActiveScreen::Quick)
        return *m_quickGraph;
    return m_graph->canvas();
}

void TForm1::buildMenus() {
    // ReportPrinting gets a function rather than a graph, so the choice in reportCanvas is made at
    // each print and follows screen switches.
    m_report = new ReportPrinting(
        m_model, m_view, m_dialogs, [this]() -> const ProfileGraph& { return reportCanvas(); },
        this);
    QMenuBar* bar = menuBar();
    // Items are registered in m_menuItems as they are added; every connect below looks them up by
    // name, so it must come after its item is built.
    QMenu* file = addMenu(bar, "mmFile");
    addItem(file, "mmOpen");
    addItem(file, "mmAdd");
    addItem(file, "mmSave");
    file->addSeparator();
    addItem(file, "mmSaveTmt");
    addItem(file, "mmPrint")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    addItem(file, "mmReportPdf");
    file->addSeparator();
    addItem(file, "mmExit")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* edit = addMenu(bar, "mmEdit");
    addItem(edit, "mmCopy")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    addItem(edit, "mmPaste")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    QMenu* view = addMenu(bar, "mmView");
    addItem(view, "mmStandardMode");
    addItem(view, "mmQuickMode")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    view->addSeparator();
    addItem(view, "mmNightMode")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));

    QMenu* settings = addMenu(bar, "mmAddition");
    QMenu* service = addMenu(settings, "mmService");
    addItem(service, "mmServiceBasic");
    addItem(service, "mmAutotest");
    addItem(settings, "mmOffice");
    settings->addSeparator();
    addItem(settings, "mmPort");
    QMenu* pairing = addMenu(settings, "mmPair");
    addItem(pairing, "mmSerialNumber");
    addItem(settings, "mmProgram");
    addItem(settings, "mmServer");
    settings->addSeparator();
    addItem(settings, "mmSend");
    // Each opening of the settings menu emits settingsMenuOpened, which makes the furnace read its
    // settings again.
    connect(settings, &QMenu::aboutToShow, this, &TForm1::settingsMenuOpened);
    connect(this, &TForm1::settingsMenuOpened, this, [this] { m_furnace.readSettings(); });
    connect(this, &TForm1::nightModeRequested, this, [this] { m_furnace.enterNightMode(); });
    // These three items are re-emitted as TForm1 signals rather than handled here.
    connect(m_menuItems.value("mmServiceBasic"), &QAction::triggered, this,
            &TForm1::serviceBasicRequested);
    connect(m_menuItems.value("mmOffice"), &QAction::triggered, this, &TForm1::officeRequested);
    connect(m_menuItems.value("mmAutotest"), &QAction::triggered, this, &TForm1::autotestRequested);

    QMenu* help = addMenu(bar, "mmHelp1");
    addItem(help, "mmVersion");
    addItem(help, "mmAbout1");

    // Connects a named menu item's trigger to a TForm1 member slot.
    const auto on = [this](const char* name, void (TForm1::*handler)()) {
        connect(m_menuItems.value(name), &QAction::triggered, this, handler);
    };
    on("mmExit", &TForm1::mmExitClick);
    on("mmQuickMode", &TForm1::mmQuickModeClick);
    on("mmStandardMode", &TForm1::mmStandardModeClick);
    on("mmNightMode", &TForm1::mmNightModeClick);
    on("mmVersion", &TForm1::mmVersionClick);
    on("mmSerialNumber", &TForm1::mmSerialNumberClick);
    on("mmAbout1", &TForm1::mmAbout1Click);
    on("mmProgram", &TForm1::mmProgramClick);
    on("mmPrint", &TForm1::mmPrintClick);
    on("mmReportPdf", &TForm1::mmReportPdfClick);
    // Saving as tmt goes to the furnace actions, not to a TForm1 slot.
    connect(m_menuItems.value("mmSaveTmt"), &QAction::triggered, this,
            [this] { m_furnace.mmSaveTmtClick(); });
    buildLanguageItems();
}

void TForm1::mmPrintClick() {
    m_report->mmPrintClick(this);
}

void TForm1::mmReportPdfClick() {
    m_report->mmReportPdfClick(this);
}

void TForm1::buildLanguageItems() {
    const LanguageItems items =
        makeLanguageItems(this, "mmRussian", "mmEnglish", [this](Language language) {
            if (language == Language::Russian)
                mmRussianClick();
            else
                mmEnglishClick();
        });
    // Kept for relabelMenus, which renames them apart from the named menu items.
    m_russian = items.russian;
    m_english = items.english;
    menuBar()->setCornerWidget(new LanguageBar(m_russian, m_english, this));
}

void TForm1::buildSpeedButtons() {
    // Fixed in place: not movable, not floatable, and no context menu that could hide it.
    auto* bar = addToolBar(QString());
    bar->setObjectName("SpeedButtons");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(30, 30));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    // Makes one button, text under its icon, that never takes keyboard focus and beeps on every
    // click; it is stored in m_speedButtons under name for the connects and relabelling that look
    // it up.
    const auto add = [this, bar](const char* name, ConsoleIcon icon) {
        auto* button = new QToolButton(bar);
        button->setObjectName(name);
        button->setIcon(consoleIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setMinimumWidth(kSpeedButtonWidth);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, &TForm1::BeepOnClick);
        m_speedButtons.insert(name, button);
        bar->addWidget(button);
    };
    for (const SpeedButton& button : speedButtons) {
        add(button.name, button.icon);
        if (button.groupEnd)
            bar->addSeparator();
    }
    // The expanding spacer pushes sbExit to the toolbar's right end.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    add("sbExit", ConsoleIcon::Exit);
    // The readouts keep their width as the values change, so the buttons after them stay put.
    for (const auto& [name, widest] :
         {std::pair{"sbTemperature", "T=1200°C"}, std::pair{"sbPressure", "P=100%"}}) {
        // Example: if T=1200°C measures 70 pixels, the width is max(64, 90) = 90; a text narrower
        // than 44 pixels leaves the 64 minimum.
        QToolButton* readout = m_speedButtons.value(name);
        readout->setFixedWidth(std::max(
            kSpeedButtonWidth,
            readout->fontMetrics().horizontalAdvance(QString::fromUtf8(widest)) + kReadoutPadding));
    }
    // Heater and pump are checkable: each click flips their checked state.
    for (const char* name : {"sbMnlHeat", "sbMnlPump"})
        m_speedButtons.value(name)->setCheckable(true);
    // Connected after the beep made in add, so a click on exit beeps before mmExitClick runs.
    connect(m_speedButtons.value("sbExit"), &QToolButton::clicked, this, &TForm1::mmExitClick);
}

void TForm1::connectEditCommands() {
    // Copy and paste go to the program library panel; m_library must exist and the menu items be
    // built before this runs.
    connect(m_menuItems.value("mmCopy"), &QAction::triggered, m_library,
            &ProgramLibraryPanel::mmCopyClick);
    connect(m_menuItems.value("mmPaste"), &QAction::triggered, m_library,
            &ProgramLibraryPanel::mmPasteClick);
}

void TForm1::connectFileCommands() {
    // For each entry the button's click and the menu item's trigger reach the same panel handler;
    // the shortcut is set on the menu item.
    for (const FileCommand& command : fileCommands) {
        connect(m_speedButtons.value(command.button), &QToolButton::clicked, m_library,
                command.handler);
        QAction* item = m_menuItems.value(command.menuItem);
        item->setShortcut(QKeySequence(command.keys));
        connect(item, &QAction::triggered, m_library, command.handler);
    }
}

void TForm1::relabelMenus() {
    // Sets each named item's text from the catalogue in the current language.
    relabelNamedItems(m_menuItems, menuCaptions, m_model.catalogue);
    // The language items are renamed from the console texts, not from menuCaptions.
    m_russian->setText(qtext(m_model.catalogue, texts::console::kRussianItem));
    m_english->setText(qtext(m_model.catalogue, texts::console::kEnglishItem));
}

void TForm1::relabelSpeedButtons() {
    // Looks buttons up by the names buildSpeedButtons stored, so it must run after that.
    for (const NamedCaption& caption : speedButtonCaptions)
        m_speedButtons.value(caption.name)->setText(qtext(m_model.catalogue, caption.text));
    for (const NamedCaption& caption : speedButtonHints) {
        // The same text serves as tooltip and as status-bar tip.
        const QString hint = qtext(m_model.catalogue, caption.text);
        QToolButton* button = m_speedButtons.value(caption.name);
        button->setToolTip(hint);
        button->setStatusTip(hint);
    }
}

} // namespace krn
