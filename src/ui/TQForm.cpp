#include "ui/TQForm.h"

#include "console/ConsoleCommands.h"
#include "core/texts/ConsoleTexts.h"
#include "core/texts/ConsoleWindowTexts.h"
#include "ui/LanguageBar.h"
#include "ui/QtText.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace krn {

TQForm::TQForm(ConsoleModel& model, ConsoleScreens& screens, const FurnaceView& furnace,
               OperatorDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_screens(screens)
    , m_furnace(furnace)
    , m_dialogs(dialogs) {
    setObjectName("TQForm");
    setAttribute(Qt::WA_QuitOnClose, false);
    const LanguageItems items =
        makeLanguageItems(this, "mmRussian", "mmEnglish",
                          [this](Language language) { m_screens.chooseLanguage(language); });
    m_russian = items.russian;
    m_english = items.english;
    menuBar()->setCornerWidget(new LanguageBar(m_russian, m_english, this));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(32, 32, 32, 32);
    m_title = new QLabel(central);
    m_title->setObjectName("lblQuickTitle");
    m_title->setAlignment(Qt::AlignCenter);
    QFont font = m_title->font();
    font.setPointSize(22);
    font.setBold(true);
    m_title->setFont(font);
    m_standard = new QPushButton(central);
    m_standard->setObjectName("btnStandardMode");
    connect(m_standard, &QPushButton::clicked, this, [this] { m_screens.showStandard(); });
    layout->addStretch(1);
    layout->addWidget(m_title);
    layout->addWidget(m_standard, 0, Qt::AlignCenter);
    layout->addStretch(1);
    setCentralWidget(central);
    applyLanguage();
}

void TQForm::tickLanguage(Language language) {
    (language == Language::English ? m_english : m_russian)->setChecked(true);
}

void TQForm::applyLanguage() {
    const MessageCatalogue& catalogue = m_model.catalogue;
    setWindowTitle(qtext(catalogue, texts::console::kAppTitle));
    m_russian->setText(qtext(catalogue, texts::console::kRussianItem));
    m_english->setText(qtext(catalogue, texts::console::kEnglishItem));
    m_title->setText(qtext(catalogue, texts::form1::kMmQuickMode));
    m_standard->setText(qtext(catalogue, texts::form1::kMmStandardMode));
    tickLanguage(catalogue.languageIndex());
}

// Closing the quick console only hides it; the welcome window is then in front again.
void TQForm::closeEvent(QCloseEvent* event) {
    if (refuseCloseDuringRun(m_model, m_furnace.run(), m_dialogs)) {
        event->ignore();
        return;
    }
    if (m_model.activeScreen == ActiveScreen::Quick)
        m_model.activeScreen = ActiveScreen::None;
    event->accept();
}

} // namespace krn
