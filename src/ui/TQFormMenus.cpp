// The quick console's menus: each item carries out the standard console's item of the same role,
// so both consoles do the same, also for windows the standard console makes at their first use.
#include "core/texts/ConsoleTexts.h"
#include "core/texts/ConsoleWindowTexts.h"
#include "ui/LanguageBar.h"
#include "ui/NamedMenus.h"
#include "ui/QtText.h"
#include "ui/TForm1.h"
#include "ui/TQForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace krn {

namespace {

namespace t = texts::form1;

// Captions for relabelNamedItems, keyed by the name each menu or item was registered under in
// m_menuItems; the two language items are labelled separately in relabelMenus.
const NamedCaption menuCaptions[] = {
    {"mmFile", t::kMmFile},
    {"mmOpen", t::kMmOpen},
    {"mmAdd", t::kMmAdd},
    {"mmSave", t::kMmSave},
    {"mmSaveTmt", t::kMmSaveTmt},
    {"mmPrint", t::kMmPrint},
    {"mmExit", t::kMmExit},
    {"mmView", t::kMmView},
    {"mmStandardMode", t::kMmStandardMode},
    {"mmNightMode", t::kMmNightMode},
    {"mmServer", t::kMmServer},
    {"mmSettings", t::kMmAddition},
    {"mmServices", t::kMmService},
    {"mmBasics", t::kMmServiceBasic},
    {"mmAutotest", t::kMmAutotest},
    {"mmOffices", t::kMmOffice},
    {"mmPort", t::kMmPort},
    {"mmPair", t::kMmPair},
    {"mmSerialNumber", t::kMmSerialNumber},
    {"mmProgram", t::kMmProgram},
    {"mmHelp", t::kMmHelp1},
    {"mmVersion", t::kMmVersion},
    {"mmAbout", t::kMmAbout1},
};

// This console's item and the standard console's item it carries out (and takes its enabled
// state from: a running program locks both).
struct Forward {
    const char* quick;
    const char* standard;
};

// Some rows pair different names; for example, this console's mmBasics carries out the standard
// mmServiceBasic. mmExit and mmStandardMode are absent because this console handles them itself.
const Forward forwards[] = {
    {"mmOpen", "mmOpen"},         {"mmAdd", "mmAdd"},
    {"mmSave", "mmSave"},         {"mmSaveTmt", "mmSaveTmt"},
    {"mmPrint", "mmPrint"},       {"mmNightMode", "mmNightMode"},
    {"mmServer", "mmServer"},     {"mmBasics", "mmServiceBasic"},
    {"mmAutotest", "mmAutotest"}, {"mmOffices", "mmOffice"},
    {"mmPort", "mmPort"},         {"mmSerialNumber", "mmSerialNumber"},
    {"mmProgram", "mmProgram"},   {"mmVersion", "mmVersion"},
    {"mmAbout", "mmAbout1"},      {"mmSettings", "mmAddition"},
};

} // namespace

QMenu* TQForm::addMenu(QWidget* parentMenu, const char* name) {
    // Menus and items are registered by name in m_menuItems, which the connections below and
    // forwardMenus look up.
    return addNamedMenu(parentMenu, name, m_menuItems);
}

QAction* TQForm::addItem(QMenu* menu, const char* name) {
    return addNamedItem(menu, name, m_menuItems);
}

// Every item must be added before the connections at the end, which find them by name.
void TQForm::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = addMenu(bar, "mmFile");
    addItem(file, "mmOpen");
    addItem(file, "mmAdd");
    addItem(file, "mmSave");
    file->addSeparator();
    addItem(file, "mmSaveTmt");
    addItem(file, "mmPrint");
    file->addSeparator();
    addItem(file, "mmExit");

    QMenu* view = addMenu(bar, "mmView");
    addItem(view, "mmStandardMode");
    addItem(view, "mmNightMode");
    addItem(view, "mmServer");

    QMenu* settings = addMenu(bar, "mmSettings");
    QMenu* services = addMenu(settings, "mmServices");
    addItem(services, "mmBasics");
    addItem(services, "mmAutotest");
    addItem(settings, "mmOffices");
    settings->addSeparator();
    addItem(settings, "mmPort");
    QMenu* pairing = addMenu(settings, "mmPair");
    addItem(pairing, "mmSerialNumber");
    addItem(settings, "mmProgram");
    // Opening the menu asks the furnace for fresh settings, as the standard console's does.
    connect(settings, &QMenu::aboutToShow, this, [this] { m_actions.readSettings(); });

    QMenu* help = addMenu(bar, "mmHelp");
    addItem(help, "mmVersion");
    addItem(help, "mmAbout");

    // Exit closes this window through closeEvent, which may refuse; standard mode switches
    // screens.
    connect(m_menuItems.value("mmExit"), &QAction::triggered, this, &TQForm::close);
    connect(m_menuItems.value("mmStandardMode"), &QAction::triggered, this,
            &TQForm::mmStandardModeClick);
    for (const Forward& forward : forwards) {
        connect(m_menuItems.value(forward.quick), &QAction::triggered, this,
                [this, name = QString(forward.standard)] {
                    if (QAction* item = m_standard ? m_standard->menuItem(name) : nullptr)
                        item->trigger();
                });
    }

    const LanguageItems items =
        makeLanguageItems(this, "mmRussian", "mmEnglish", [this](Language language) {
            if (!m_standard)
                m_screens.chooseLanguage(language);
            else if (language == Language::Russian)
                m_standard->mmRussianClick();
            else
                m_standard->mmEnglishClick();
        });
    m_russian = items.russian;
    m_english = items.english;
    // The two language items also appear as buttons in the menu bar's corner.
    menuBar()->setCornerWidget(new LanguageBar(m_russian, m_english, this));
}

// The items take the enabled state of the standard console's items they carry out.
void TQForm::forwardMenus() {
    for (const Forward& forward : forwards) {
        // A standard item that does not exist leaves this item disabled. m_standard is
        // dereferenced without a check, so this must only run after attachStandard.
        const QAction* standard = m_standard->menuItem(forward.standard);
        m_menuItems.value(forward.quick)->setEnabled(standard && standard->isEnabled());
    }
}

void TQForm::relabelMenus() {
    relabelNamedItems(m_menuItems, menuCaptions, m_model.catalogue);
    // The language items are not in menuCaptions and get their captions here.
    m_russian->setText(qtext(m_model.catalogue, texts::console::kRussianItem));
    m_english->setText(qtext(m_model.catalogue, texts::console::kEnglishItem));
}

} // namespace krn
