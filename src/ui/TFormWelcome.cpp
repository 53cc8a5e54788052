/*
 * Builds and drives the application's main window. It has a users card for logging in and managing
 * users, a modes card with the previous and current user and the four console modes, a row of
 * links with Exit, and a menu bar with language items and a flag button. The constructor builds
 * all of this, wires the buttons, the number-key shortcuts and the night-mode poll timer, and then
 * calls ReLangWForm. ReLangWForm rewrites every text, visibility and login-dependent state from
 * the model. Each user action goes through UserActions and is followed by ReLangWForm, while mode
 * buttons go to ConsoleScreens, NightModeButton or the console menu callback. Closing is refused
 * during a furnace run and otherwise quits the application.
 */
#include "ui/TFormWelcome.h"

#include "console/ConsoleCommands.h"
#include "console/ConsoleStartup.h"
#include "console/WelcomeLinks.h"
#include "console/WelcomeView.h"
#include "core/texts/ConsoleTexts.h"
#include "core/texts/ConsoleWindowTexts.h"
#include "core/texts/WelcomeTexts.h"
#include "ui/HelpButton.h"
#include "ui/LanguageBar.h"
#include "ui/LanguageFlags.h"
#include "ui/NameLabel.h"
#include "ui/QtText.h"
#include "ui/UserList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace krn {

namespace {

namespace wt = texts::welcome;

// A template, so NameLabel gets the same font setup as a plain QLabel. The "role" property is set
// only when a role is given.
template <typename Label = QLabel>
Label* styledLabel(QWidget* parent, const char* name, int pointSize, bool bold,
                   const char* role = nullptr) {
    auto* label = new Label(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    if (role != nullptr)
        label->setProperty("role", role);
    return label;
}

// Every card shares the object name "welcomeCard"; the "card" property tells the users card from
// the modes card.
QFrame* card(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName("welcomeCard");
    frame->setProperty("card", name);
    return frame;
}

// A heading with the hint icon that explains its card.
QHBoxLayout* titleWithHint(QLabel* title, QToolButton* hint) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(title);
    row->addWidget(hint);
    row->addStretch(1);
    return row;
}

// A mode button with its hint icon in front.
QHBoxLayout* modeRow(QToolButton* hint, QPushButton* button) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(hint);
    row->addWidget(button, 1);
    return row;
}

} // namespace

