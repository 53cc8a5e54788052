/*
 * Shows the furnace's live state in the quick console: large bold temperature and vacuum readings
 * with their prefix and unit labels, two vertical bar gauges, and five caption and value lines.
 * The lines and the no-furnace label share a stacked widget, so only one of them takes space.
 * refresh switches between them by whether the furnace answers, sets the vacuum prefix and its
 * tooltip from the economy setting, updates readings and gauges only once a status has been
 * received, and rewrites every line with its colour from quickStateParts. The constructor calls
 * relabel and then refresh with a default status and no answer, so the panel starts in its
 * no-furnace form.
 */
#include "ui/quick/QuickStatePanel.h"

#include "console/FurnaceViews.h"
#include "console/QuickStateLines.h"
#include "core/texts/ConsoleTexts.h"
#include "core/texts/QuickTexts.h"
#include "ui/BarGauge.h"
#include "ui/ConsoleStyle.h"
#include "ui/QtText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>

namespace krn {

namespace {

constexpr int kReadingPointSize = 20;
constexpr int kGaugeWidth = 18;
// The mode line's caption has no name of its own; the other four are `Label1` to `Label4`.
constexpr std::array<const char*, 5> kCaptionNames{"lblNameMode", "Label1", "Label2", "Label3",
                                                   "Label4"};
constexpr std::array<const char*, 5> kValueNames{"lblModeState", "lblHeaterState", "lblPumpState",
                                                 "lblChamberState", "lblPressState"};

// Red and Green map to fixed console colours; WindowText, or any value the switch does not return
// for, falls back to the palette's window text colour.
QColor lineColour(LabelColour colour, const QPalette& palette) {
    switch (colour) {
    case LabelColour::Red:
        return colorFromBgr(kRedColourValue);
    case LabelColour::Green:
        return colorFromBgr(kGreenColourValue);
    case LabelColour::WindowText:
        break;
    }
    return palette.color(QPalette::WindowText);
}

} // namespace

QuickStatePanel::QuickStatePanel(const MessageCatalogue& catalogue, QWidget* parent)
    : QGroupBox(parent)
    , m_catalogue(catalogue) {
    setObjectName("lblNameFurnaceState");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(12);

    auto* readings = new QGridLayout;
    readings->setHorizontalSpacing(2);
    m_temperature = label("lblTemperature", kReadingPointSize);
    m_pressurePrefix = label("lblPressurePrefix", kReadingPointSize);
    m_pressure = label("lblPressure", kReadingPointSize);
    readings->addWidget(label("lblTemperaturePrefix", kReadingPointSize), 0, 0);
    readings->addWidget(m_temperature, 0, 1, Qt::AlignRight);
    readings->addWidget(label("lblTemperatureUnit", kReadingPointSize), 0, 2);
    readings->addWidget(m_pressurePrefix, 1, 0);
    readings->addWidget(m_pressure, 1, 1, Qt::AlignRight);
    readings->addWidget(label("lblPressureUnit", kReadingPointSize), 1, 2);
    findChild<QLabel*>("lblTemperaturePrefix")->setText(QStringLiteral("T="));
    findChild<QLabel*>("lblTemperatureUnit")->setText(QStringLiteral("°C"));
    findChild<QLabel*>("lblPressureUnit")->setText(QStringLiteral("%"));
    // Reserving the width of "0000" and "000" keeps the readings from shifting as the number of
    // digits changes, e.g. from 850 to 1100.
    m_temperature->setMinimumWidth(m_temperature->fontMetrics().horizontalAdvance("0000"));
    m_pressure->setMinimumWidth(m_pressure->fontMetrics().horizontalAdvance("000"));
    layout->addLayout(readings);
    // The two gauges: the temperature over its 1200 °C scale and the vacuum in per cent.
    m_temperatureGauge = new BarGauge(Qt::Vertical, this);
    m_temperatureGauge->setObjectName("cgQTempatureRange");
    m_temperatureGauge->setFillColour(QColor(0xd3, 0x2f, 0x2f));
    m_vacuumGauge = new BarGauge(Qt::Vertical, this);
    m_vacuumGauge->setObjectName("cgQRarefractionRange");
    // Both gauges hide their text, share one fixed width and join the layout in order:
    // temperature, then vacuum.
    for (BarGauge* gauge : {m_temperatureGauge, m_vacuumGauge}) {
        gauge->setShowText(false);
        gauge->setFixedWidth(kGaugeWidth);
        layout->addWidget(gauge);
    }

    m_lines = new QWidget(this);
    m_lines->setObjectName("QuickStateLines");
    auto* lines = new QGridLayout(m_lines);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setHorizontalSpacing(0);
    lines->setVerticalSpacing(0);
    // All four five-entry arrays are indexed together: entry i becomes grid row i, with the
    // caption in column 0 and the value in column 1.
    for (std::size_t i = 0; i < m_captions.size(); ++i) {
        m_captions.at(i) = new QLabel(m_lines);
        m_captions.at(i)->setObjectName(kCaptionNames.at(i));
        m_values.at(i) = new QLabel(m_lines);
        m_values.at(i)->setObjectName(kValueNames.at(i));
        lines->addWidget(m_captions.at(i), static_cast<int>(i), 0);
        lines->addWidget(m_values.at(i), static_cast<int>(i), 1);
    }
    // The value column takes all the remaining width.
    lines->setColumnStretch(1, 1);
    m_noFurnace = label("Label9", kReadingPointSize);
    m_noFurnace->setAlignment(Qt::AlignCenter);
    // One at a time in the same place: a window sized while both showed would outgrow the screen.
    m_linesOrNoFurnace = new QStackedWidget(this);
    m_linesOrNoFurnace->addWidget(m_lines);
    m_linesOrNoFurnace->addWidget(m_noFurnace);
    layout->addWidget(m_linesOrNoFurnace, 1);
    relabel();
    refresh(FurnaceStatus{}, false);
}

// A pointSize of 0, the default, keeps the inherited font; a positive size also makes the label
// bold.
QLabel* QuickStatePanel::label(const char* name, int pointSize) {
    auto* shown = new QLabel(this);
    shown->setObjectName(name);
    if (pointSize > 0) {
        QFont font = shown->font();
        font.setPointSize(pointSize);
        font.setBold(true);
        shown->setFont(font);
    }
    return shown;
}

void QuickStatePanel::relabel() {
    setTitle(qtext(m_catalogue, texts::quick::kFurnaceState));
    m_noFurnace->setText(qtext(m_catalogue, texts::console::kNoFurnace));
}

void QuickStatePanel::refresh(const FurnaceStatus& status, bool answers) {
    m_linesOrNoFurnace->setCurrentWidget(answers ? m_lines : m_noFurnace);
    m_pressurePrefix->setText(qtext(vacuumPrefix(status.economySetting)));
    m_pressurePrefix->setToolTip(
        qtext(economyHint(status.economySetting, m_catalogue.languageIndex())));
    // Until a status has been received the readings and gauges keep what they last showed, which
    // is nothing before the first status.
    if (status.statusReceived) {
        m_temperature->setText(QString::number(status.displayTemperature));
        m_pressure->setText(QString::number(status.vacuum));
        m_temperatureGauge->setValue(temperatureGauge(status.temperature));
        m_vacuumGauge->setValue(status.vacuum);
    }
    const auto parts = quickStateParts(status, m_catalogue.languageIndex());
    // Each part fills the line at its index; only the value label gets the part's colour, while
    // the caption keeps the panel's.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        m_captions.at(i)->setText(qtext(parts.at(i).caption));
        m_values.at(i)->setText(qtext(parts.at(i).value));
        QPalette palette = m_values.at(i)->palette();
        // The fallback colour comes from the panel's palette, not the label's, because the label's
        // palette may still hold the red or green set by the previous refresh.
        palette.setColor(QPalette::WindowText, lineColour(parts.at(i).colour, this->palette()));
        m_values.at(i)->setPalette(palette);
    }
}

} // namespace krn
