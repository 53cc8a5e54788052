// The welcome window's reduced main menu: each item does what the standard console's item of the
// same name does; Exit closes the application.
#include "core/texts/ConsoleWindowTexts.h"
#include "ui/NamedMenus.h"
#include "ui/QtText.h"
#include "ui/TFormWelcome.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace krn {

namespace {

namespace t = texts::form1;

// In relabelling order.
const NamedCaption menuCaptions[] = {
    {"mmAddition", t::kMmAddition},   {"mmService", t::kMmService},
    {"mmOffice", t::kMmOffice},       {"mmServiceBasic", t::kMmServiceBasic},
    {"mmAutotest", t::kMmAutotest},   {"mmView", t::kMmView},
    {"mmQuickMode", t::kMmQuickMode}, {"mmStandardMode", t::kMmStandardMode},
    {"mmNightMode", t::kMmNightMode}, {"mmPort", t::kMmPort},
    {"mmOpen", t::kMmOpen},           {"mmExit", t::kMmExit},
    {"mmVersion", t::kMmVersion},     {"mmFile", t::kMmFile},
    {"MenuItem24", t::kMmHelp1},      {"MenuItem25", t::kMmAbout1},
    {"mmPair", t::kMmPair},           {"mmSerialNumber", t::kMmSerialNumber},
    {"mmProgram", t::kMmProgram},
};

// What a login opens; the rest (port, pairing, night mode, help) serves anyone.
const char* const loginMenus[] = {"mmFile", "mmView", "mmService", "mmOffice", "mmProgram"};

} // namespace

// The menu is registered in m_menuItems under its name, so relabelMenus and enableByLogin can
// later find it by that name.
QMenu* TFormWelcome::addMenu(QWidget* parentMenu, const char* name) {
    return addNamedMenu(parentMenu, name, m_menuItems);
}

// The forwarded name defaults to the item's own name. A third argument lets an item pass a
// different console name, as MenuItem25 passes mmAbout1. The lambda keeps its own copy of the
// string.
QAction* TFormWelcome::addItem(QMenu* menu, const char* name, const char* consoleItem) {
    QAction* action = addNamedItem(menu, name, m_menuItems);
    const QString forwarded = consoleItem ? consoleItem : name;
    connect(action, &QAction::triggered, this, [this, forwarded] { m_consoleMenu(forwarded); });
    return action;
}

// Exit is created with addNamedItem instead of addItem, so it closes this window and is not
// forwarded to the console menu. Settings holds nested service and pairing submenus.
void TFormWelcome::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = addMenu(bar, "mmFile");
    addItem(file, "mmOpen");
    file->addSeparator();
    QAction* exit = addNamedItem(file, "mmExit", m_menuItems);
    connect(exit, &QAction::triggered, this, &TFormWelcome::close);

    QMenu* view = addMenu(bar, "mmView");
    addItem(view, "mmQuickMode");
    addItem(view, "mmStandardMode");
    view->addSeparator();
    addItem(view, "mmNightMode");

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

    QMenu* help = addMenu(bar, "MenuItem24");
    addItem(help, "mmVersion");
    addItem(help, "MenuItem25", "mmAbout1");
}

// Captions are applied by name in menuCaptions order, using the language of m_model.catalogue.
void TFormWelcome::relabelMenus() {
    relabelNamedItems(m_menuItems, menuCaptions, m_model.catalogue);
}

// This looks up each menu by name, so it must run after buildMenus has registered them. The three
// mode and settings buttons follow the same login state.
void TFormWelcome::enableByLogin(bool loggedIn) {
    m_btnQuick->setEnabled(loggedIn);
    m_btnStandard->setEnabled(loggedIn);
    m_btnSettings->setEnabled(loggedIn);
    for (const char* name : loginMenus)
        m_menuItems.value(name)->setEnabled(loggedIn);
}

} // namespace krn
