/*
 * Builds the modal service settings dialog: a furnace readout on the left, a column of checkable
 * buttons picking one of eight pages in a QTabWidget whose own tab bar is hidden, and an exit
 * button. The pages edit the support temperature, clock, vacuum coefficient, economy mode,
 * temperature correction, cooler and valve through m_settings, a ServiceSettings built on the
 * furnace's procedures. Three pages also start and stop the vacuum calibration, correction run and
 * drive calibration directly on the furnace. prepareToShow opens m_settings, loads the starting
 * values from the furnace status and relabels, which ends in refresh. Keys reach hotKey from
 * keyPressEvent and from the support field's event filter. reject refuses to close while any of
 * the three procedures runs.
 */
#include "ui/service/TFormServices.h"

#include "console/FurnaceViews.h"
#include "core/texts/LinkTexts.h"
#include "core/texts/ServiceTexts.h"
#include "core/texts/ServiceWindowTexts.h"
#include "service/ControllerParams.h"
#include "service/ServicePageTexts.h"
#include "ui/ConsoleStyle.h"
#include "ui/NumericKeypad.h"
#include "ui/QtText.h"
#include "ui/service/FurnaceReadout.h"
#include "ui/service/ServiceWidgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace krn {

namespace {

namespace tx = texts::servicewindow;
namespace st = texts::service;

// The enumerators are page indices in m_pages and in m_about, kPageCaptions, kPageAbout and
// kPageKeys, so the addTab order in buildControls must follow this order.
enum Page { Support, ClockPage, Vacuum, Correction, Drive, WorkTime, Cooler, Valve };

// The page captions and descriptions in the pages' order, and their hot keys.
const TextPair* const kPageCaptions[] = {&tx::kPageSupport,    &tx::kPageClock, &tx::kPageVacuum,
                                         &tx::kPageCorrection, &tx::kPageDrive, &tx::kPageWorkTime,
                                         &tx::kPageCooler,     &tx::kPageValve};
// Must keep the same count and order as kPageCaptions; relabel indexes both with the same page
// index.
const TextPair* const kPageAbout[] = {&tx::kAboutSupport,    &tx::kAboutClock, &tx::kAboutVacuum,
                                      &tx::kAboutCorrection, &tx::kAboutDrive, &tx::kAboutWorkTime,
                                      &tx::kAboutCooler,     &tx::kAboutValve};
// hotKey finds the pressed key here and selects the page at the same position, so Qt::Key_N opens
// page 3, Correction.
constexpr int kPageKeys[] = {Qt::Key_I, Qt::Key_O, Qt::Key_P, Qt::Key_N,
                             Qt::Key_M, Qt::Key_J, Qt::Key_K, Qt::Key_L};

constexpr int kReadoutWidth = 130;
constexpr int kMinimumWidth = 900;
constexpr int kMinimumHeight = 500;
// The heater counter is shown after integer division, so a raw 2500 is shown as 2.
constexpr std::uint32_t kCounterDivisor = 1000;
// Passed to progressText together with status.testStep while the vacuum or the drive calibration
// runs.
constexpr std::uint8_t kVacuumCompletingStep = 5;
constexpr std::uint8_t kDriveCompletingStep = 4;

// Items are the zero-padded values first..last, so an item's index is its value minus first. For
// example, the month list built from 1 to 12 holds "03" at index 2. fillFromFurnace and
// clockListChosen rely on this offset.
QComboBox* numberList(const char* name, int first, int last, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (int value = first; value <= last; ++value)
        list->addItem(QString("%1").arg(value, 2, 10, QChar('0')));
    return list;
}

} // namespace

TFormServices::TFormServices(const ServiceWindowParts& parts, QWidget* parent)
    : QDialog(parent)
    , m_parts(parts)
    , m_settings(parts.furnace.procedures()) {
    setObjectName("TFormServices");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls();
    relabel();
}

