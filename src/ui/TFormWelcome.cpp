#include "ui/TFormWelcome.h"

#include "console/ConsoleCommands.h"
#include "console/ConsoleStartup.h"
#include "console/WelcomeView.h"
#include "core/texts/ConsoleTexts.h"
#include "core/texts/ConsoleWindowTexts.h"
#include "core/texts/WelcomeTexts.h"
#include "ui/LanguageBar.h"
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
#include <QVBoxLayout>

namespace krn {

namespace {

namespace wt = texts::welcome;

QLabel* styledLabel(QWidget* parent, const char* name, int pointSize, bool bold,
                    const char* role = nullptr) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    if (role != nullptr)
        label->setProperty("role", role);
    return label;
}

QFrame* card(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName("welcomeCard");
    frame->setProperty("card", name);
    return frame;
}

} // namespace

TFormWelcome::TFormWelcome(ConsoleModel& model, ConsoleScreens& screens, FurnaceActions& actions,
                           const FurnaceView& furnace, OperatorDialogs& dialogs, Services services,
                           QWidget* parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_screens(screens)
    , m_furnace(furnace)
    , m_dialogs(dialogs)
    , m_entry(std::move(services.entryDialog))
    , m_actions(model, screens, furnace.run(), services.users, dialogs, m_entry)
    , m_night(model, actions, furnace, dialogs, services.power) {
    setObjectName("TFormWelcome");
    m_model.login.previous = startWelcome(model);
    const LanguageItems items =
        makeLanguageItems(this, "MenuItem21", "MenuItem22",
                          [this](Language language) { m_screens.chooseLanguage(language); });
    m_russian = items.russian;
    m_english = items.english;
    menuBar()->setCornerWidget(new LanguageBar(m_russian, m_english, this));

    auto* central = new QWidget(this);
    auto* layout = new QGridLayout(central);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setHorizontalSpacing(18);
    m_title = styledLabel(central, "lblTitle", 22, true, "title");
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title, 1, 1, 1, 2);
    layout->addWidget(buildUsersCard(), 2, 1);
    layout->addWidget(buildModesCard(), 2, 2);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(2, 6);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 4);
    layout->setColumnStretch(2, 4);
    layout->setColumnStretch(3, 1);
    setCentralWidget(central);

    addModeKey("1", &TFormWelcome::Label1Click);
    addModeKey("2", &TFormWelcome::Label2Click);
    addModeKey("3", &TFormWelcome::Label3Click);
    m_nightWait.setInterval(100);
    connect(&m_nightWait, &QTimer::timeout, this, [this] {
        if (m_night.waitForCommands())
            m_nightWait.stop();
    });
    ReLangWForm();
}

QPushButton* TFormWelcome::addButton(QWidget* parent, const char* name,
                                     void (TFormWelcome::*click)()) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, click);
    return button;
}

// The mode keys work only for a logged-in user, whichever control has the focus.
void TFormWelcome::addModeKey(const QString& key, void (TFormWelcome::*click)()) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, [this, click] {
        if (m_model.login.loggedIn())
            (this->*click)();
    });
}

QWidget* TFormWelcome::buildUsersCard() {
    QFrame* users = card(this, "users");
    auto* column = new QVBoxLayout(users);
    column->setContentsMargins(24, 18, 24, 18);
    column->setSpacing(8);
    m_lblUsers = styledLabel(users, "Label12", 12, true, "panelTitle");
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
    for (QPushButton* button : {m_btnUsersUp, m_btnUsersDn, m_btnAddUser, m_btnDeleteUser})
        buttons->addWidget(button);
    buttons->addWidget(m_btnQuitProfile, 1);
    column->addWidget(m_lblUsers);
    column->addWidget(m_lblSelectUser);
    column->addWidget(m_users, 1);
    column->addLayout(buttons);
    return users;
}

