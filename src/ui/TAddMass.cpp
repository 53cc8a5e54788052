/*
 * Builds a modal entry dialog whose prompt, length limit, masking, keyboard layout and optional
 * controls all come from an entry mode spec. ask prepares the dialog for a mode and initial text,
 * and marks the entry dialog as the active screen while its modal loop runs. It then restores the
 * previous screen and returns the finished text, or nothing when cancelled. Text is filtered to
 * the mode's allowed input whenever the user edits it, and OK refuses an entry that finishes
 * empty. Switching language retitles every control from the message catalogue.
 */
#include "ui/TAddMass.h"

#include "core/texts/EntryDialogTexts.h"
#include "ui/DialogCaption.h"
#include "ui/LanguageBar.h"
#include "ui/OnScreenKeyboard.h"
#include "ui/QtText.h"
#include "ui/ToolbarIcons.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace krn {

namespace et = texts::entry;

TAddMass::TAddMass(const MessageCatalogue& catalogue, OperatorDialogs& dialogs,
                   ActiveScreen& activeScreen, LanguageSwitch switchLanguage, QWidget* parent)
    : QDialog(parent)
    , m_catalogue(catalogue)
    , m_dialogs(dialogs)
    , m_activeScreen(activeScreen)
    , m_switchLanguage(std::move(switchLanguage))
    , m_spec(&entryModeSpec(EntryMode::AddMass)) {
    setObjectName("TAddMass");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // buildControls must run before prepare, which writes to the controls it creates.
    buildControls();
    prepare(EntryMode::AddMass, {});
}

void TAddMass::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 18);
    layout->setSpacing(10);

    m_lblCaption = makeDialogCaption(this);
    layout->addWidget(m_lblCaption);
    layout->addWidget(buildHeader());

    // The field with its left button, which shows what may be typed.
    auto* field = new QHBoxLayout;
    field->setSpacing(6);
    m_inputKind = new QToolButton(this);
    m_inputKind->setObjectName("btnInputKind");
    m_inputKind->setIconSize(QSize(36, 36));
    m_inputKind->setFixedSize(52, 52);
    m_inputKind->setFocusPolicy(Qt::NoFocus);
    // A tap shows the button's tooltip, which is the hint for what the field accepts, just below
    // the button.
    connect(m_inputKind, &QToolButton::clicked, this, [this] {
        QToolTip::showText(m_inputKind->mapToGlobal(QPoint(0, m_inputKind->height())),
                           m_inputKind->toolTip(), m_inputKind);
    });
    m_edtMass = new QLineEdit(this);
    m_edtMass->setObjectName("edtMass");
    m_edtMass->setMinimumHeight(52);
    QFont big = m_edtMass->font();
    big.setPointSize(16);
    m_edtMass->setFont(big);
    // The filter lets the dialog handle Enter and Esc in the field itself; see eventFilter.
    m_edtMass->installEventFilter(this);
    // textEdited fires for user edits but not for setText, so the filter's own setText does not
    // call it again.
    connect(m_edtMass, &QLineEdit::textEdited, this, &TAddMass::filterTypedText);
    field->addWidget(m_inputKind);
    field->addWidget(m_edtMass, 1);
    layout->addLayout(field);

    auto* noteRow = new QHBoxLayout;
    m_lblNote = new QLabel(this);
    m_lblNote->setObjectName("lblNote");
    m_lblNote->setProperty("role", "note");
    m_pressCheckBox = new QCheckBox(this);
    m_pressCheckBox->setObjectName("PressCheckBox");
    m_pressCheckBox->setFocusPolicy(Qt::NoFocus);
    connect(m_pressCheckBox, &QCheckBox::clicked, this, &TAddMass::PressCheckBoxClick);
    noteRow->addWidget(m_lblNote, 1);
    noteRow->addWidget(m_pressCheckBox);
    layout->addLayout(noteRow);

    m_keyboard = new OnScreenKeyboard(m_catalogue, this);
    m_keyboard->setTarget(m_edtMass);
    layout->addWidget(m_keyboard, 1);

    auto* buttons = new QHBoxLayout;
    m_btnKbdLayout = new QPushButton(this);
    m_btnKbdLayout->setObjectName("btnKbdLayout");
    m_btnKbdLayout->setFocusPolicy(Qt::NoFocus);
    m_btnKbdLayout->setMinimumWidth(110);
    connect(m_btnKbdLayout, &QPushButton::clicked, this, &TAddMass::btnKbdLayoutClick);
    m_btnMass = new QPushButton(this);
    m_btnMass->setObjectName("btnMass");
    m_btnMass->setProperty("accent", true);
    m_btnMass->setMinimumWidth(180);
    // Not auto-default, so Enter reaches OK only through the field's filter, which calls
    // btnMassClick and its empty check.
    m_btnMass->setAutoDefault(false);
    connect(m_btnMass, &QPushButton::clicked, this, &TAddMass::btnMassClick);
    buttons->addWidget(m_btnKbdLayout);
    buttons->addStretch(1);
    buttons->addWidget(m_btnMass);
    layout->addLayout(buttons);
}