// m_actions receives m_entry, which the header declares just before it, so the entry text exists
// when UserActions is built. m_night likewise needs the power service from Services.
TFormWelcome::TFormWelcome(ConsoleModel& model, ConsoleScreens& screens, FurnaceActions& actions,
                           const FurnaceView& furnace, OperatorDialogs& dialogs, Services services,
                           QWidget* parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_screens(screens)
    , m_furnace(furnace)
    , m_dialogs(dialogs)
    , m_shell(services.shell)
    , m_autoUpdateOn(services.autoUpdateOn)
    , m_updaterPresent(services.updaterPresent)
    , m_consoleMenu(std::move(services.consoleMenu))
    , m_entry(std::move(services.entryDialog))
    , m_actions(model, screens, furnace.run(), services.users, dialogs, m_entry)
    , m_night(model, actions, furnace, dialogs, services.power) {
    setObjectName("TFormWelcome");
    // The value startWelcome returns becomes the previous login, which ReLangWForm shows in the
    // modes card.
    m_model.login.previous = startWelcome(model);
    // Both language actions call screens.chooseLanguage; ReLangWForm later checks the one matching
    // the catalogue's language.
    const LanguageItems items =
        makeLanguageItems(this, "MenuItem21", "MenuItem22",
                          [this](Language language) { m_screens.chooseLanguage(language); });
    m_russian = items.russian;
    m_english = items.english;
    buildMenus();
    // The flag button and the language bar share one corner widget on the menu bar's right.
    auto* corner = new QWidget(this);
    auto* cornerRow = new QHBoxLayout(corner);
    cornerRow->setContentsMargins(0, 0, 0, 0);
    m_sbRussianEnglish = new QToolButton(corner);
    m_sbRussianEnglish->setObjectName("sbRussianEnglish");
    m_sbRussianEnglish->setIconSize(QSize(42, 28));
    m_sbRussianEnglish->setFocusPolicy(Qt::NoFocus);
    connect(m_sbRussianEnglish, &QToolButton::clicked, this, &TFormWelcome::sbRussianEnglishClick);
    cornerRow->addWidget(m_sbRussianEnglish);
    cornerRow->addWidget(new LanguageBar(m_russian, m_english, corner));
    menuBar()->setCornerWidget(corner);

    auto* central = new QWidget(this);
    auto* layout = new QGridLayout(central);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setHorizontalSpacing(18);
    // The title spans both card columns in row 1, and the cards sit in row 2 with the links in row
    // 3.
    m_title = styledLabel(central, "lblTitle", 22, true, "title");
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title, 1, 1, 1, 2);
    layout->addWidget(buildUsersCard(), 2, 1);
    layout->addWidget(buildModesCard(), 2, 2);
    layout->addWidget(buildLinks(), 3, 1, 1, 2);
    // Rows 0 and 4 and columns 0 and 3 stay empty and only absorb space. Rows stretch 1:6:1 and
    // columns 1:4:4:1, so the cards stay centred with equal widths.
    layout->setRowStretch(0, 1);
    layout->setRowStretch(2, 6);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 4);
    layout->setColumnStretch(2, 4);
    layout->setColumnStretch(3, 1);
    setCentralWidget(central);

    // Keys 1 to 3 act only when someone is logged in at the moment of the key press.
    addModeKey("1", &TFormWelcome::Label1Click);
    addModeKey("2", &TFormWelcome::Label2Click);
    addModeKey("3", &TFormWelcome::Label3Click);
    // The furnace settings are the maker's service page: no login is needed for them.
    addModeKey("4", &TFormWelcome::Label4Click, true);
    // Label3Click starts this timer when press() returns true. Every 100 ms it calls
    // waitForCommands and stops once that returns true.
    m_nightWait.setInterval(100);
    connect(&m_nightWait, &QTimer::timeout, this, [this] {
        if (m_night.waitForCommands())
            m_nightWait.stop();
    });
    // Fills every text and login state, since everything above was built with empty labels.
    ReLangWForm();
}

QPushButton* TFormWelcome::addButton(QWidget* parent, const char* name,
                                     void (TFormWelcome::*click)()) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, click);
    return button;
}

// The mode keys work whichever control has the focus; all but `anyone`'s only for a logged-in
// user.
void TFormWelcome::addModeKey(const QString& key, void (TFormWelcome::*click)(), bool anyone) {
    // The shortcut's parent is the window, so it works whichever child has the focus. The login
    // check runs inside the lambda, at key time, not when the key is added.
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, [this, click, anyone] {
        if (anyone || m_model.login.loggedIn())
            (this->*click)();
    });
}

