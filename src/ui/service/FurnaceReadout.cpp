/*
 * Shows the chamber's temperature and vacuum as two text lines above two vertical gauges,
 * refreshed from a FurnaceStatus. The constructor only creates, names and arranges the controls;
 * no text appears until showStatus fills the labels from the catalogue and the status and moves
 * the gauges. The temperature gauge gets a value converted by temperatureGauge, while the vacuum
 * gauge gets the vacuum percentage as it is.
 */
#include "ui/service/FurnaceReadout.h"

#include "console/FurnaceViews.h"
#include "core/texts/RunTexts.h"
#include "core/texts/ServiceWindowTexts.h"
#include "ui/BarGauge.h"
#include "ui/QtText.h"

#include <QGridLayout>
#include <QLabel>

namespace krn {

namespace {

namespace tx = texts::servicewindow;

constexpr int kGaugeWidth = 34;
const QColor kTemperatureFill{0xd8, 0x4a, 0x2b};
const QColor kVacuumFill{0x1f, 0x6f, 0xb2};

// Value labels are bold and 1.2 times the inherited size: a 10 pt font becomes 12 pt.
QLabel* valueLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

} // namespace

FurnaceReadout::FurnaceReadout(const MessageCatalogue& catalogue, const Names& names,
                               QWidget* parent)
    : QWidget(parent)
    , m_catalogue(catalogue) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(10);

    m_temperature = valueLabel(names.temperature, this);
    m_pressurePrefix = new QLabel(this);
    // The prefix label always takes this fixed name; only the two values and the two gauges take
    // their names from `names`.
    m_pressurePrefix->setObjectName("lblPressurePrefix");
    m_pressure = valueLabel(names.pressure, this);
    auto* pressureLine = new QWidget(this);
    auto* pressureLayout = new QHBoxLayout(pressureLine);
    pressureLayout->setContentsMargins(0, 0, 0, 0);
    pressureLayout->setSpacing(2);
    pressureLayout->addWidget(m_pressurePrefix);
    pressureLayout->addWidget(m_pressure);
    // The stretch keeps the prefix and the value together at the left edge.
    pressureLayout->addStretch(1);

    m_temperatureGauge = new BarGauge(Qt::Vertical, this);
    m_temperatureGauge->setObjectName(names.temperatureGauge);
    m_temperatureGauge->setFillColour(kTemperatureFill);
    m_vacuumGauge = new BarGauge(Qt::Vertical, this);
    m_vacuumGauge->setObjectName(names.vacuumGauge);
    m_vacuumGauge->setFillColour(kVacuumFill);
    for (BarGauge* gauge : {m_temperatureGauge, m_vacuumGauge})
        gauge->setFixedWidth(kGaugeWidth);

    // The two text rows span both columns, and the gauges sit side by side in row 2, which takes
    // all extra height.
    layout->addWidget(m_temperature, 0, 0, 1, 2);
    layout->addWidget(pressureLine, 1, 0, 1, 2);
    layout->addWidget(m_temperatureGauge, 2, 0, Qt::AlignHCenter);
    layout->addWidget(m_vacuumGauge, 2, 1, Qt::AlignHCenter);
    layout->setRowStretch(2, 1);
}

void FurnaceReadout::showStatus(const FurnaceStatus& status) {
    m_temperature->setText(qtext(m_catalogue, tx::kTemperaturePrefix) +
                           QString::number(status.displayTemperature) +
                           qtext(m_catalogue, texts::run::kCelsius));
    // The prefix text depends on the economy setting, which marks whether the pump is economising.
    m_pressurePrefix->setText(qtext(vacuumPrefix(status.economySetting)));
    m_pressure->setText(QString::number(status.vacuum) + qtext(m_catalogue, tx::kPercent));
    // The temperature goes through temperatureGauge before it reaches the gauge; the vacuum is set
    // directly.
    m_temperatureGauge->setValue(temperatureGauge(status.displayTemperature));
    m_vacuumGauge->setValue(status.vacuum);
}

} // namespace krn
