/*
 * Shows a hint in large bold type in a framed pop-up that never takes focus or activates its
 * window. showText resizes the panel only when the text changes or the panel was hidden, and
 * always shows and raises it above its siblings; an empty text hides it instead. A press anywhere
 * on the panel consumes the event, hides it and then calls the tapped callback.
 */
#include "ui/quick/QuickHintPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace krn {

namespace {

constexpr int kHintPointSize = 22;

} // namespace

QuickHintPanel::QuickHintPanel(std::function<void()> tapped, QWidget* parent)
    : QFrame(parent)
    , m_tapped(std::move(tapped)) {
    setObjectName("pVsplyvPodskaz");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Box);
    setStyleSheet(QStringLiteral("QFrame#pVsplyvPodskaz { background-color: #FFFF00; border: 2px "
                                 "solid #808000; border-radius: 6px; }"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 10);
    m_label = new QLabel(this);
    m_label->setObjectName("lblVsplyvPodskaz");
    m_label->setFocusPolicy(Qt::NoFocus);
    m_label->setWordWrap(true);
    QFont font = m_label->font();
    font.setPointSize(kHintPointSize);
    font.setBold(true);
    m_label->setFont(font);
    layout->addWidget(m_label);
    hide();
}

void QuickHintPanel::showText(const QString& text) {
    if (text.isEmpty()) {
        hide();
        return;
    }
    // Skipping setText and adjustSize for the same visible text keeps repeated calls from resizing
    // the panel each time.
    if (m_label->text() != text || !isVisible()) {
        m_label->setText(text);
        adjustSize();
    }
    show();
    raise();
}

QString QuickHintPanel::text() const {
    return isVisible() ? m_label->text() : QString();
}

void QuickHintPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    hide();
    m_tapped();
}

} // namespace krn
