#include "ui/TFormWelcome.h"

#include "console/ConsoleCommands.h"
#include "core/texts/ConsoleTexts.h"
#include "core/texts/ConsoleWindowTexts.h"
#include "core/texts/WelcomeTexts.h"
#include "ui/LanguageBar.h"
#include "ui/QtText.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace krn {

namespace {

QLabel* styledLabel(QWidget* parent, const char* name, int pointSize, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

TFormWelcome::TFormWelcome(ConsoleModel& model, ConsoleScreens& screens, const FurnaceView& furnace,
                           OperatorDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_screens(screens)
    , m_furnace(furnace)
    , m_dialogs(dialogs) {
    m_model.login.previous = startWelcome(model);
    setObjectName("TFormWelcome");
    const LanguageItems items =
        makeLanguageItems(this, "MenuItem21", "MenuItem22",
                          [this](Language language) { m_screens.chooseLanguage(language); });
    m_russian = items.russian;
    m_english = items.english;
    menuBar()->setCornerWidget(new LanguageBar(m_russian, m_english, this));

    auto* central = new QWidget(this);
    auto* layout = new QGridLayout(central);
    layout->addWidget(buildCard(), 1, 1);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(2, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    setCentralWidget(central);
    ReLangWForm();
}

QWidget* TFormWelcome::buildCard() {
    auto* card = new QFrame(this);
    card->setObjectName("welcomeCard");
    card->setMinimumWidth(520);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(40, 36, 40, 36);
    column->setSpacing(10);
    m_title = styledLabel(card, "lblTitle", 26, true);
    m_title->setProperty("role", "title");
    m_lblPreviousUser = styledLabel(card, "Label13", 10, false);
    m_lblPreviousUser->setProperty("role", "note");
    m_previousUser = styledLabel(card, "lblPreviousUser", 14, true);
    m_previousEnter = styledLabel(card, "lblPreviousEnter", 10, false);
    m_previousEnter->setProperty("role", "note");
    m_lblModes = styledLabel(card, "Label15", 11, true);
    m_lblModes->setProperty("role", "panelTitle");
    m_btnStandard = new QPushButton(card);
    m_btnStandard->setObjectName("btnStandard");
    m_btnStandard->setProperty("accent", true);
    m_btnStandard->setMinimumHeight(56);
    connect(m_btnStandard, &QPushButton::clicked, this, [this] { m_screens.showStandard(); });
    m_btnExit = new QPushButton(card);
    m_btnExit->setObjectName("mmExit");
    connect(m_btnExit, &QPushButton::clicked, this, &TFormWelcome::close);

    column->addWidget(m_title);
    column->addSpacing(18);
    column->addWidget(m_lblPreviousUser);
    column->addWidget(m_previousUser);
    column->addWidget(m_previousEnter);
    column->addSpacing(22);
    column->addWidget(m_lblModes);
    column->addWidget(m_btnStandard);
    column->addSpacing(6);
    column->addWidget(m_btnExit);
    return card;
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
    m_lblPreviousUser->setText(text(texts::welcome::kPreviousUser));
    m_previousUser->setText(qtext(m_model.login.previous.user));
    m_previousEnter->setText(text(texts::welcome::kEntered) +
                             qtext(m_model.login.previous.enteredAt));
    m_lblModes->setText(text(texts::welcome::kModes));
    m_btnStandard->setText(text(texts::welcome::kBtnStandard));
    m_btnExit->setText(text(texts::form1::kMmExit));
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