QWidget* TFormWelcome::buildUsersCard() {
    QFrame* users = card(this, "users");
    auto* column = new QVBoxLayout(users);
    column->setContentsMargins(20, 14, 20, 14);
    column->setSpacing(8);
    m_lblUsers = styledLabel(users, "Label12", 12, true, "panelTitle");
    m_usersHint = makeHelpButton("Image1", users);
    m_lblSelectUser = styledLabel(users, "Label16", 10, false, "note");
    m_users = new UserList(users);
    connect(m_users, &UserList::userClicked, this,
            [this](const QString& name) { lbProfilesListClick(toUtf8(name)); });
    m_btnUsersUp = addButton(users, "btnUsersUp", &TFormWelcome::btnUsersUpClick);
    m_btnUsersUp->setText(QStringLiteral("▲"));
    m_btnUsersDn = addButton(users, "btnUsersDn", &TFormWelcome::btnUsersDnClick);
    m_btnUsersDn->setText(QStringLiteral("▼"));
    m_btnAddUser = addButton(users, "btnAddUser", &TFormWelcome::btnAddUserClick);
    m_btnAddUser->setText(QStringLiteral("+"));
    m_btnDeleteUser = addButton(users, "btnDeleteUser", &TFormWelcome::btnDeleteUserClick);
    m_btnDeleteUser->setText(QStringLiteral("−"));
    m_btnQuitProfile = addButton(users, "btnQuitProfile", &TFormWelcome::btnQuitProfileClick);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // The four small buttons keep their natural size, while Quit takes the remaining width of the
    // row.
    for (QPushButton* button : {m_btnUsersUp, m_btnUsersDn, m_btnAddUser, m_btnDeleteUser})
        buttons->addWidget(button);
    buttons->addWidget(m_btnQuitProfile, 1);
    column->addLayout(titleWithHint(m_lblUsers, m_usersHint));
    column->addWidget(m_lblSelectUser);
    column->addWidget(m_users, 1);
    column->addLayout(buttons);
    return users;
}

QWidget* TFormWelcome::buildModesCard() {
    QFrame* modes = card(this, "modes");
    auto* column = new QVBoxLayout(modes);
    column->setContentsMargins(20, 14, 20, 14);
    column->setSpacing(6);
    m_lblPreviousUser = styledLabel(modes, "Label13", 10, false, "note");
    m_previousUser = styledLabel<NameLabel>(modes, "lblPreviousUser", 13, true);
    m_previousEnter = styledLabel(modes, "lblPreviousEnter", 9, false, "note");
    m_lblCurrentUser = styledLabel(modes, "Label14", 10, false, "note");
    m_currentUser = styledLabel<NameLabel>(modes, "lblCurrentUser", 13, true);
    m_currentEnter = styledLabel(modes, "lblCurrentEnter", 9, false, "note");
    m_lblModes = styledLabel(modes, "Label15", 12, true, "panelTitle");
    m_modesHint = makeHelpButton("Image2", modes);
    // These are the same handlers that keys 1 to 4 call.
    m_btnQuick = addButton(modes, "btnQuick", &TFormWelcome::Label1Click);
    m_btnStandard = addButton(modes, "btnStandard", &TFormWelcome::Label2Click);
    m_btnStandard->setProperty("accent", true);
    m_btnNight = addButton(modes, "btnNight", &TFormWelcome::Label3Click);
    m_btnSettings = addButton(modes, "btnSettings", &TFormWelcome::Label4Click);
    m_quickHint = makeHelpButton("iQMHint", modes);
    m_standardHint = makeHelpButton("iSMHint", modes);
    m_nightHint = makeHelpButton("iNMHint", modes);
    m_settingsHint = makeHelpButton("iTHint", modes);

    // The previous and the current user side by side: the small screens have no height to
    // spare.
    auto* users = new QGridLayout;
    users->setHorizontalSpacing(16);
    users->setVerticalSpacing(2);
    // Each array lists a column top to bottom: caption, name, then the entry line. The loop places
    // them row by row so the two users line up.
    const std::array<QLabel*, 3> previous{m_lblPreviousUser, m_previousUser, m_previousEnter};
    const std::array<QLabel*, 3> current{m_lblCurrentUser, m_currentUser, m_currentEnter};
    for (int row = 0; row < 3; ++row) {
        users->addWidget(previous.at(row), row, 0, Qt::AlignTop);
        users->addWidget(current.at(row), row, 1, Qt::AlignTop);
    }
    users->setColumnStretch(0, 1);
    users->setColumnStretch(1, 1);
    column->addLayout(users);
    column->addStretch(1);
    column->addLayout(titleWithHint(m_lblModes, m_modesHint));
    column->addLayout(modeRow(m_quickHint, m_btnQuick));
    column->addLayout(modeRow(m_standardHint, m_btnStandard));
    column->addLayout(modeRow(m_nightHint, m_btnNight));
    column->addLayout(modeRow(m_settingsHint, m_btnSettings));
    return modes;
}

