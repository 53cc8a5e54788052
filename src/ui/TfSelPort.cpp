/*
 * Modal dialog in which the operator picks the furnace's serial port. choosePort clears the last
 * choice and updates texts, colour and the lost-link notice; it lists ports when the box is empty,
 * then runs exec and maps the exit code to Ok with the port, Abort or Cancel. startListing clears
 * the box, shows the busy panel and asks SerialPortLister for ports. The lister's listed signal
 * brings them to portsArrived, which fills the box, reports them to the furnace actions and
 * enables OK only when at least one port came back.
 */
#include "ui/TfSelPort.h"

#include "core/texts/ConsoleTexts.h"
#include "core/texts/ConsoleWindowTexts.h"
#include "core/texts/EntryDialogTexts.h"
#include "core/texts/PortDialogTexts.h"
#include "platform/SerialPortLister.h"
#include "ui/BusySpinner.h"
#include "ui/ConsoleStyle.h"
#include "ui/LanguageBar.h"
#include "ui/PortComboBox.h"
#include "ui/QtText.h"
#include "ui/ToolbarIcons.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <utility>

namespace krn {

namespace {

namespace pt = texts::portDialog;

// A third exit code besides Accepted and Rejected, so choosePort can tell an abort from a cancel;
// any other code counts as Cancel.
enum DialogCode : int { OkCode = QDialog::Accepted, CancelCode = QDialog::Rejected, AbortCode = 2 };

constexpr int kNoticeIconSize = 40;

} // namespace

TfSelPort::TfSelPort(const MessageCatalogue& catalogue, FurnaceActions& furnace,
                     const FurnaceView& view, SerialPortLister& lister,
                     LanguageSwitch switchLanguage, QWidget* parent)
    : QDialog(parent)
    , m_catalogue(catalogue)
    , m_furnace(furnace)
    , m_view(view)
    , m_lister(lister)
    , m_switchLanguage(std::move(switchLanguage)) {
    setObjectName("TfSelPort");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumWidth(520);
    // Controls are built first because ReLanguage, at the end, sets texts on all of them,
    // including the language items made in buildNotice.
    buildControls();
    // Listing results reach portsArrived for the dialog's whole life, also while it is hidden.
    connect(&m_lister, &SerialPortLister::listed, this, &TfSelPort::portsArrived);
    applyColour(kNormalColour);
    ReLanguage();
}

void TfSelPort::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(buildNotice());
    layout->addWidget(buildPortRow());
    m_cbAutoSearchFurnancePort = new QCheckBox(this);
    m_cbAutoSearchFurnancePort->setObjectName("cbAutoSearchFurnancePort");
    // Automatic search starts ticked; automaticSearch reads this box.
    m_cbAutoSearchFurnancePort->setChecked(true);
    layout->addWidget(m_cbAutoSearchFurnancePort);
    layout->addWidget(buildBusyPanel());
    layout->addStretch(1);
    layout->addWidget(buildButtons());
}

// The lost-link notice (Image2, Label3) stands left of and above the prompt; hiding it moves
// the prompt back to the left edge.
QWidget* TfSelPort::buildNotice() {
    auto* notice = new QWidget(this);
    auto* rows = new QVBoxLayout(notice);
    rows->setContentsMargins(0, 0, 0, 0);
    // The language buttons have a row of their own, so that a long notice or prompt never
    // squeezes them.
    auto* languages = new QHBoxLayout;
    languages->addStretch(1);
    rows->addLayout(languages);
    auto* grid = new QGridLayout;
    rows->addLayout(grid);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(9);
    m_image2 = new QLabel(notice);
    m_image2->setObjectName("Image2");
    m_image2->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kNoticeIconSize));
    m_image2->setFixedWidth(kNoticeIconSize);
    m_image2->setAlignment(Qt::AlignCenter);
    m_label3 = new QLabel(notice);
    m_label3->setObjectName("Label3");
    QFont bold = m_label3->font();
    bold.setPointSize(12);
    bold.setBold(true);
    m_label3->setFont(bold);
    m_label3->setStyleSheet("color: #b3261e;");
    m_label1 = new QLabel(notice);
    m_label1->setObjectName("Label1");
    QFont prompt = m_label1->font();
    prompt.setPointSize(12);
    m_label1->setFont(prompt);
    const LanguageItems items = makeLanguageItems(
        this, "mmRussian", "mmEnglish", [this](Language language) { chooseLanguage(language); });
    m_russian = items.russian;
    m_english = items.english;
    languages->addWidget(new LanguageBar(m_russian, m_english, notice));
    // The warning icon spans both rows of column 0; column 1 takes all spare width and holds the
    // lost-link text above the prompt.
    grid->addWidget(m_image2, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(m_label3, 0, 1);
    grid->addWidget(m_label1, 1, 1);
    grid->setColumnStretch(1, 1);
    return notice;
}

