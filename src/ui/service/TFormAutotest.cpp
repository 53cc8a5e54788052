/*
 * Builds and drives the modal autotest dialog: a grid of five labelled progress bars beside a
 * FurnaceReadout of the chamber status, with a caption, a help button and Cancel. run starts the
 * furnace's autotest through startTest and enters exec only if that start succeeded. While the
 * window is shown, refresh maps each unit's UnitState onto its bar and accepts the dialog once the
 * test stops running. done is the common exit, so a still-running test is stopped whether the
 * window closes by Cancel, by accept or by any other route.
 */
#include "ui/service/TFormAutotest.h"

#include "core/texts/ServiceTexts.h"
#include "core/texts/ServiceWindowTexts.h"
#include "ui/DialogCaption.h"
#include "ui/HelpButton.h"
#include "ui/QtText.h"
#include "ui/service/FurnaceReadout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace krn {

namespace {

namespace tx = texts::servicewindow;

// Pairs a unit row's label and bar object names with its caption; refresh pairs bar i with
// test.units().at(i), so the row order here must follow the order of the units.
struct Unit {
    const char* label;
    const char* bar;
    const TextPair& text;
};

// Five rows, matching the size of m_unitLabels and m_bars; with a sixth row, .at(i) in
// buildControls would throw std::out_of_range.
const Unit kUnits[] = {
    {"lblOpen", "ProgressBar1", texts::service::kChamberOpening},
    {"lblClose", "ProgressBar2", texts::service::kChamberClosing},
    {"lblHeater", "ProgressBar3", tx::kUnitHeater},
    {"lblVacSys", "ProgressBar4", tx::kUnitVacuum},
    {"lblCool", "ProgressBar5", tx::kUnitCooling},
};

constexpr int kBarHeight = 40;
constexpr int kReadoutWidth = 130;

// A range of 0..0 is the platform's moving "busy" style.
void showUnit(QProgressBar& bar, UnitState state) {
    // Testing gets the indeterminate style; every other state gets a fixed scale that is full only
    // for Passed, so any unit that has not passed shows an empty bar.
    if (state == UnitState::Testing) {
        bar.setRange(0, 0);
        return;
    }
    // The range has to be set again here: a bar leaving Testing would otherwise keep its 0..0 busy
    // style even after setValue.
    bar.setRange(0, 100);
    bar.setValue(state == UnitState::Passed ? 100 : 0);
}

} // namespace

// relabel runs last because it dereferences m_caption, m_help and m_exit, which buildControls
// creates.
TFormAutotest::TFormAutotest(const ServiceWindowParts& parts, QWidget* parent)
    : QDialog(parent)
    , m_parts(parts) {
    setObjectName("TFormAutotest");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls();
    relabel();
}

void TFormAutotest::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 16);
    layout->setSpacing(12);
    auto* top = new QHBoxLayout;
    m_caption = makeDialogCaption(this);
    top->addWidget(m_caption, 1);
    m_help = makeHelpButton("Image1", this);
    top->addWidget(m_help);
    layout->addLayout(top);

    auto* body = new QHBoxLayout;
    auto* units = new QGridLayout;
    units->setVerticalSpacing(10);
    units->setHorizontalSpacing(16);
    for (std::size_t i = 0; i < std::size(kUnits); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(kUnits[i].label);
        auto* bar = new QProgressBar(this);
        bar->setObjectName(kUnits[i].bar);
        bar->setTextVisible(false);
        bar->setMinimumHeight(kBarHeight);
        bar->setMinimumWidth(200);
        m_unitLabels.at(i) = label;
        m_bars.at(i) = bar;
        units->addWidget(label, static_cast<int>(i), 0);
        units->addWidget(bar, static_cast<int>(i), 1);
    }
    units->setColumnStretch(1, 1);
    body->addLayout(units, 1);
    m_readout = new FurnaceReadout(
        m_parts.model.catalogue,
        {"lblTemperature", "lblPressure", "cgTempatureRange", "cgRarefractionRange"}, this);
    m_readout->setFixedWidth(kReadoutWidth);
    body->addWidget(m_readout);
    layout->addLayout(body, 1);

    m_exit = new QPushButton(this);
    m_exit->setObjectName("btnExit");
    // Cancel goes through reject, which ends in the overridden done, so the test is stopped there
    // as well.
    connect(m_exit, &QPushButton::clicked, this, &TFormAutotest::reject);
    layout->addWidget(m_exit, 0, Qt::AlignRight);
}

void TFormAutotest::relabel() {
    const MessageCatalogue& c = m_parts.model.catalogue;
    setWindowTitle(qtext(c, tx::kAutotestCaption));
    m_caption->setText(qtext(c, tx::kAutotestHeading));
    for (std::size_t i = 0; i < std::size(kUnits); ++i)
        m_unitLabels.at(i)->setText(qtext(c, kUnits[i].text));
    m_exit->setText(qtext(c, tx::kCancel));
    m_help->setToolTip(qtext(c, tx::kAutotestHelp));
}

// When the start fails, exec is never entered, so neither done nor the stop runs.
void TFormAutotest::run() {
    if (startTest())
        exec();
}

bool TFormAutotest::startTest() {
    if (!m_parts.furnace.procedures().autotest().start())
        return false;
    // The texts and the bars are brought up to date before exec shows the window.
    relabel();
    refresh();
    return true;
}

// The isVisible check keeps startTest's refresh, which runs before exec, from accepting a dialog
// that is not open yet, even if the test has already ended.
void TFormAutotest::refresh() {
    Autotest& test = m_parts.furnace.procedures().autotest();
    m_readout->showStatus(m_parts.furnace.status());
    for (std::size_t i = 0; i < m_bars.size(); ++i)
        showUnit(*m_bars.at(i), test.units().at(i));
    // Finished, failed or stopped elsewhere: the window has nothing more to show.
    if (isVisible() && !test.running())
        accept();
}

// However the window closes, the furnace leaves its test mode.
void TFormAutotest::done(int result) {
    // Stops the test only if it is still running, so the accept path from refresh, which fires
    // after the test has ended, does not stop it a second time.
    Autotest& test = m_parts.furnace.procedures().autotest();
    if (test.running())
        test.stop();
    QDialog::done(result);
}

} // namespace krn
