/*
 * Builds the modal office dialog from panels on a grid: the stored parameter edits, the ADC
 * readings, the ambient step control, the work-time and resource counters, and the overheat
 * adjustment and heater firing. All of it goes through m_office, an OfficeParameters built on the
 * furnace's procedures. prepareToShow marks the window open with m_office and the furnace's
 * hand-over and loads each field, then relabel runs, which ends in refresh. refresh re-reads the
 * status each time and enables the editing controls only while m_office.mayWriteParams holds.
 * reject refuses to close while the overheat adjustment or heater firing runs; otherwise it clears
 * the open flag and tells m_office before closing.
 */
#include "ui/service/TFormOffices.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/ServiceTexts.h"
#include "core/texts/ServiceWindowTexts.h"
#include "service/ServicePageTexts.h"
#include "ui/QtText.h"
#include "ui/service/HeaterFiringDialog.h"
#include "ui/service/ServiceWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace krn {

namespace {

namespace tx = texts::servicewindow;
namespace st = texts::service;

// The edits in the order of the office fields.
constexpr const char* kFieldNames[] = {
    "edtTcouple_offset", "edtVacOffset",   "edtKT1",  "edtKT2",      "edtClosing",
    "edtOpening",        "edtTamb_offset", "edtKvac", "edtKoverheat"};
// Index of "edtKoverheat", the last of the nine names. While the overheat adjustment runs, refresh
// makes this field read-only and keeps rewriting it.
constexpr std::size_t kOverheatField = 8;

// Pairs a value label's object name with its caption. The six entries fill m_adcLabels,
// m_adcValues and m_adcUnits by index, so the count must stay equal to those arrays.
struct Reading {
    const char* value;
    const TextPair& label;
};
const Reading kReadings[] = {
    {"lblColdJunc", tx::kColdJunction},
    {"lblVacuumSensor", tx::kVacuumSensor},
    {"lblReperSensor", tx::kReperSensor},
    {"lblPower5V", tx::kSupplyMinus5},
    {"lblThermocoupleUnSharp", tx::kThermocoupleCoarse},
    {"lblThermocoupleSharp", tx::kThermocouplePrecise},
};

// Passed to progressText together with status.testStep while the overheat adjustment runs.
constexpr std::uint8_t kOverheatCompletingStep = 7;
constexpr int kFieldWidth = 100;

// The box is parented, so Qt's parent ownership frees it along with the dialog.
QGroupBox* group(const char* name, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

TFormOffices::TFormOffices(const ServiceWindowParts& parts, QWidget* parent)
    : QDialog(parent)
    , m_parts(parts)
    , m_office(parts.furnace.procedures()) {
    setObjectName("TFormOffices");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);
    // The parameter box spans rows 0..2 of column 0. Row 2 gets the stretch, which pushes the exit
    // button to the bottom of column 2.
    layout->addWidget(buildParameters(), 0, 0, 3, 1);
    layout->addWidget(buildReadings(), 0, 1);
    layout->addWidget(buildAmbient(), 1, 1);
    layout->addWidget(buildCounters(), 0, 2);
    layout->addWidget(buildProcedures(), 1, 2);
    m_exit = new QPushButton(this);
    m_exit->setObjectName("btnExit");
    connect(m_exit, &QPushButton::clicked, this, &TFormOffices::reject);
    layout->addWidget(m_exit, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    layout->setRowStretch(2, 1);
    // Must exist before relabel, because relabel calls m_firing->relabel() and refresh may call
    // m_firing->isVisible().
    m_firing = new HeaterFiringDialog(parts, this);
    relabel();
}

TFormOffices::~TFormOffices() = default;

QGroupBox* TFormOffices::buildParameters() {
    m_eeprom = group("gbEEPROM", this);
    auto* grid = new QGridLayout(m_eeprom);
    grid->setVerticalSpacing(4);
    // The validator accepts digits only, including an empty string, and max length 5 caps the text
    // at 99999. Range checks are left to m_office.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fieldLabels.at(i) = new QLabel(m_eeprom);
        auto* field = new QLineEdit(m_eeprom);
        field->setObjectName(kFieldNames[i]);
        field->setMaxLength(5);
        field->setAlignment(Qt::AlignRight);
        field->setFixedWidth(kFieldWidth);
        field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
        // Each keystroke goes to m_office.fieldTyped. Only when it returns a replacement is the
        // text overwritten; setText does not emit textEdited, so the overwrite does not loop back
        // here.
        connect(field, &QLineEdit::textEdited, this, [this, i, field](const QString& text) {
            if (const auto replacement = m_office.fieldTyped(i, toUtf8(text)))
                field->setText(qtext(*replacement));
        });
        // On leaving the field, the result of fieldLeft always replaces the text, so the edit ends
        // up showing the value m_office settled on.
        connect(field, &QLineEdit::editingFinished, this, [this, i, field] {
            field->setText(qtext(m_office.fieldLeft(i, toUtf8(field->text()))));
        });
        m_fields.at(i) = field;
        grid->addWidget(m_fieldLabels.at(i), static_cast<int>(i), 0);
        grid->addWidget(field, static_cast<int>(i), 1);
    }
    m_awaiting = new QLabel(m_eeprom);
    m_awaiting->setObjectName("lblAwaiting");
    m_awaiting->setWordWrap(true);
    // The awaiting note spans both columns under the nine fields, and the stretch row after it
    // keeps the fields packed at the top.
    grid->addWidget(m_awaiting, static_cast<int>(m_fields.size()), 0, 1, 2);
    grid->setRowStretch(static_cast<int>(m_fields.size()) + 1, 1);
    return m_eeprom;
}

QGroupBox* TFormOffices::buildReadings() {
    m_adc = group("gbADCMeasures", this);
    auto* grid = new QGridLayout(m_adc);
    grid->setVerticalSpacing(2);
    for (std::size_t i = 0; i < std::size(kReadings); ++i) {
        m_adcLabels.at(i) = new QLabel(m_adc);
        m_adcValues.at(i) = new QLabel(m_adc);
        m_adcValues.at(i)->setObjectName(kReadings[i].value);
        m_adcValues.at(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_adcUnits.at(i) = new QLabel(m_adc);
        grid->addWidget(m_adcLabels.at(i), static_cast<int>(i), 0);
        grid->addWidget(m_adcValues.at(i), static_cast<int>(i), 1);
        grid->addWidget(m_adcUnits.at(i), static_cast<int>(i), 2);
    }
    return m_adc;
}

QGroupBox* TFormOffices::buildAmbient() {
    m_ambientGroup = group("gbTambient", this);
    auto* row = new QHBoxLayout(m_ambientGroup);
    m_ambient = readOnlyNumber("edtTambient", m_ambientGroup);
    UpDown arrows = makeUpDown("udTambient", m_ambientGroup);
    m_ambientUp = arrows.up;
    m_ambientDown = arrows.down;
    // The arrows only step the value inside m_office; m_ambient shows the new value on the next
    // refresh.
    connect(m_ambientUp, &QToolButton::clicked, this, [this] { m_office.ambientStep(true); });
    connect(m_ambientDown, &QToolButton::clicked, this, [this] { m_office.ambientStep(false); });
    row->addWidget(m_ambient);
    row->addWidget(arrows.widget);
    row->addStretch(1);
    return m_ambientGroup;
}

QGroupBox* TFormOffices::buildCounters() {
    m_counterGroup = group("gbWorkTime", this);
    auto* grid = new QGridLayout(m_counterGroup);
    m_workTimeLabel = new QLabel(m_counterGroup);
    m_resourceLabel = new QLabel(m_counterGroup);
    m_workTime = new QPushButton(m_counterGroup);
    m_workTime->setObjectName("sbWorkTime");
    m_resource = new QPushButton(m_counterGroup);
    m_resource->setObjectName("sbCntrTen");
    // Either counter button asks m_office to refresh the counters; their captions change only when
    // refresh next runs.
    for (QPushButton* button : {m_workTime, m_resource})
        connect(button, &QPushButton::clicked, this, [this] { m_office.refreshCounters(); });
    m_reset = new QPushButton(m_counterGroup);
    m_reset->setObjectName("btnRstResourse");
    connect(m_reset, &QPushButton::clicked, this, [this] { m_office.resetResourceCounter(); });
    grid->addWidget(m_workTimeLabel, 0, 0);
    grid->addWidget(m_workTime, 0, 1);
    grid->addWidget(m_resourceLabel, 1, 0);
    grid->addWidget(m_resource, 1, 1);
    grid->addWidget(m_reset, 2, 1);
    return m_counterGroup;
}

QWidget* TFormOffices::buildProcedures() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    m_overheatGroup = group("gbOverheatAdjustment", box);
    auto* overheat = new QHBoxLayout(m_overheatGroup);
    m_overheat = new QPushButton(m_overheatGroup);
    m_overheat->setObjectName("btnStartOverheatAdjust");
    connect(m_overheat, &QPushButton::clicked, this, &TFormOffices::btnStartOverheatAdjustClick);
    m_overheatProgress = new QLabel(m_overheatGroup);
    m_overheatProgress->setObjectName("lblOverheatProgress");
    overheat->addWidget(m_overheat);
    overheat->addWidget(m_overheatProgress, 1);
    m_firingGroup = group("gbHeaterFiring", box);
    auto* firing = new QHBoxLayout(m_firingGroup);
    m_firingStart = new QPushButton(m_firingGroup);
    m_firingStart->setObjectName("btnHeaterFiring");
    connect(m_firingStart, &QPushButton::clicked, this, &TFormOffices::btnHeaterFiringClick);
    firing->addWidget(m_firingStart);
    firing->addStretch(1);
    column->addWidget(m_overheatGroup);
    column->addWidget(m_firingGroup);
    return box;
}

// Called again when the texts change. It ends by relabelling the firing dialog and calling
// refresh. kOfficeFields.at(i) throws if that table has fewer than nine entries.
void TFormOffices::relabel() {
    const MessageCatalogue& c = m_parts.model.catalogue;
    setWindowTitle(qtext(c, tx::kOfficeCaption));
    m_eeprom->setTitle(qtext(c, tx::kEepromGroup));
    for (std::size_t i = 0; i < m_fieldLabels.size(); ++i)
        m_fieldLabels.at(i)->setText(qtext(c, kOfficeFields.at(i).label));
    m_eeprom->setToolTip(qtext(c, tx::kAboutOffice));
    m_awaiting->setText(qtext(c, tx::kAwaitingParameters));
    m_adc->setTitle(qtext(c, tx::kAdcGroup));
    for (std::size_t i = 0; i < m_adcLabels.size(); ++i) {
        m_adcLabels.at(i)->setText(qtext(c, kReadings[i].label));
        m_adcUnits.at(i)->setText(qtext(c, tx::kMillivolts));
    }
    m_ambientGroup->setTitle(qtext(c, tx::kAmbientGroup));
    m_counterGroup->setTitle(qtext(c, tx::kWorkTimeGroup));
    m_workTimeLabel->setText(qtext(c, tx::kWorkTimeCounter));
    m_resourceLabel->setText(qtext(c, tx::kResourceCounter));
    for (QPushButton* button : {m_workTime, m_resource})
        button->setToolTip(qtext(c, tx::kRefresh));
    m_reset->setText(qtext(c, tx::kReset));
    m_overheatGroup->setTitle(qtext(c, st::kOverheatAdjustment));
    m_overheat->setToolTip(qtext(c, tx::kOverheatHint));
    m_firingGroup->setTitle(qtext(c, tx::kHeaterFiringGroup));
    m_firingStart->setText(qtext(c, st::kStart));
    m_firingStart->setToolTip(qtext(c, tx::kHeaterFiringHint));
    m_exit->setText(qtext(c, tx::kExitB));
    m_firing->relabel();
    refresh();
}

void TFormOffices::showModally() {
    prepareToShow();
    exec();
}

// The window is marked open before the values are read. Unlike refresh, every field is overwritten
// here regardless of focus, which clears any text left from an earlier opening.
void TFormOffices::prepareToShow() {
    m_office.windowOpened();
    m_parts.furnace.handOver().setOfficeFormOpen(true);
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields.at(i)->setText(QString::number(m_office.fieldValue(i)));
    relabel();
}

void TFormOffices::refresh() {
    const FurnaceStatus& status = m_parts.furnace.status();
    const bool writable = m_office.mayWriteParams();
    const OverheatAdjustment& adjustment = m_parts.furnace.procedures().overheatAdjustment();
    // Every field is enabled only while the parameters may be written.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        QLineEdit* field = m_fields.at(i);
        field->setEnabled(writable);
        // A field being typed in keeps the operator's text.
        if (!field->hasFocus() || (i == kOverheatField && adjustment.running()))
            field->setText(QString::number(m_office.fieldValue(i)));
    }
    // The overheat field's text cannot be edited while the adjustment runs, and it was rewritten
    // above even if it has focus.
    m_fields.at(kOverheatField)->setReadOnly(adjustment.running());
    // The awaiting note is visible exactly while the fields are disabled.
    m_awaiting->setVisible(!writable);
    for (QWidget* control : {static_cast<QWidget*>(m_ambientUp),
                             static_cast<QWidget*>(m_ambientDown), static_cast<QWidget*>(m_reset)})
        control->setEnabled(writable);