QWidget* TfSelPort::buildPortRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Opening the drop-down relists the ports and opens the list again once they arrive.
    m_cmbSelPort = new PortComboBox([this] { cmbSelPortDropDown(); }, row);
    m_cmbSelPort->setObjectName("cmbSelPort");
    m_cmbSelPort->setMinimumHeight(48);
    QFont big = m_cmbSelPort->font();
    big.setPointSize(14);
    m_cmbSelPort->setFont(big);
    // Picking an entry stops the spinner and hides the busy panel.
    connect(m_cmbSelPort, &QComboBox::activated, this, &TfSelPort::cmbSelPortSelect);
    m_image1 = new QToolButton(row);
    m_image1->setObjectName("Image1");
    m_image1->setIcon(consoleIcon(ConsoleIcon::Help));
    m_image1->setIconSize(QSize(30, 30));
    m_image1->setFocusPolicy(Qt::NoFocus);
    // A touch screen has no hover, so a tap shows the help too.
    connect(m_image1, &QToolButton::clicked, this, [this] {
        QToolTip::showText(m_image1->mapToGlobal(QPoint(0, m_image1->height())),
                           m_image1->toolTip(), m_image1);
    });
    layout->addWidget(m_cmbSelPort, 1);
    layout->addWidget(m_image1);
    return row;
}

QFrame* TfSelPort::buildBusyPanel() {
    m_panel1 = new QFrame(this);
    m_panel1->setObjectName("Panel1");
    m_panel1->setStyleSheet("QFrame#Panel1 { background: #ffffff; border: 1px solid #bcd3e4; "
                            "border-radius: 8px; }");
    auto* layout = new QHBoxLayout(m_panel1);
    layout->setContentsMargins(12, 8, 12, 8);
    m_animate1 = new BusySpinner(m_panel1);
    m_label2 = new QLabel(m_panel1);
    m_label2->setObjectName("Label2");
    m_label2->setWordWrap(true);
    layout->addWidget(m_animate1);
    layout->addWidget(m_label2, 1);
    m_panel1->hide();
    return m_panel1;
}

QWidget* TfSelPort::buildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_btnSearch = new QPushButton(row);
    m_btnSearch->setObjectName("btnSearch");
    // Not auto-default, so Enter goes to the default OK button rather than starting a search.
    m_btnSearch->setAutoDefault(false);
    m_btnSearch->setMinimumWidth(140);
    connect(m_btnSearch, &QPushButton::clicked, this, &TfSelPort::btnSearchClick);
    m_btnSelPort = new QPushButton(row);
    m_btnSelPort->setObjectName("btnSelPort");
    m_btnSelPort->setProperty("accent", true);
    m_btnSelPort->setMinimumWidth(160);
    m_btnSelPort->setDefault(true);
    // OK stays disabled until a listing brings at least one port.
    m_btnSelPort->setEnabled(false);
    connect(m_btnSelPort, &QPushButton::clicked, this, &TfSelPort::btnSelPortClick);
    layout->addWidget(m_btnSearch);
    layout->addStretch(1);
    layout->addWidget(m_btnSelPort);
    return row;
}

PortChoice TfSelPort::choosePort() {
    // Cleared so that an Ok result reports only a port chosen in this run.
    m_chosenPort.clear();
    FormShow();
    switch (exec()) {
    case OkCode:
        return {PortDialogResult::Ok, toUtf8(m_chosenPort)};
    case AbortCode:
        return {PortDialogResult::Abort, {}};
    default:
        return {PortDialogResult::Cancel, {}};
    }
}

void TfSelPort::closeWithAbort() {
    // Does nothing while hidden, so the abort code only ends a running exec.
    if (isVisible())
        done(AbortCode);
}

bool TfSelPort::automaticSearch() const {
    return m_cbAutoSearchFurnancePort->isChecked();
}