QWidget* TFormWelcome::buildModesCard() {
    QFrame* modes = card(this, "modes");
    auto* column = new QVBoxLayout(modes);
    column->setContentsMargins(24, 18, 24, 18);
    column->setSpacing(6);
    m_lblPreviousUser = styledLabel(modes, "Label13", 10, false, "note");
    m_previousUser = styledLabel(modes, "lblPreviousUser", 13, true);
    m_previousEnter = styledLabel(modes, "lblPreviousEnter", 9, false, "note");
    m_lblCurrentUser = styledLabel(modes, "Label14", 10, false, "note");
    m_currentUser = styledLabel(modes, "lblCurrentUser", 13, true);
    m_currentEnter = styledLabel(modes, "lblCurrentEnter", 9, false, "note");
    for (QLabel* name : {m_previousUser, m_currentUser}) {
        name->setWordWrap(true);
        name->setMinimumWidth(1); // long names wrap instead of widening the card
    }
    m_lblModes = styledLabel(modes, "Label15", 12, true, "panelTitle");
    m_btnQuick = addButton(modes, "btnQuick", &TFormWelcome::Label1Click);
    m_btnStandard = addButton(modes, "btnStandard", &TFormWelcome::Label2Click);
    m_btnStandard->setProperty("accent", true);
    m_btnNight = addButton(modes, "btnNight", &TFormWelcome::Label3Click);
    m_btnExit = new QPushButton(modes);
    m_btnExit->setObjectName("mmExit");
    connect(m_btnExit, &QPushButton::clicked, this, &TFormWelcome::close);

    for (QLabel* label : {m_lblPreviousUser, m_previousUser, m_previousEnter})
        column->addWidget(label);
    column->addSpacing(10);
    for (QLabel* label : {m_lblCurrentUser, m_currentUser, m_currentEnter})
        column->addWidget(label);
    column->addStretch(1);
    column->addWidget(m_lblModes);
    column->addWidget(m_btnQuick);
    column->addWidget(m_btnStandard);
    column->addWidget(m_btnNight);
    column->addSpacing(6);
    column->addWidget(m_btnExit);
    return modes;
}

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

    m_lblUsers->setText(text(wt::kUsers));
    m_lblUsers->setToolTip(text(wt::kUsersHint));
    m_lblSelectUser->setText(text(wt::kSelectUserLabel));
    m_btnAddUser->setToolTip(text(wt::kAddUserHint));
    m_btnDeleteUser->setToolTip(text(wt::kDeleteUserHint));
    m_btnQuitProfile->setText(text(wt::kQuitButton));
    m_btnQuitProfile->setToolTip(text(wt::kQuitUserHint));

    const WelcomeUserLabels labels = welcomeUserLabels(m_model);
    m_lblPreviousUser->setText(text(wt::kPreviousUser));
    m_previousUser->setText(qtext(labels.previousName));
    m_previousEnter->setText(qtext(labels.previousLine));
    m_lblCurrentUser->setText(text(wt::kCurrentUser));
    m_currentUser->setText(qtext(labels.currentName));
    m_currentEnter->setText(qtext(labels.currentLine));

    m_lblModes->setText(text(wt::kModes));
    m_lblModes->setToolTip(text(wt::kModesHint));
    m_btnQuick->setText(text(wt::kBtnQuick));
    m_btnStandard->setText(text(wt::kBtnStandard));
    m_btnNight->setText(text(wt::kBtnNight));
    m_btnQuick->setToolTip(text(wt::kQuickHint));
    m_btnStandard->setToolTip(text(wt::kStandardHint));
    m_btnNight->setToolTip(text(wt::kNightHint));
    m_btnExit->setText(text(texts::form1::kMmExit));

    const bool loggedIn = m_model.login.loggedIn();
    m_btnQuick->setEnabled(loggedIn);
    m_btnStandard->setEnabled(loggedIn);
    m_btnQuitProfile->setEnabled(loggedIn);
    m_users->showRows(userListRows(m_model), loggedIn ? m_model.login.user->name : std::string());
}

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
    if (m_night.press())
        m_nightWait.start();
}

void TFormWelcome::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_model.activeScreen = ActiveScreen::Welcome;
        ReLangWForm();
    }
}

// The welcome window is the application: closing it ends the program, but never while a program
// runs on the furnace.
void TFormWelcome::closeEvent(QCloseEvent* event) {
    if (refuseCloseDuringRun(m_model, m_furnace.run(), m_dialogs)) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::quit();
}

} // namespace krn
