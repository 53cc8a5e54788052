#include "ui/TForm1.h"

#include "console/ConsoleCommands.h"
#include "console/ConsoleStartup.h"
#include "core/LanguageSwitch.h"
#include "core/texts/ConsoleTexts.h"
#include "core/texts/ConsoleWindowTexts.h"
#include "platform/FurnaceSession.h"
#include "programs/ParameterEditor.h"
#include "programs/ProgramFiles.h"
#include "ui/ConsoleStyle.h"
#include "ui/MessageMemo.h"
#include "ui/ParameterPages.h"
#include "ui/ProgramPanel.h"
#include "ui/QtProgramFileDialogs.h"
#include "ui/QtText.h"
#include "ui/StatusLine.h"
#include "ui/TAddMass.h"
#include "ui/TQForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>

namespace krn {

namespace t = texts::form1;

TForm1::TForm1(ConsoleModel& model, FurnaceSession& furnace, OperatorDialogs& dialogs,
               SoundPlayer& sound, TQForm& quick, QWidget* parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_furnace(furnace)
    , m_dialogs(dialogs)
    , m_sound(sound)
    , m_quick(quick) {
    setObjectName("TForm1");
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(qtext(m_model.catalogue, texts::console::appTitle));
    buildMenus();
    buildSpeedButtons();
    buildCentral();
    buildProgramLibrary();
    m_statusLine = new StatusLine(this);
    setStatusBar(m_statusLine);
    connectFurnace();
    m_statusLine->setPanelText(0, qtext(m_model.catalogue, texts::console::noFurnace));

    m_memo->clear();
    m_pages->showFiringPage();
    m_pages->setFiringFieldsEnabled(false);
    m_speedButtons.value("sbStartPrg")->setEnabled(false);
    startConsole(m_model);
    OpenFactoryMass();
    ReLanguageForm1();
}

// The model outlives the window: its library hooks must not call into it afterwards.
TForm1::~TForm1() {
    m_model.library = {};
}

void TForm1::buildCentral() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(10, 8, 10, 6);
    layout->setSpacing(6);

    auto* upper = new QWidget(central);
    auto* upperRow = new QHBoxLayout(upper);
    upperRow->setContentsMargins(0, 0, 0, 0);
    upperRow->setSpacing(10);
    m_programPanel = new ProgramPanel(m_model.catalogue, upper);
    m_pages = new ParameterPages(m_model.catalogue, upper);
    upperRow->addWidget(m_programPanel);
    upperRow->addWidget(m_pages, 1);

    auto* lower = new QWidget(central);
    auto* lowerColumn = new QVBoxLayout(lower);
    lowerColumn->setContentsMargins(0, 0, 0, 0);
    lowerColumn->setSpacing(4);
    m_lblMessages = new QLabel(lower);
    m_lblMessages->setObjectName("lblMessages");
    m_lblMessages->setProperty("role", "panelTitle");
    m_memo = new MessageMemo(m_model.log, lower);
    lowerColumn->addLayout(buildMessagesRow(lower));
    lowerColumn->addWidget(m_memo, 1);

    auto* splitter = new QSplitter(Qt::Vertical, central);
    splitter->setObjectName("ConsoleSplitter");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(upper);
    splitter->addWidget(lower);
    // The parameter pages keep their natural height; the message memo takes what is left.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);
}

void TForm1::ReLanguageForm1() {
    m_pages->relabel();
    relabelMenus();
    relabelSpeedButtons();
    m_pages->relabelCaptions();
    m_programPanel->relabel();
    relabelProgramLibrary();
    m_lblMessages->setText(qtext(m_model.catalogue, t::lblMessages));
    relabelFurnaceControls();
}

void TForm1::tickLanguage() {
    const Language language = m_model.catalogue.languageIndex();
    (language == Language::English ? m_english : m_russian)->setChecked(true);
    m_quick.tickLanguage(language);
}

void TForm1::mmRussianClick() {
    setLanguage(Language::Russian);
}

void TForm1::mmEnglishClick() {
    setLanguage(Language::English);
}

void TForm1::switchLanguage(Language language) {
    setLanguage(language);
}

// Only a real change relabels and writes the settings; choosing the current language again
// changes nothing.
void TForm1::setLanguage(Language language) {
    if (m_model.catalogue.languageIndex() == language) {
        tickLanguage();
        return;
    }
    (language == Language::English ? m_english : m_russian)->setChecked(true);
    krn::switchLanguage(m_model.catalogue, language, m_model.consoleParameters,
                        m_model.userParametersOrNull());
    ReLanguageForm1();
    tickLanguage();
    emit languageChanged(language);
}

void TForm1::mmExitClick() {
    close();
}

void TForm1::mmQuickModeClick() {
    hide();
    m_model.activeScreen = ActiveScreen::Quick;
    showMaximizedOnScreen(m_quick);
    m_quick.activateWindow();
}

void TForm1::mmStandardModeClick() {
    m_quick.hide();
    showMaximizedOnScreen(*this);
    activateWindow();
    raise();
}

void TForm1::mmNightModeClick() {
    runNightModeCommand(m_model, m_furnace.furnace().status(), m_dialogs,
                        [this] { emit nightModeRequested(); });
}

void TForm1::mmVersionClick() {
    showFurnaceVersion(m_model, m_furnace.furnace().status(), m_dialogs);
}

void TForm1::mmSerialNumberClick() {
    const auto typed =
        entryDialog().ask(EntryMode::SerialNumber, std::to_string(m_model.pairedSerialNumber));
    if (!typed)
        return;
    applyPairing(m_model, *typed);
    m_furnace.furnace().setPairedSerialNumber(m_model.pairedSerialNumber);
}

void TForm1::mmAbout1Click() {
    m_dialogs.show({m_model.catalogue.str(t::mmAbout1),
                    m_model.catalogue.str(texts::console::aboutText), DialogIcon::Information,
                    DialogButtons::Ok, DialogAnswer::Ok});
}

void TForm1::BeepOnClick() {
    m_sound.playClick();
}

void TForm1::ShowHint(const QString& hint) {
    m_statusLine->setPanelText(StatusLine::hintPanel, hint);
}

TAddMass& TForm1::entryDialog() {
    if (!m_entryDialog)
        m_entryDialog = new TAddMass(
            m_model.catalogue, m_dialogs, [this](Language language) { setLanguage(language); },
            this);
    return *m_entryDialog;
}

void TForm1::FormDestroy() {
    if (m_destroyed)
        return;
    m_destroyed = true;
    m_furnace.shutdown();
    shutdownConsole(m_model, m_dialogs);
}

bool TForm1::event(QEvent* event) {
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
    tickLanguage();
    ReLanguageForm1();
    m_programPanel->setListsEnabled(!m_furnace.furnace().programRuns());
    for (const char* name : {"sbStartPrg", "sbTemperature", "sbPressure"})
        m_speedButtons.value(name)->setEnabled(true);
    for (const char* name : {"mmService", "mmOffice", "mmProgram"})
        m_menuItems.value(name)->setEnabled(true);
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TForm1::FormActivate() {
    m_model.activeScreen = ActiveScreen::Standard;
    applyBackground();
    if (!isMaximized())
        showMaximizedOnScreen(*this);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (refuseCloseDuringRun(m_model, m_furnace.furnace().run(), m_dialogs)) {
        event->ignore();
        return;
    }
    if (m_model.activeScreen == ActiveScreen::Standard)
        m_model.activeScreen = ActiveScreen::None;
    event->accept();
}

} // namespace krn