void TFormServices::buildControls() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    m_readout = new FurnaceReadout(m_parts.model.catalogue,
                                   {"lblTemperatureCorr", "lblPressureCorr", "cgTempatureRangeCorr",
                                    "cgRarefractionRangeCorr"},
                                   this);
    m_readout->setFixedWidth(kReadoutWidth);
    layout->addWidget(m_readout);

    // Eight captions do not fit one row of tabs on a small panel: the pages are chosen from a
    // column of buttons beside them.
    auto* tabs = new QVBoxLayout;
    tabs->setSpacing(6);
    // Each button's id is its page index, so idClicked can set the page directly. The
    // currentChanged connection checks the matching button when the page is changed from code, for
    // example by a hot key or by fillFromFurnace.
    auto* tabGroup = new QButtonGroup(this);
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        auto* tab = new QPushButton(this);
        tab->setObjectName(QString("tab%1").arg(i));
        tab->setCheckable(true);
        tab->setProperty("pageTab", true);
        tabGroup->addButton(tab, static_cast<int>(i));
        tabs->addWidget(tab);
        m_tabs.at(i) = tab;
    }
    tabs->addStretch(1);
    layout->addLayout(tabs);

    auto* right = new QVBoxLayout;
    m_pages = new QTabWidget(this);
    m_pages->setObjectName("pcService");
    m_pages->tabBar()->hide();
    connect(tabGroup, &QButtonGroup::idClicked, m_pages, &QTabWidget::setCurrentIndex);
    connect(m_pages, &QTabWidget::currentChanged, this,
            [this](int index) { m_tabs.at(static_cast<std::size_t>(index))->setChecked(true); });
    m_pages->addTab(buildSupportPage(), QString());
    m_pages->addTab(buildClockPage(), QString());
    m_pages->addTab(buildVacuumPage(), QString());
    m_pages->addTab(buildCorrectionPage(), QString());
    m_pages->addTab(buildDrivePage(), QString());
    m_pages->addTab(buildWorkTimePage(), QString());
    // The cooler and valve pages share one builder, which tells them apart by the member function
    // it receives.
    m_pages->addTab(buildSwitchPage("btCoolerOn", "btCoolerOff", &ServiceSettings::cooler),
                    QString());
    m_pages->addTab(buildSwitchPage("btPressValveOn", "btPressValveOff", &ServiceSettings::valve),
                    QString());
    right->addWidget(m_pages, 1);
    m_exit = new QPushButton(this);
    m_exit->setObjectName("btnExit");
    connect(m_exit, &QPushButton::clicked, this, &TFormServices::reject);
    right->addWidget(m_exit, 0, Qt::AlignRight);
    layout->addLayout(right, 1);
    // Hidden until the support field is pressed or gets focus; see eventFilter.
    m_keypad = new NumericKeypad(m_parts.model.catalogue, this);
    m_keypad->hide();
    m_tabs.front()->setChecked(true);
    // Only buttons carrying the pageTab property get the highlight when checked.
    setStyleSheet("QPushButton[pageTab=\"true\"]:checked { background: #1f6fb2; color: white; "
                  "border-color: #1f6fb2; }");
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

// A page with its description on top; the caller adds the controls below.
QWidget* TFormServices::page(const char* name, QLabel*& about) {
    auto* widget = new QWidget(this);
    widget->setObjectName(name);
    auto* layout = new QVBoxLayout(widget);
    layout->setSpacing(14);
    about = new QLabel(widget);
    about->setWordWrap(true);
    layout->addWidget(about);
    return widget;
}

QWidget* TFormServices::buildSupportPage() {
    // Up to four digits. Each keystroke goes to m_settings, and on leaving the field its text is
    // replaced by what supportTemperatureOnLeave returns.
    QWidget* widget = page("tsTsupport", m_about[Support]);
    m_support = new QLineEdit(widget);
    m_support->setObjectName("edtTsupport");
    m_support->setMaxLength(4);
    m_support->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
    m_support->setFixedWidth(140);
    // The filter lets eventFilter take letter keys as hot keys and open the keypad when the field
    // is pressed or focused.
    m_support->installEventFilter(this);
    connect(m_support, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_settings.supportTemperatureTyped(toUtf8(text)); });
    connect(m_support, &QLineEdit::editingFinished, this, [this] {
        m_support->setText(qtext(m_settings.supportTemperatureOnLeave(toUtf8(m_support->text()))));
    });
    // Return in the field closes the keypad.
    connect(m_support, &QLineEdit::returnPressed, this, [this] { m_keypad->hide(); });
    widget->layout()->addWidget(m_support);
    static_cast<QVBoxLayout*>(widget->layout())->addStretch(1);
    return widget;
}