QWidget* TAddMass::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    m_lblName = new QLabel(header);
    m_lblName->setObjectName("lblName");
    QFont prompt = m_lblName->font();
    prompt.setPointSize(12);
    m_lblName->setFont(prompt);
    m_iHelp = new QToolButton(header);
    m_iHelp->setObjectName("iHelp");
    m_iHelp->setIcon(consoleIcon(ConsoleIcon::Help));
    m_iHelp->setIconSize(QSize(30, 30));
    m_iHelp->setFocusPolicy(Qt::NoFocus);
    // A touch screen has no hover, so a tap shows the help too.
    connect(m_iHelp, &QToolButton::clicked, this, [this] {
        QToolTip::showText(m_iHelp->mapToGlobal(QPoint(0, m_iHelp->height())), m_iHelp->toolTip(),
                           m_iHelp);
    });
    // Both language actions call chooseLanguage, which also relabels this dialog.
    const LanguageItems items = makeLanguageItems(
        this, "mmRussian", "mmEnglish", [this](Language language) { chooseLanguage(language); });
    m_russian = items.russian;
    m_english = items.english;
    row->addWidget(m_lblName, 1);
    row->addWidget(m_iHelp);
    row->addSpacing(12);
    row->addWidget(new LanguageBar(m_russian, m_english, header));
    return header;
}

std::optional<std::string> TAddMass::ask(EntryMode mode, std::string_view initialText) {
    prepare(mode, qtext(initialText));
    // The opener's screen is saved and put back after exec, so the active screen returns to
    // whatever it was before the dialog.
    const ActiveScreen opener = m_activeScreen;
    m_activeScreen = ActiveScreen::EntryDialog;
    const bool accepted = exec() == QDialog::Accepted;
    m_activeScreen = opener;
    // The text is read before a masked field is cleared; on cancel it is discarded.
    std::string text = finishEntryText(toUtf8(m_edtMass->text()), m_spec->input);
    // A password stays nowhere once it is handed on.
    if (m_spec->masked)
        m_edtMass->clear();
    if (!accepted)
        return std::nullopt;
    return text;
}

void TAddMass::prepare(EntryMode mode, const QString& initialText) {
    m_spec = &entryModeSpec(mode);
    // The length limit, echo mode and initial text follow the new spec; the initial text is
    // filtered like typed text, so refused characters from the caller are dropped.
    m_edtMass->setMaxLength(m_spec->maxLength);
    m_edtMass->setEchoMode(m_spec->masked ? QLineEdit::Password : QLineEdit::Normal);
    m_edtMass->setText(qtext(filterEntryText(toUtf8(initialText), m_spec->input)));
    m_pressCheckBox->setChecked(false);
    m_pressCheckBox->setVisible(m_spec->pressCheckBoxShown);
    m_btnKbdLayout->setVisible(m_spec->layoutButtonShown);
    m_keyboard->setLayoutKind(m_spec->keyboard);
    // The keyboard's letters follow the catalogue language each time the dialog is prepared; the
    // layout button may switch them afterwards.
    m_keyboard->setLetters(m_catalogue.languageIndex() == Language::English
                               ? OnScreenKeyboard::Letters::English
                               : OnScreenKeyboard::Letters::Russian);
    ReLanguage();
    // Selecting all lets the first typed character replace the initial text.
    m_edtMass->selectAll();
    m_edtMass->setFocus();
}

bool TAddMass::pressChecked() const {
    return m_pressCheckBox->isChecked();
}