void TfSelPort::showBusy(bool busy) {
    // Ignored while hidden; startListing shows the panel by itself when listing begins.
    if (!isVisible())
        return;
    m_panel1->setVisible(busy);
    if (busy)
        m_animate1->start();
    else
        m_animate1->stop();
}

bool TfSelPort::busyShown() const {
    return m_panel1->isVisible() && m_animate1->isSpinning();
}

void TfSelPort::FormShow() {
    const bool lost = m_view.reconnecting();
    // The background colour and the notice follow whether the furnace view is reconnecting at the
    // moment the dialog opens.
    applyColour(lost ? kReconnectingColour : kNormalColour);
    m_image2->setVisible(lost);
    m_label3->setVisible(lost);
    ReLanguage();
    // A dialog that has not listed the ports yet lists them at once: an empty list would only
    // make the operator open it first.
    if (m_cmbSelPort->count() == 0)
        startListing(false);
}

void TfSelPort::ReLanguage() {
    const auto text = [this](const TextPair& pair) {
        return qtext(m_catalogue, pair);
    };
    setWindowTitle(text(texts::form1::kMmPort));
    m_label1->setText(text(pt::kChoosePort));
    m_label2->setText(text(pt::kSearchingPorts));
    m_label3->setText(text(pt::kConnectionLost));
    m_image1->setToolTip(text(pt::kHelpHint));
    m_btnSelPort->setText(text(texts::entry::kOkButton));
    m_btnSearch->setText(text(pt::kSearchButton));
    m_cbAutoSearchFurnancePort->setText(text(pt::kAutomaticSearch));
    m_russian->setText(text(texts::console::kRussianItem));
    m_english->setText(text(texts::console::kEnglishItem));
    // Both items are set explicitly so exactly one of them is ticked.
    const bool english = m_catalogue.languageIndex() == Language::English;
    m_english->setChecked(english);
    m_russian->setChecked(!english);
}

void TfSelPort::cmbSelPortDropDown() {
    startListing(true);
}

void TfSelPort::btnSearchClick() {
    startListing(false);
}

void TfSelPort::startListing(bool openListAfter) {
    // A pending request to open the list survives a later search that asks for none, until
    // portsArrived consumes it.
    m_openListWhenListed = m_openListWhenListed || openListAfter;
    // The box is cleared and OK disabled until the new list arrives, so no port from an earlier
    // listing can be confirmed.
    m_cmbSelPort->clear();
    m_btnSelPort->setEnabled(false);
    m_panel1->show();
    m_animate1->start();
    m_furnace.portListingStarted();
    m_lister.list();
}

void TfSelPort::portsArrived(const QStringList& ports) {
    m_cmbSelPort->clear();
    m_cmbSelPort->addItems(ports);
    std::vector<std::string> listed;
    for (const QString& port : ports)
        listed.push_back(toUtf8(port));
    m_furnace.portsListed(listed);
    // With no ports, OK stays disabled.
    m_btnSelPort->setEnabled(!ports.isEmpty());
    m_animate1->stop();
    m_panel1->hide();
    emit portsListed();
    // std::exchange reads and resets the pending flag in one step, so it is used up even when the
    // list is not opened because the dialog is hidden or no port was found.
    if (std::exchange(m_openListWhenListed, false) && isVisible() && !ports.isEmpty())
        m_cmbSelPort->openList();
}

void TfSelPort::cmbSelPortSelect() {
    m_animate1->stop();
    m_panel1->hide();
}

void TfSelPort::btnSelPortClick() {
    // With no current entry, the dialog stays open.
    if (m_cmbSelPort->currentIndex() < 0)
        return;
    m_chosenPort = m_cmbSelPort->currentText();
    // The furnace actions hear of the choice before the dialog ends with OkCode, which choosePort
    // turns into Ok with this port.
    m_furnace.dialogPortChosen();
    done(OkCode);
}

void TfSelPort::applyColour(std::uint32_t colour) {
    // The colour is kept in BGR packing and converted for the style sheet; the selector matches
    // only this dialog by its object name.
    m_colour = colour;
    setStyleSheet(
        QStringLiteral("QDialog#TfSelPort { background: %1; }").arg(colorFromBgr(colour).name()));
}

void TfSelPort::chooseLanguage(Language language) {
    // The switch callback is optional; the texts and ticks are renewed either way.
    if (m_switchLanguage)
        m_switchLanguage(language);
    ReLanguage();
}

} // namespace krn