QWidget* TFormServices::buildClockPage() {
    QWidget* widget = page("tsTimeDate", m_about[ClockPage]);
    auto* row = new QHBoxLayout;
    // Order is hours, minutes, day, month, year. fillFromFurnace's positions and clockListChosen's
    // indices both assume it, and the spacing before index 2 separates the time from the date.
    m_clock = {numberList("cmbTimeH", 0, 23, widget), numberList("cmbTimeM", 0, 59, widget),
               numberList("cmbDateD", 1, 31, widget), numberList("cmbDateM", 1, 12, widget),
               numberList("cmbDateY", 0, 99, widget)};
    for (std::size_t i = 0; i < m_clock.size(); ++i) {
        if (i == 2)
            row->addSpacing(24);
        row->addWidget(m_clock[i]);
        // activated fires only on a user's choice, not on setCurrentIndex, so loading the lists in
        // fillFromFurnace sends nothing to m_settings.
        connect(m_clock[i], &QComboBox::activated, this, &TFormServices::clockListChosen);
    }
    row->addStretch(1);
    static_cast<QVBoxLayout*>(widget->layout())->addLayout(row);
    static_cast<QVBoxLayout*>(widget->layout())->addStretch(1);
    return widget;
}

QWidget* TFormServices::buildVacuumPage() {
    QWidget* widget = page("tsVacuumTract", m_about[Vacuum]);
    auto* grid = new QGridLayout;
    m_vacuumStart = new QPushButton(widget);
    m_vacuumStart->setObjectName("btRunVacCalibr");
    connect(m_vacuumStart, &QPushButton::clicked, this,
            [this] { toggle(m_parts.furnace.procedures().vacuumCalibration()); });
    m_vacuumProgress = new QLabel(widget);
    m_vacuumProgress->setObjectName("lblVacProgress");
    grid->addWidget(m_vacuumStart, 0, 0, 1, 2);
    grid->addWidget(m_vacuumProgress, 0, 2, 1, 2);
    m_kv = readOnlyNumber("edtKvac", widget);
    UpDown kv = makeUpDown("udKvac", widget);
    m_kvUp = kv.up;
    m_kvDown = kv.down;
    connect(m_kvUp, &QToolButton::clicked, this,
            [this] { m_settings.vacuumCoefficientStep(true); });
    connect(m_kvDown, &QToolButton::clicked, this,
            [this] { m_settings.vacuumCoefficientStep(false); });
    m_kvLabel = new QLabel(widget);
    grid->addWidget(m_kvLabel, 1, 0);
    grid->addWidget(m_kv, 1, 1);
    grid->addWidget(kv.widget, 1, 2);
    m_economy = new QComboBox(widget);
    m_economy->setObjectName("cmbEconomMode");
    // The items start empty; relabel gives them their texts, and a chosen index goes unchanged to
    // economyChosen.
    for (int i = 0; i < ServiceSettings::kEconomyItems; ++i)
        m_economy->addItem(QString());
    connect(m_economy, &QComboBox::activated, this,
            [this](int index) { m_settings.economyChosen(index); });
    m_economyLabel = new QLabel(widget);
    grid->addWidget(m_economyLabel, 2, 0);
    grid->addWidget(m_economy, 2, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(widget->layout())->addLayout(grid);
    static_cast<QVBoxLayout*>(widget->layout())->addStretch(1);
    return widget;
}

QWidget* TFormServices::buildCorrectionPage() {
    QWidget* widget = page("tsCorrectionT", m_about[Correction]);
    auto* grid = new QGridLayout;
    m_correction = readOnlyNumber("edtCorrectionT", widget);
    UpDown correction = makeUpDown("udCorrectionT", widget);
    m_correctionUp = correction.up;
    m_correctionDown = correction.down;
    connect(m_correctionUp, &QToolButton::clicked, this,
            [this] { m_settings.correctionStep(true); });
    connect(m_correctionDown, &QToolButton::clicked, this,
            [this] { m_settings.correctionStep(false); });
    grid->addWidget(m_correction, 0, 0);
    grid->addWidget(correction.widget, 0, 1);
    m_heat = new QPushButton(widget);
    m_heat->setObjectName("btnTermAdj");
    connect(m_heat, &QPushButton::clicked, this,
            [this] { toggle(m_parts.furnace.procedures().correctionRun()); });
    m_holdTime = new QLabel(widget);
    m_holdTime->setObjectName("lblTimeCorr");
    m_correctionProgress = new QLabel(widget);
    m_correctionProgress->setObjectName("lblCorrProgress");
    auto* times = new QHBoxLayout;
    times->setSpacing(16);
    times->addWidget(m_holdTime);
    times->addWidget(m_correctionProgress);
    times->addStretch(1);
    grid->addWidget(m_heat, 1, 0);
    grid->addLayout(times, 1, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    static_cast<QVBoxLayout*>(widget->layout())->addLayout(grid);
    static_cast<QVBoxLayout*>(widget->layout())->addStretch(1);
    return widget;
}

QWidget* TFormServices::buildDrivePage() {
    QWidget* widget = page("tsDriveCalibr", m_about[Drive]);
    auto* grid = new QGridLayout;
    m_driveStart = new QPushButton(widget);
    m_driveStart->setObjectName("btDriveCalibr");
    connect(m_driveStart, &QPushButton::clicked, this,
            [this] { toggle(m_parts.furnace.procedures().driveCalibration()); });
    m_driveProgress = new QLabel(widget);
    m_driveProgress->setObjectName("lblDriveProgress");
    m_openingTime = new QLabel(widget);
    m_openingTime->setObjectName("lblTimeOpen");
    m_closingTime = new QLabel(widget);
    m_closingTime->setObjectName("lblTimeClose");
    grid->addWidget(m_driveStart, 0, 0);
    grid->addWidget(m_driveProgress, 0, 1);
    grid->addWidget(m_openingTime, 1, 0, 1, 2);
    grid->addWidget(m_closingTime, 2, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    static_cast<QVBoxLayout*>(widget->layout())->addLayout(grid);
    static_cast<QVBoxLayout*>(widget->layout())->addStretch(1);
    return widget;
}

QWidget* TFormServices::buildWorkTimePage() {
    QWidget* widget = page("tsWorkTime", m_about[WorkTime]);
    m_workTime = new QLabel(widget);
    m_workTime->setObjectName("lblWorkTime");
    QFont font = m_workTime->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    m_workTime->setFont(font);
    widget->layout()->addWidget(m_workTime);
    static_cast<QVBoxLayout*>(widget->layout())->addStretch(1);
    return widget;
}

QWidget* TFormServices::buildSwitchPage(const char* on, const char* off,
                                        void (ServiceSettings::*action)(bool)) {
    // Any action other than ServiceSettings::cooler builds the valve page. The buttons land in
    // m_switches as cooler on, cooler off, valve on, valve off, a layout that relabel and hotKey
    // also use.
    const bool cooler = action == &ServiceSettings::cooler;
    QWidget* widget = page(cooler ? "tsCooler" : "tsPressValve", m_about[cooler ? Cooler : Valve]);
    auto* row = new QHBoxLayout;
    const std::size_t first = cooler ? 0 : 2;
    for (const bool state : {true, false}) {
        auto* button = new QPushButton(widget);
        button->setObjectName(state ? on : off);
        // Each button calls the given member with its own fixed state: true for the on button,
        // false for the off button.
        connect(button, &QPushButton::clicked, this,
                [this, action, state] { (m_settings.*action)(state); });
        m_switches.at(first + (state ? 0 : 1)) = button;
        row->addWidget(button);
    }
    row->addStretch(1);
    static_cast<QVBoxLayout*>(widget->layout())->addLayout(row);
    static_cast<QVBoxLayout*>(widget->layout())->addStretch(1);
    return widget;
}

// The loop runs over all pages and indexes kPageCaptions, kPageAbout, m_tabs and m_about with the
// same index, so these must all hold as many entries as there are pages.
void TFormServices::relabel() {
    const MessageCatalogue& c = m_parts.model.catalogue;
    setWindowTitle(qtext(c, tx::kServicesCaption));
    for (int i = 0; i < m_pages->count(); ++i) {
        m_pages->setTabText(i, qtext(c, *kPageCaptions[i]));
        m_tabs.at(static_cast<std::size_t>(i))->setText(qtext(c, *kPageCaptions[i]));
        m_about.at(static_cast<std::size_t>(i))->setText(qtext(c, *kPageAbout[i]));
    }
    m_support->setToolTip(qtext(c, tx::kSupportHint));
    m_kvLabel->setText(qtext(c, tx::kVacuumCoefficientLog));
    m_economyLabel->setText(qtext(c, tx::kVacuumPumpControl));
    for (int i = 0; i < ServiceSettings::kEconomyItems; ++i)
        m_economy->setItemText(i, qtext(ServiceSettings::economyItem(i, c)));
    // Even indices are the on buttons and odd indices the off buttons, following buildSwitchPage's
    // layout.
    for (std::size_t i = 0; i < m_switches.size(); ++i)
        m_switches.at(i)->setText(qtext(c, i % 2 == 0 ? tx::kOnQ : tx::kOffA));
    m_exit->setText(qtext(c, tx::kExitB));
    // Ends with refresh, so relabelling also brings every shown value up to date.
    refresh();
}

void TFormServices::showModally() {
    prepareToShow();
    exec();
}

// The order is: m_settings is opened, the furnace values are loaded, then relabel runs and calls
// refresh.
void TFormServices::prepareToShow() {
    m_settings.windowOpened();
    fillFromFurnace();
    relabel();
}

// The values the window starts from: the furnace's, as last read.
void TFormServices::fillFromFurnace() {
    const FurnaceStatus& status = m_parts.furnace.status();
    m_support->setText(QString::number(status.supportTemperature));
    const FurnaceStatus::ClockFields& clock = status.clock;
    // Day and month are 1-based while their lists start at index 0, so one is subtracted. Day 15
    // becomes index 14, which shows "15".
    const std::array<int, 5> positions{clock.hours, clock.minutes, clock.day - 1, clock.month - 1,
                                       clock.year};
    for (std::size_t i = 0; i < m_clock.size(); ++i)
        m_clock.at(i)->setCurrentIndex(positions.at(i));
    m_economy->setCurrentIndex(ServiceSettings::economyIndex(status.economySetting));
    // Every opening starts on the support page.
    m_pages->setCurrentIndex(Support);
}

// Starts from clockToSet, so any fields not set below keep their values. All five lists are read
// each time, not just the one that changed.
void TFormServices::clockListChosen() {
    FurnaceStatus::ClockFields chosen = m_parts.furnace.status().clockToSet;
    chosen.hours = static_cast<std::uint8_t>(m_clock[0]->currentIndex());
    chosen.minutes = static_cast<std::uint8_t>(m_clock[1]->currentIndex());
    chosen.day = static_cast<std::uint8_t>(m_clock[2]->currentIndex() + 1);
    chosen.month = static_cast<std::uint8_t>(m_clock[3]->currentIndex() + 1);
    chosen.year = static_cast<std::uint8_t>(m_clock[4]->currentIndex());
    // For example, day index 30 ("31") with month index 1 ("02") fails possibleDate, and the three
    // date lists turn red. The chosen value is still passed to clockChosen.
    const bool possible = possibleDate(chosen.day, chosen.month, chosen.year);
    // Only the date lists are flagged. The time lists never get the property, so toBool returns
    // false for them and their style is cleared.
    for (std::size_t i = 2; i < m_clock.size(); ++i)
        m_clock.at(i)->setProperty("error", !possible);
    for (QComboBox* list : m_clock)
        list->setStyleSheet(list->property("error").toBool() ? "color: #c00000;" : QString());
    m_settings.clockChosen(chosen);
}

// Starts or stops the procedure and refreshes at once, so the button text and progress follow
// without waiting for the next tick.
void TFormServices::toggle(ServiceProcedure& procedure) {
    if (procedure.running())
        procedure.stop();
    else
        procedure.start();
    refresh();
}

bool TFormServices::procedureRuns() {
    ServiceProcedures& procedures = m_parts.furnace.procedures();
    return procedures.vacuumCalibration().running() || procedures.driveCalibration().running() ||
           procedures.correctionRun().running();
}

// Rebuilds the whole window from the furnace status, the procedures and m_settings on each call.
// The support field is left alone, so typing there is never overwritten.
void TFormServices::refresh() {
    const MessageCatalogue& c = m_parts.model.catalogue;
    const FurnaceStatus& status = m_parts.furnace.status();
    ServiceProcedures& procedures = m_parts.furnace.procedures();
    m_readout->showStatus(status);

    const VacuumCalibration& vacuum = procedures.vacuumCalibration();
    m_vacuumStart->setText(qtext(calibrationButtonText(vacuum.running(), c)));
    m_vacuumProgress->setText(
        vacuum.running()
            ? qtext(progressText(status.testStep, kVacuumCompletingStep, vacuum.elapsedSeconds()))
            : QString());
    const bool writable = m_settings.mayWriteParams();
    // The coefficient can be stepped only when parameters may be written and the vacuum
    // calibration allows editing.
    const bool kvEditable = writable && vacuum.coefficientEditable();
    m_kv->setText(QString::number(m_settings.vacuumCoefficient()));
    for (QToolButton* button : {m_kvUp, m_kvDown})
        button->setEnabled(kvEditable);
    m_kv->setEnabled(kvEditable);

    const TemperatureCorrectionRun& run = procedures.correctionRun();
    m_heat->setText(qtext(heatButtonText(run.running(), c)));
    // holdTimeText is told whether the run is in its hold zone; outside a running run it always
    // gets false.
    m_holdTime->setText(
        qtext(holdTimeText(run.running() && status.zone == TemperatureCorrectionRun::kHoldZone,
                           run.holdSecondsLeft())));
    m_correctionProgress->setText(
        run.running() ? qtext(minutesSecondsText(static_cast<std::uint16_t>(run.elapsedSeconds())))
                      : QString());
    m_correction->setText(QString::number(m_settings.correction()));
    for (QWidget* control :
         {static_cast<QWidget*>(m_correctionUp), static_cast<QWidget*>(m_correctionDown),
          static_cast<QWidget*>(m_correction)})
        control->setEnabled(writable);

    const DriveCalibration& drive = procedures.driveCalibration();
    m_driveStart->setText(qtext(calibrationButtonText(drive.running(), c)));
    m_driveProgress->setText(
        drive.running()
            ? qtext(progressText(status.testStep, kDriveCompletingStep, drive.elapsedSeconds()))
            : QString());
    showDriveTimes();
    // The clock lists stay disabled until m_settings knows the clock.
    for (QComboBox* list : m_clock)
        list->setEnabled(m_settings.clockKnown());
    const ControllerParams params = decodeControllerParams(status.controllerParams);
    m_workTime->setText(QString::number(params.heaterCounter / kCounterDivisor));
}

// Both drive times stay empty until mayWriteParams holds; after that they are built from the
// decoded controller parameters.
void TFormServices::showDriveTimes() {
    const MessageCatalogue& c = m_parts.model.catalogue;
    const ControllerParams params =
        decodeControllerParams(m_parts.furnace.status().controllerParams);
    const bool known = m_settings.mayWriteParams();
    m_openingTime->setText(known ? qtext(openingTimeText(params, c)) : QString());
    m_closingTime->setText(known ? qtext(closingTimeText(params, c)) : QString());
}

// Returns true when the key was taken. F9 toggles the procedure of the current page and is taken
// only on the Vacuum, Correction and Drive pages.
bool TFormServices::hotKey(int key) {
    const int current = m_pages->currentIndex();
    if (key == Qt::Key_F9) {
        ServiceProcedures& procedures = m_parts.furnace.procedures();
        if (current == Vacuum)
            toggle(procedures.vacuumCalibration());
        else if (current == Correction)
            toggle(procedures.correctionRun());
        else if (current == Drive)
            toggle(procedures.driveCalibration());
        return current == Vacuum || current == Correction || current == Drive;
    }
    // Q steps up or switches on, and A steps down or switches off. The key is taken on any page
    // that has such a button, even when the button is disabled and the click is skipped.
    if (key == Qt::Key_Q || key == Qt::Key_A) {
        const bool up = key == Qt::Key_Q;
        QAbstractButton* button = nullptr;
        if (current == Vacuum)
            button = up ? static_cast<QAbstractButton*>(m_kvUp) : m_kvDown;
        else if (current == Correction)
            button = up ? static_cast<QAbstractButton*>(m_correctionUp) : m_correctionDown;
        else if (current == Cooler || current == Valve)
            button = m_switches.at((current == Cooler ? 0 : 2) + (up ? 0 : 1));
        if (button && button->isEnabled())
            button->click();
        return button != nullptr;
    }
    const auto* found = std::find(std::begin(kPageKeys), std::end(kPageKeys), key);
    if (found == std::end(kPageKeys))
        return false;
    // A page key changes the page only while no service operation runs, but it is taken either
    // way, so it never falls through to the dialog.
    if (m_parts.furnace.operation().is(ServiceOp::None))
        m_pages->setCurrentIndex(static_cast<int>(found - std::begin(kPageKeys)));
    return true;
}

void TFormServices::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // On becoming active, the window records itself as the active screen and repaints its
    // background in the model's window colour.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_parts.model.activeScreen = ActiveScreen::ServiceSettings;
        paintBackground(*this, m_parts.model.windowColour);
    }
}

void TFormServices::hideEvent(QHideEvent* event) {
    // Clears the active screen only if it still names this window, so a screen that became active
    // meanwhile is not overwritten.
    if (m_parts.model.activeScreen == ActiveScreen::ServiceSettings)
        m_parts.model.activeScreen = ActiveScreen::None;
    QDialog::hideEvent(event);
}

void TFormServices::keyPressEvent(QKeyEvent* event) {
    // Return and Enter only close the keypad and are consumed, so QDialog's default-button
    // handling never sees them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_keypad->hide();
        return;
    }
    // Keys that hotKey does not take, and any key with a modifier, go on to QDialog, so Escape
    // still reaches reject.
    if (event->modifiers() == Qt::NoModifier && hotKey(event->key()))
        return;
    QDialog::keyPressEvent(event);
}

// The support field takes digits; letters are the window's hot keys, and a tap brings the pad.
bool TFormServices::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_support && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A letter is consumed only if hotKey takes it; otherwise the field receives it and the
        // validator rejects it.
        if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            return hotKey(key->key());
    }
    // Pressing or focusing the field opens the keypad for it, with the field's tooltip passed
    // along.
    if (watched == m_support &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn))
        m_keypad->showFor(m_support, false, m_support->toolTip());
    return QDialog::eventFilter(watched, event);
}

void TFormServices::reject() {
    // While any of the three procedures runs, a stop box is shown and the window stays open.
    if (procedureRuns()) {
        const MessageCatalogue& c = m_parts.model.catalogue;
        m_parts.dialogs.show({c.str(texts::link::kAttention), c.str(st::kProcessInProgress),
                              DialogIcon::Stop, DialogButtons::Ok, DialogAnswer::Ok});
        return;
    }
    // The keypad is hidden and m_settings is closed before the dialog itself closes.
    m_keypad->hide();
    m_settings.windowClosed();
    QDialog::reject();
}

} // namespace krn