void TAddMass::ReLanguage() {
    const auto text = [this](const TextPair& pair) {
        return qtext(m_catalogue, pair);
    };
    // Every mode spec needs a caption, prompt and help text; only the note may be null, and then
    // the note label is hidden.
    setWindowTitle(text(*m_spec->caption));
    // Shown in the dialog too: a touch panel may run without window title bars.
    m_lblCaption->setText(windowTitle());
    m_lblName->setText(text(*m_spec->prompt));
    m_lblNote->setText(m_spec->note ? text(*m_spec->note) : QString());
    m_lblNote->setVisible(m_spec->note != nullptr);
    applyInputKind();
    m_iHelp->setToolTip(text(*m_spec->help));
    m_pressCheckBox->setText(text(et::kPressCheckBox));
    m_btnKbdLayout->setText(text(et::kEyboardLayoutButton));
    m_btnKbdLayout->setToolTip(text(et::kEyboardLayoutHint));
    m_btnMass->setText(text(et::kOkButton));
    m_russian->setText(text(et::kRussianItem));
    m_english->setText(text(et::kEnglishItem));
    const bool english = m_catalogue.languageIndex() == Language::English;
    // The checked language action mirrors the catalogue's current language.
    m_english->setChecked(english);
    m_russian->setChecked(!english);
    m_keyboard->relabel();
}

void TAddMass::applyInputKind() {
    const bool digits = isDigitsOnly(m_spec->input);
    m_inputKind->setIcon(
        consoleIcon(digits ? ConsoleIcon::DigitsInput : ConsoleIcon::LettersInput));
    m_inputKind->setToolTip(qtext(m_catalogue, inputKindHint(m_spec->input)));
}

void TAddMass::btnMassClick() {
    // The check uses the finished text, the same text ask returns, so an entry that finishes empty
    // is refused with a stop message and focus goes back to the field.
    if (finishEntryText(toUtf8(m_edtMass->text()), m_spec->input).empty()) {
        const std::string message = m_catalogue.str(et::kFieldRequired);
        m_dialogs.show({message, message, DialogIcon::Stop, DialogButtons::Ok, DialogAnswer::Ok});
        m_edtMass->setFocus();
        return;
    }
    accept();
}

void TAddMass::btnKbdLayoutClick() {
    m_keyboard->switchLetters();
    m_edtMass->setFocus();
}

void TAddMass::PressCheckBoxClick() {
    // Each click, whatever the box's new state, puts the box's own label text into the field.
    m_edtMass->setText(qtext(m_catalogue, et::kPressCheckBox));
    m_edtMass->setFocus();
}

// Refused characters never reach the field, whether typed, sent by the on-screen keyboard or
// pasted; the cursor stays after the last character kept.
void TAddMass::filterTypedText() {
    const QString typed = m_edtMass->text();
    const QString kept = qtext(filterEntryText(toUtf8(typed), m_spec->input));
    if (kept == typed)
        return;
    // The cursor goes to the length of the filtered text before it. For example, if a mode refuses
    // letters and "1a2" is typed with the cursor after "a", the field keeps "12" and the cursor
    // lands after "1".
    const QString before = typed.left(m_edtMass->cursorPosition());
    const auto cursor = qtext(filterEntryText(toUtf8(before), m_spec->input)).size();
    m_edtMass->setText(kept);
    m_edtMass->setCursorPosition(static_cast<int>(cursor));
}

// In the field, Esc clears the text and Enter confirms; Esc on an empty field (or anywhere else
// in the dialog) cancels it.
bool TAddMass::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_edtMass || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        btnMassClick();
        // Consumed, so the dialog's own key handling never sees this Enter.
        return true;
    }
    if (key == Qt::Key_Escape && !m_edtMass->text().isEmpty()) {
        m_edtMass->clear();
        return true;
    }
    // Esc on an empty field falls through to the dialog, whose default handling rejects it.
    return QDialog::eventFilter(watched, event);
}

void TAddMass::chooseLanguage(Language language) {
    // With no callback the catalogue's language stays as it was, and ReLanguage redraws the
    // current texts and resets the language actions' checks to match it.
    if (m_switchLanguage)
        m_switchLanguage(language);
    ReLanguage();
}

} // namespace krn