// Under the cards: the updater's notice, the links to the maker's pages and Exit.
QWidget* TFormWelcome::buildLinks() {
    auto* links = new QWidget(this);
    auto* row = new QHBoxLayout(links);
    row->setContentsMargins(0, 0, 0, 0);
    // This label stays empty unless the updater is missing.
    m_lblWrngUpdater = styledLabel(links, "lblWrngUpdater", 10, true, "warning");
    m_linkUpdate = addButton(links, "Label9", &TFormWelcome::Label9Click);
    m_linkSite = addButton(links, "Label10", &TFormWelcome::Label10Click);
    for (QPushButton* link : {m_linkUpdate, m_linkSite}) {
        link->setProperty("role", "link");
        link->setCursor(Qt::PointingHandCursor);
        link->setFlat(true);
    }
    m_btnExit = new QPushButton(links);
    m_btnExit->setObjectName("btnExit");
    // Exit goes through close(), so the run check in closeEvent applies to it as well.
    connect(m_btnExit, &QPushButton::clicked, this, &TFormWelcome::close);
    row->addWidget(m_lblWrngUpdater);
    row->addStretch(1);
    row->addWidget(m_linkUpdate);
    row->addWidget(m_linkSite);
    row->addSpacing(12);
    row->addWidget(m_btnExit);
    return links;
}

// Can run many times, on every activation and after every user action, so everything is set from
// the model and nothing is appended.
void TFormWelcome::ReLangWForm() {
    const MessageCatalogue& catalogue = m_model.catalogue;
    const auto text = [&catalogue](const TextPair& pair) {
        return qtext(catalogue, pair);
    };
    setWindowTitle(text(texts::console::kAppTitle));
    m_title->setText(text(texts::console::kAppTitle));
    m_russian->setText(text(texts::console::kRussianItem));
    m_english->setText(text(texts::console::kEnglishItem));
    (catalogue.languageIndex() == Language::English ? m_english : m_russian)->setChecked(true);
    m_sbRussianEnglish->setIcon(languageFlag(catalogue.languageIndex()));
    relabelMenus();

    m_lblUsers->setText(text(wt::kUsers));
    m_usersHint->setToolTip(text(wt::kUsersHint));
    m_lblSelectUser->setText(text(wt::kSelectUserLabel));
    m_btnAddUser->setToolTip(text(wt::kAddUserHint));
    m_btnDeleteUser->setToolTip(text(wt::kDeleteUserHint));
    m_btnQuitProfile->setText(text(wt::kQuitButton));
    m_btnQuitProfile->setToolTip(text(wt::kQuitUserHint));

    // welcomeUserLabels derives both users' names and lines from the model; they are plain
    // strings, not catalogue entries.
    const WelcomeUserLabels labels = welcomeUserLabels(m_model);
    m_lblPreviousUser->setText(text(wt::kPreviousUser));
    m_previousUser->setName(qtext(labels.previousName));
    m_previousEnter->setText(qtext(labels.previousLine));
    m_lblCurrentUser->setText(text(wt::kCurrentUser));
    m_currentUser->setName(qtext(labels.currentName));
    m_currentEnter->setText(qtext(labels.currentLine));

    m_lblModes->setText(text(wt::kModes));
    m_modesHint->setToolTip(text(wt::kModesHint));
    m_btnQuick->setText(text(wt::kBtnQuick));
    m_btnStandard->setText(text(wt::kBtnStandard));
    m_btnNight->setText(text(wt::kBtnNight));
    m_btnSettings->setText(text(wt::kBtnSettings));
    m_quickHint->setToolTip(text(wt::kQuickHint));
    m_standardHint->setToolTip(text(wt::kStandardHint));
    m_nightHint->setToolTip(text(wt::kNightHint));
    m_settingsHint->setToolTip(text(wt::kSettingsHint));
    m_btnExit->setText(text(texts::form1::kMmExit));

    m_lblWrngUpdater->setText(m_updaterPresent ? QString() : text(wt::kUpdaterMissing));
    // A link shows only when welcomeLinks yields an address for it, which depends on the console
    // parameters and the autoupdate flag.
    const WelcomeLinks links = welcomeLinks(m_model.consoleParameters, m_autoUpdateOn);
    m_linkUpdate->setText(text(wt::kUpdateLink));
    m_linkUpdate->setVisible(links.updatePage.has_value());
    m_linkSite->setText(text(wt::kSiteLink));
    m_linkSite->setVisible(links.sitePage.has_value());

    // With nobody logged in, Quit is disabled and the list gets an empty name, so no row is marked
    // as current.
    const bool loggedIn = m_model.login.loggedIn();
    enableByLogin(loggedIn);
    m_btnQuitProfile->setEnabled(loggedIn);
    m_users->showRows(userListRows(m_model), loggedIn ? m_model.login.user->name : std::string());
}