    // The status is converted once into every shown reading: the ambient value, the ADC values and
    // both counters.
    const OfficeReadings readings = officeReadings(status);
    m_ambient->setText(qtext(readings.ambient));
    for (std::size_t i = 0; i < m_adcValues.size(); ++i)
        m_adcValues.at(i)->setText(qtext(readings.adc.at(i)));
    m_workTime->setText(qtext(readings.workTime));
    m_resource->setText(qtext(readings.resource));

    const MessageCatalogue& c = m_parts.model.catalogue;
    m_overheat->setText(qtext(overheatButtonText(adjustment.running(), c)));
    // The progress text stays empty whenever no adjustment runs.
    m_overheatProgress->setText(adjustment.running()
                                    ? qtext(progressText(status.testStep, kOverheatCompletingStep,
                                                         adjustment.elapsedSeconds()))
                                    : QString());
    // The firing dialog is refreshed from here only while btnHeaterFiringClick has it open.
    if (m_firing->isVisible())
        m_firing->refresh();
}

// Toggles the adjustment and refreshes at once, so the button text and the overheat field's
// read-only state follow without waiting for the next tick.
void TFormOffices::btnStartOverheatAdjustClick() {
    OverheatAdjustment& adjustment = m_parts.furnace.procedures().overheatAdjustment();
    if (adjustment.running())
        adjustment.stop();
    else
        adjustment.start();
    refresh();
}

// If heater firing refuses to start, no dialog opens. Otherwise the dialog is filled before exec,
// and this window is refreshed after it returns.
void TFormOffices::btnHeaterFiringClick() {
    if (!m_parts.furnace.procedures().heaterFiring().start())
        return;
    m_firing->refresh();
    m_firing->exec();
    refresh();
}

bool TFormOffices::procedureRuns() {
    ServiceProcedures& procedures = m_parts.furnace.procedures();
    return procedures.overheatAdjustment().running() || procedures.heaterFiring().running();
}

// Cancel and Escape both arrive here. While a procedure runs, a stop box is shown and the window
// stays open with its open flags unchanged.
void TFormOffices::reject() {
    if (procedureRuns()) {
        const MessageCatalogue& c = m_parts.model.catalogue;
        m_parts.dialogs.show({c.str(texts::link::kAttention), c.str(st::kProcessInProgress),
                              DialogIcon::Stop, DialogButtons::Ok, DialogAnswer::Ok});
        return;
    }
    // The hand-over flag is cleared and m_office is told before the dialog closes.
    m_parts.furnace.handOver().setOfficeFormOpen(false);
    m_office.windowClosed();
    QDialog::reject();
}

} // namespace krn
