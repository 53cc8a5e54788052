/*
 * Runs the modal dialog where the logged-in user chooses how the end of a program is announced:
 * the system sound or a wave file of their own, and whether a window appears. The controls are
 * built once in the constructor. Each show re-reads every text from the catalogue and fills the
 * controls from the user's EndProgramSettings, which settings() returns, or null when nobody is
 * logged in. The checkbox and Browse handlers write straight into those settings and redraw
 * through showSettings; Save stores them with storeEndProgramSettings and closes the dialog. An
 * event filter makes the download label act as a link that opens the service server's
 * mass-download page.
 */
#include "ui/TFormTuneProg.h"

#include "core/DataFolders.h"
#include "core/ServiceServer.h"
#include "core/WaveCheck.h"
#include "core/texts/ProgramSettingsTexts.h"
#include "platform/AppDataRoot.h"
#include "platform/QtShell.h"
#include "ui/ConsoleStyle.h"
#include "ui/DialogCaption.h"
#include "ui/HelpButton.h"
#include "ui/QtSoundFileDialog.h"
#include "ui/QtText.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace krn {

namespace {

namespace tt = texts::tune;

// The link's colours, as the settings files write colours (0x00BBGGRR).
constexpr std::uint32_t kLinkColour = 0x707070;
constexpr std::uint32_t kLinkHoverColour = 0xFF0000; // blue

constexpr int kMinimumWidth = 600;

} // namespace

// The unique_ptrs own the Qt file dialog and shell, and the raw pointers start out aimed at them.
// The header declares the unique_ptrs before the raw pointers, so .get() reads objects that are
// already built. The setters only redirect the raw pointers; the owned objects stay alive until
// destruction.
TFormTuneProg::TFormTuneProg(ConsoleModel& model, OperatorDialogs& dialogs, QWidget* parent)
    : QDialog(parent)
    , m_model(model)
    , m_dialogs(dialogs)
    , m_qtFileDialog(std::make_unique<QtSoundFileDialog>(model.catalogue, this))
    , m_qtShell(std::make_unique<QtShell>())
    , m_fileDialog(m_qtFileDialog.get())
    , m_shell(m_qtShell.get()) {
    setObjectName("TFormTuneProg");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Controls are created with empty texts; relabel fills them on every show.
    buildControls();
}

TFormTuneProg::~TFormTuneProg() = default;

// The column holds the caption, the hidden sound heading, the end-of-program group, and a bottom
// row with the link label on the left and Save on the right.
void TFormTuneProg::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 18);
    layout->setSpacing(12);

    m_lblCaption = makeDialogCaption(this);
    layout->addWidget(m_lblCaption);

    // The sounds of other events were planned under this heading; none is offered.
    m_lblSound = new QLabel(this);
    m_lblSound->setObjectName("lblSound");
    m_lblSound->hide();
    layout->addWidget(m_lblSound);
    layout->addWidget(buildEndProgGroup());
    layout->addStretch(1);

    auto* bottom = new QHBoxLayout;
    m_lbDownloadMasses = new QLabel(this);
    m_lbDownloadMasses->setObjectName("lbDownloadMasses");
    m_lbDownloadMasses->setMinimumHeight(44);
    QFont underlined = m_lbDownloadMasses->font();
    underlined.setUnderline(true);
    m_lbDownloadMasses->setFont(underlined);
    // A QLabel has no click signal, so this dialog's eventFilter watches the label for hover and
    // mouse release.
    m_lbDownloadMasses->installEventFilter(this);
    // Sets the resting colour and arrow cursor before the first hover.
    markLink(false);
    m_btnSave = new QPushButton(this);
    m_btnSave->setObjectName("btnSave");
    m_btnSave->setProperty("accent", true);
    m_btnSave->setMinimumWidth(180);
    // With autoDefault off, Save does not become the dialog's default button, so Enter does not
    // trigger it.
    m_btnSave->setAutoDefault(false);
    connect(m_btnSave, &QPushButton::clicked, this, &TFormTuneProg::btnSaveClick);
    bottom->addWidget(m_lbDownloadMasses);
    bottom->addStretch(1);
    bottom->addWidget(m_btnSave);
    layout->addLayout(bottom);
    setMinimumWidth(kMinimumWidth);
}

