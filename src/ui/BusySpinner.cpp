/*
 * Animates a ring of kDots dots. A timer advances m_phase every 80 ms, and each paint draws the
 * dot at the phase darkest and fades the ones behind it. m_spinning records whether the spinner
 * should turn, while show and hide events start and stop the timer, so it ticks only while
 * spinning and visible.
 */
#include "ui/BusySpinner.h"

#include <QPainter>

namespace krn {

namespace {

constexpr int kDots = 12;
constexpr int kStepMilliseconds = 80;

} // namespace

BusySpinner::BusySpinner(QWidget* parent)
    : QWidget(parent) {
    setObjectName("Animate1");
    setFixedSize(sizeHint());
    m_timer.setInterval(kStepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &BusySpinner::step);
}

void BusySpinner::start() {
    m_spinning = true;
    // Started while hidden, the timer waits for showEvent to start it.
    if (isVisible())
        m_timer.start();
}

void BusySpinner::stop() {
    m_spinning = false;
    m_timer.stop();
    // Repaints so every dot drops to the uniform faint alpha of the stopped state.
    update();
}

void BusySpinner::step() {
    m_phase = (m_phase + 1) % kDots;
    update();
}

void BusySpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_spinning)
        m_timer.start();
}

void BusySpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_timer.stop();
}

// The dot at the phase is the darkest; the ones behind it fade out.
void BusySpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const double radius = std::min(width(), height()) / 2.0;
    const double dotRadius = radius / 6.0;
    QColor colour(0x1f, 0x6f, 0xb2);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kDots; ++i) {
        // Adding kDots keeps the age non-negative. At phase 3, dot 1 has age 2 and alpha 1 - 0.8 *
        // 2 / 12 ≈ 0.87; dot 4 has age 11 and alpha ≈ 0.27.
        const int age = (m_phase - i + kDots) % kDots;
        colour.setAlphaF(m_spinning ? 1.0f - 0.8f * static_cast<float>(age) / kDots : 0.25f);
        painter.setBrush(colour);
        painter.save();
        // Each dot turns 30 degrees past the one before it. It is drawn at the top, inset by its
        // own radius so it stays inside the widget.
        painter.rotate(360.0 * i / kDots);
        painter.drawEllipse(QPointF(0, -(radius - dotRadius)), dotRadius, dotRadius);
        painter.restore();
    }
}

} // namespace krn
