#include "ui/StatusLine.h"

#include <QLabel>
#include <algorithm>

namespace krn {

namespace {

// The first four panels have the widths the link and the run give them; the last takes the rest.
constexpr std::array<int, StatusLine::kPanelCount - 1> kInitialWidths{170, 150, 60, 90};
// Room the style gives a panel around its text (padding and the divider).
constexpr int kTextPadding = 24;

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent) {
    setObjectName("StatusLine");
    setSizeGripEnabled(false);
    for (int i = 0; i < kPanelCount; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setMinimumHeight(30);
        m_panels.at(i) = panel;
        if (i < kHintPanel)
            panel->setFixedWidth(kInitialWidths.at(i));
        addWidget(panel, i == kHintPanel ? 1 : 0);
    }
}

void StatusLine::setPanelText(int panel, const QString& text) {
    m_panels.at(panel)->setText(text);
}

QString StatusLine::panelText(int panel) const {
    return m_panels.at(panel)->text();
}

void StatusLine::setPanelWidth(int panel, int width) {
    m_panels.at(panel)->setFixedWidth(width);
}

void StatusLine::showFitted(int panel, const QString& text, int minimumWidth) {
    QLabel* label = m_panels.at(panel);
    label->setText(text);
    const QMargins margins = label->contentsMargins();
    const int needed = label->fontMetrics().horizontalAdvance(text) + margins.left() +
                       margins.right() + 2 * label->margin() + kTextPadding;
    label->setFixedWidth(std::max(minimumWidth, needed));
}

} // namespace krn
