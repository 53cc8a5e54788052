/*
 * Runs a modal dialog in which the operator picks a telemetry upload period and duration and
 * closes it with Start or Stop. The period combo writes to the upload as soon as it changes, while
 * the duration is only read after Start. While the dialog shows, a one-second timer refreshes a
 * banner with the upload's state, and finishing the dialog stops the timer. TelemetryUploadMenu
 * makes the dialog once, runs it with exec and turns its result into a start, a stop or nothing.
 */
#include "ui/TFormSetTelemetry.h"

#include "core/texts/UploadTexts.h"
#include "ui/DialogCaption.h"
#include "ui/HelpButton.h"
#include "ui/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace krn {

namespace {

namespace t = texts::upload;

constexpr std::chrono::milliseconds kBannerInterval{1000};
constexpr int kTouchHeight = 48; // a finger's target on the panel
constexpr int kBannerPadding = 8;

// Each choice becomes an item whose text and data are the number; periodSeconds and
// durationMinutes read the data back. The first choice starts selected.
void fill(QComboBox* box, const auto& choices) {
    box->setMinimumHeight(kTouchHeight);
    for (const std::uint32_t choice : choices)
        box->addItem(QString::number(choice), choice);
    box->setCurrentIndex(0);
}

} // namespace

TFormSetTelemetry::TFormSetTelemetry(const MessageCatalogue& catalogue, TelemetryUpload& upload,
                                     QWidget* parent)
    : QDialog(parent)
    , m_catalogue(catalogue)
    , m_upload(upload) {
    setObjectName("TFormSetTelemetry");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Controls are built and filled before the index signal is connected, so filling the period
    // box does not call setPeriod.
    buildControls();
    m_timer1.setInterval(kBannerInterval);
    connect(&m_timer1, &QTimer::timeout, this, &TFormSetTelemetry::Timer1Timer);
    connect(m_btnStart, &QPushButton::clicked, this, [this] { done(Start); });
    connect(m_btnStop, &QPushButton::clicked, this, [this] { done(Stop); });
    connect(m_cbPeriod, &QComboBox::currentIndexChanged, this,
            [this] { m_upload.setPeriod(periodSeconds()); });
    // The timer runs only while the dialog is open; FormShow starts it again at each showing.
    connect(this, &QDialog::finished, &m_timer1, &QTimer::stop);
    ReLanguage();
}

void TFormSetTelemetry::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(12);
    auto* head = new QHBoxLayout;
    m_lblHeadTelemetry = makeDialogCaption(this);
    m_lblHeadTelemetry->setObjectName("lblHeadTelemetry");
    head->addWidget(m_lblHeadTelemetry, 1);
    m_image1 = makeHelpButton("Image1", this);
    head->addWidget(m_image1);
    layout->addLayout(head);

    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(12);
    m_lblPeriod = new QLabel(this);
    m_lblPeriod->setObjectName("lblPeriod");
    m_cbPeriod = new QComboBox(this);
    m_cbPeriod->setObjectName("cbPeriod");
    fill(m_cbPeriod, TelemetryUpload::kPeriods);
    m_lblDuration = new QLabel(this);
    m_lblDuration->setObjectName("lblDuration");
    m_cbDuration = new QComboBox(this);
    m_cbDuration->setObjectName("cbDuration");
    fill(m_cbDuration, TelemetryUpload::kDurations);
    choices->addWidget(m_lblPeriod, 0, 0);
    choices->addWidget(m_cbPeriod, 0, 1);
    choices->addWidget(m_lblDuration, 1, 0);
    choices->addWidget(m_cbDuration, 1, 1);
    choices->setColumnStretch(1, 1);
    layout->addLayout(choices);

    m_panel1 = new QLabel(this);
    m_panel1->setObjectName("Panel1");
    m_panel1->setAlignment(Qt::AlignCenter);
    m_panel1->setMargin(6);
    m_panel1->setStyleSheet(
        "QLabel#Panel1 { background: #FFF2B3; border: 1px solid #C9A227; font-weight: bold; }");
    // Room for both lines from the start: the dialog keeps its size as the banner changes.
    m_panel1->setMinimumHeight(2 * m_panel1->fontMetrics().lineSpacing() +
                               2 * (m_panel1->margin() + m_panel1->frameWidth()) + kBannerPadding);
    // Keeping the room while hidden means the layout does not shift when the banner appears or
    // goes.
    QSizePolicy keepRoom = m_panel1->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_panel1->setSizePolicy(keepRoom);
    m_panel1->hide();
    layout->addWidget(m_panel1);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    m_btnStart = new QPushButton(this);
    m_btnStart->setObjectName("btnStart");
    m_btnStart->setDefault(true);
    m_btnStop = new QPushButton(this);
    m_btnStop->setObjectName("btnStop");
    for (QPushButton* button : {m_btnStart, m_btnStop})
        button->setMinimumHeight(kTouchHeight);
    buttons->addWidget(m_btnStart);
    buttons->addWidget(m_btnStop);
    layout->addLayout(buttons);
}

std::uint32_t TFormSetTelemetry::periodSeconds() const {
    return m_cbPeriod->currentData().toUInt();
}

std::uint32_t TFormSetTelemetry::durationMinutes() const {
    return m_cbDuration->currentData().toUInt();
}

void TFormSetTelemetry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFormSetTelemetry::FormShow() {
    // Texts are set again at each showing, so a language change since the last one is picked up.
    ReLanguage();
    // The banner is filled at once instead of a second after the dialog appears.
    Timer1Timer();
    m_timer1.start();
}

void TFormSetTelemetry::ReLanguage() {
    const QString head = qtext(m_catalogue, t::kHeadTelemetry);
    setWindowTitle(head);
    m_lblHeadTelemetry->setText(head);
    m_lblPeriod->setText(qtext(m_catalogue, t::kPeriod));
    m_lblDuration->setText(qtext(m_catalogue, t::kDuration));
    m_btnStart->setText(qtext(m_catalogue, t::kStart));
    m_btnStop->setText(qtext(m_catalogue, t::kStop));
    m_image1->setToolTip(qtext(m_catalogue, t::kHelp));
}

// The banner tells that an upload runs and, while forms wait, how many.
void TFormSetTelemetry::Timer1Timer() {
    QStringList lines;
    // Example: an active upload with 3 forms waiting gives two lines, the waiting text ending in
    // 3; neither gives no lines and the banner hides.
    if (m_upload.active())
        lines << qtext(m_catalogue, t::kActive);
    if (m_upload.waiting() != 0)
        lines << qtext(m_catalogue, t::kWaiting) + QString::number(m_upload.waiting());
    m_panel1->setText(lines.join('\n'));
    m_panel1->setVisible(!lines.isEmpty());
}

TFormSetTelemetry& TelemetryUploadMenu::dialog(QWidget* parent) {
    // The parent of the first call is the one kept; later parents are ignored.
    if (!m_dialog)
        m_dialog = new TFormSetTelemetry(m_catalogue, m_upload, parent);
    return *m_dialog;
}

void TelemetryUploadMenu::mmServerClick(QWidget* parent) {
    TFormSetTelemetry& form = dialog(parent);
    // Closed, the result when the dialog is dismissed any other way, leaves the upload as it is;
    // the period may still have changed through the combo.
    const int result = form.exec();
    if (result == TFormSetTelemetry::Start)
        m_upload.start(form.periodSeconds(), form.durationMinutes());
    else if (result == TFormSetTelemetry::Stop)
        m_upload.stop();
}

} // namespace krn