// After each user action, ReLangWForm runs so the labels, enabled controls and list reflect the
// new login state.
void TFormWelcome::lbProfilesListClick(const std::string& name) {
    m_actions.logIn(name);
    ReLangWForm();
}

void TFormWelcome::btnAddUserClick() {
    m_actions.addUser();
    ReLangWForm();
}

void TFormWelcome::btnDeleteUserClick() {
    m_actions.deleteUser();
    ReLangWForm();
}

void TFormWelcome::btnQuitProfileClick() {
    m_actions.logOut();
    ReLangWForm();
}

// Only the highlight moves; no login happens until a row is clicked.
void TFormWelcome::btnUsersUpClick() {
    m_users->moveHighlight(-1);
}

void TFormWelcome::btnUsersDnClick() {
    m_users->moveHighlight(1);
}

void TFormWelcome::Label1Click() {
    m_screens.showQuick();
}

void TFormWelcome::Label2Click() {
    m_screens.showStandard();
}

void TFormWelcome::Label3Click() {
    // The poll starts only when press() asks for it; otherwise nothing is left waiting.
    if (m_night.press())
        m_nightWait.start();
}

void TFormWelcome::Label4Click() {
    // During a run, refuseDuringRun reports it, and the service menu item is not forwarded.
    if (refuseDuringRun(m_model, m_furnace.run(), m_dialogs))
        return;
    m_consoleMenu("mmServiceBasic");
}

// The address is recomputed on each click, so it follows the current console parameters rather
// than what was shown at relabel time.
void TFormWelcome::Label9Click() {
    openLink(welcomeLinks(m_model.consoleParameters, m_autoUpdateOn).updatePage);
}

void TFormWelcome::Label10Click() {
    openLink(welcomeLinks(m_model.consoleParameters, m_autoUpdateOn).sitePage);
}

void TFormWelcome::openLink(const std::optional<std::string>& address) {
    // Nothing is opened, and nothing is shown, when the address is absent or fails isWebAddress.
    if (address && isWebAddress(*address))
        m_shell.openUrl(*address);
}

void TFormWelcome::sbRussianEnglishClick() {
    // Switches to whichever of the two languages is not current.
    m_screens.chooseLanguage(m_model.catalogue.languageIndex() == Language::English
                                 ? Language::Russian
                                 : Language::English);
}

void TFormWelcome::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Regaining activation re-marks Welcome as the active screen and refreshes, so changes made on
    // other screens show here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_model.activeScreen = ActiveScreen::Welcome;
        ReLangWForm();
    }
}

// The welcome window is the application: closing it ends the program, but never while a program
// runs on the furnace.
void TFormWelcome::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open during a run. Otherwise the event is accepted and
    // quit() ends the application's event loop.
    if (refuseCloseDuringRun(m_model, m_furnace.run(), m_dialogs)) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::quit();
}

} // namespace krn