// Grid row 0 holds the system-sound box and its help icon, row 1 the path and Browse, and row 2
// the window box spanning both columns. Column 0 takes all the spare width.
QWidget* TFormTuneProg::buildEndProgGroup() {
    m_gbEndProg = new QGroupBox(this);
    m_gbEndProg->setObjectName("gbEndProg");
    auto* grid = new QGridLayout(m_gbEndProg);
    grid->setContentsMargins(12, 16, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);

    m_cbSystemSound = new QCheckBox(m_gbEndProg);
    m_cbSystemSound->setObjectName("cbSystemSound");
    connect(m_cbSystemSound, &QCheckBox::clicked, this, &TFormTuneProg::cbSystemSoundClick);
    m_imEndProg = makeHelpButton("imEndProg", m_gbEndProg);

    m_edtBrowseEndProg = new QLineEdit(m_gbEndProg);
    m_edtBrowseEndProg->setObjectName("edtBrowseEndProg");
    // The path is changed only through Browse, which checks that the file can be played first.
    m_edtBrowseEndProg->setReadOnly(true);
    m_btnBrowseEndProg = new QPushButton(m_gbEndProg);
    m_btnBrowseEndProg->setObjectName("btnBrowseEndProg");
    m_btnBrowseEndProg->setAutoDefault(false);
    connect(m_btnBrowseEndProg, &QPushButton::clicked, this, &TFormTuneProg::btnBrowseEndProgClick);

    m_cbEndProgWindow = new QCheckBox(m_gbEndProg);
    m_cbEndProgWindow->setObjectName("cbEndProgWindow");
    connect(m_cbEndProgWindow, &QCheckBox::clicked, this, &TFormTuneProg::cbEndProgWindowClick);

    grid->addWidget(m_cbSystemSound, 0, 0);
    grid->addWidget(m_imEndProg, 0, 1, Qt::AlignRight);
    grid->addWidget(m_edtBrowseEndProg, 1, 0);
    grid->addWidget(m_btnBrowseEndProg, 1, 1);
    grid->addWidget(m_cbEndProgWindow, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return m_gbEndProg;
}

// Every handler checks for null before writing, and showSettings disables the group and Save in
// that case.
EndProgramSettings* TFormTuneProg::settings() {
    return m_model.login.user ? &m_model.login.user->endProgram : nullptr;
}

void TFormTuneProg::showEvent(QShowEvent* event) {
    // The base handler runs first; FormShow then makes each opening reflect the current language
    // and whoever is logged in now.
    QDialog::showEvent(event);
    FormShow();
}

void TFormTuneProg::FormShow() {
    relabel();
    showSettings();
}

void TFormTuneProg::relabel() {
    const auto text = [this](const TextPair& pair) {
        return qtext(m_model.catalogue, pair);
    };
    setWindowTitle(text(tt::kCaption));
    // Shown in the window too: a touch panel may run without window title bars.
    m_lblCaption->setText(windowTitle());
    m_lblSound->setText(text(tt::kSounds));
    m_gbEndProg->setTitle(text(tt::kEndProgGroup));
    m_cbSystemSound->setText(text(tt::kSystemSound));
    m_edtBrowseEndProg->setToolTip(text(tt::kSoundPathHint));
    m_btnBrowseEndProg->setText(text(tt::kBrowse));
    m_imEndProg->setToolTip(text(tt::kSoundHelp));
    m_cbEndProgWindow->setText(text(tt::kEndProgWindow));
    m_btnSave->setText(text(tt::kSave));
    m_lbDownloadMasses->setText(text(tt::kDownloadMasses));
}

// The show step: the path and Browse serve only a file of the user's own.
void TFormTuneProg::showSettings() {
    // Example: with no user, the group and Save are disabled, both boxes are checked and the path
    // is empty. With systemSound false and a stored file, the box is unchecked and the path and
    // Browse are enabled and show that file.
    const EndProgramSettings* current = settings();
    m_gbEndProg->setEnabled(current != nullptr);
    m_btnSave->setEnabled(current != nullptr);
    const bool systemSound = !current || current->systemSound;
    m_cbSystemSound->setChecked(systemSound);
    m_edtBrowseEndProg->setEnabled(!systemSound);
    m_btnBrowseEndProg->setEnabled(!systemSound);
    // current is dereferenced only when systemSound is false, which cannot happen unless current
    // is non-null.
    m_edtBrowseEndProg->setText(systemSound ? QString() : toQString(current->soundFile));
    m_cbEndProgWindow->setChecked(!current || current->window);
}

// Writes the new state, then redraws so the path and Browse follow the box. Unchecking shows
// whatever soundFile already holds, which may be empty.
void TFormTuneProg::cbSystemSoundClick() {
    if (EndProgramSettings* current = settings())
        current->systemSound = m_cbSystemSound->isChecked();
    showSettings();
}

// Nothing else on the form depends on this box, so no redraw is needed.
void TFormTuneProg::cbEndProgWindowClick() {
    if (EndProgramSettings* current = settings())
        current->window = m_cbEndProgWindow->isChecked();
}

void TFormTuneProg::btnBrowseEndProgClick() {
    EndProgramSettings* current = settings();
    if (!current)
        return;
    // An empty result means the user cancelled, and nothing changes.
    const std::optional<std::filesystem::path> file = m_fileDialog->chooseSoundFile();
    if (!file)
        return;
    // A file the player cannot loop would leave the end of a program silent.
    if (!isPlayableWaveFile(*file)) {
        // The warning appends the chosen path to the catalogue text so the user sees which file
        // was refused.
        tell(tt::kAttention, m_model.catalogue.str(tt::kNotPlayableWave) + pathToUtf8(*file),
             DialogIcon::Warning);
        return;
    }
    // The error_code overload does not throw; if absolute() fails, the path is kept as chosen. For
    // example, "end.wav" normally becomes the current directory joined with "end.wav".
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(*file, error);
    current->soundFile = error ? *file : absolute;
    showSettings();
}

// If storing fails, the dialog stays open and the in-memory changes remain; the message names the
// user's parameters file.
void TFormTuneProg::btnSaveClick() {
    const EndProgramSettings* current = settings();
    if (!current)
        return;
    if (!storeEndProgramSettings(m_model.login.user->parameters, *current)) {
        tell(tt::kError,
             m_model.catalogue.str(tt::kSaveFailed) +
                 pathToUtf8(m_model.login.user->parameters.path()),
             DialogIcon::Stop);
        return;
    }
    accept();
}

// An empty server address gives a warning naming the console parameters file. A browser that fails
// to open gives a warning that shows the URL.
void TFormTuneProg::lbDownloadMassesClick() {
    const std::string address = server::serviceServerAddress(m_model.consoleParameters);
    if (address.empty()) {
        tell(tt::kAttention,
             m_model.catalogue.str(tt::kNoServerAddress) +
                 pathToUtf8(m_model.consoleParameters.path()),
             DialogIcon::Warning);
        return;
    }
    const std::string url = server::massDownloadUrl(address);
    if (!m_shell->openUrl(url))
        tell(tt::kAttention, m_model.catalogue.str(tt::kBrowserNotOpened) + url,
             DialogIcon::Warning);
}

// Always a single-button Ok dialog; only the caption is looked up here, because the callers
// compose the text.
void TFormTuneProg::tell(const TextPair& caption, std::string text, DialogIcon icon) {
    m_dialogs.show({m_model.catalogue.str(caption), std::move(text), icon, DialogButtons::Ok,
                    DialogAnswer::Ok});
}

void TFormTuneProg::markLink(bool hovered) {
    // colorFromBgr turns the settings-file byte order into a QColor, whose name() fills the
    // label's own stylesheet.
    m_lbDownloadMasses->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(colorFromBgr(hovered ? kLinkHoverColour : kLinkColour).name()));
    m_lbDownloadMasses->setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Only the link label is handled here; every other watched object goes straight to the base
// filter.
bool TFormTuneProg::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_lbDownloadMasses)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        markLink(true);
        break;
    case QEvent::Leave:
        markLink(false);
        break;
    // A release of any mouse button counts as a click. Returning true consumes the event; Enter
    // and Leave still reach the base filter.
    case QEvent::MouseButtonRelease:
        lbDownloadMassesClick();
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormTuneProg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Whenever the dialog becomes active, it marks itself as the active screen and repaints its
    // background with the model's window colour.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_model.activeScreen = ActiveScreen::ProgramSettings;
        paintBackground(*this, m_model.windowColour);
    }
}

void TFormTuneProg::hideEvent(QHideEvent* event) {
    // The active screen is cleared only if it is still this dialog's, so a screen that has since
    // taken over is left as it is.
    if (m_model.activeScreen == ActiveScreen::ProgramSettings)
        m_model.activeScreen = ActiveScreen::None;
    QDialog::hideEvent(event);
}

} // namespace krn
