#include "ui/quick/QuickStepTable.h"

#include "run/StepTable.h"
#include "ui/ConsoleStyle.h"
#include "ui/QtText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace krn {

namespace {

constexpr int kButtonSize = 48;
// The text starts this far right of the tick box's edge.
constexpr int kTextIndent = 4;
// Room for the tick box and the row's padding beside the widest text, so that no row is elided.
constexpr int kTickRoom = 72;

} // namespace

QuickStepTable::QuickStepTable(QWidget* parent)
    : QWidget(parent) {
    setObjectName("QuickStepTable");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName("ScrollBox3");
    m_scroll->setWidgetResizable(false);
    m_list = new QListWidget;
    m_list->setObjectName("clbTable");
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(
        QStringLiteral("QListWidget#clbTable::item { padding-left: %1px; }").arg(kTextIndent));
    m_scroll->setWidget(m_list);
    // The box widens with the scroll box's view, which also changes when its tab first shows.
    m_scroll->viewport()->installEventFilter(this);
    row->addWidget(m_scroll, 1);

    auto* buttons = new QVBoxLayout;
    m_up = new QPushButton(QStringLiteral("▲"), this);
    m_up->setObjectName("btnScrollTableUp");
    m_down = new QPushButton(QStringLiteral("▼"), this);
    m_down->setObjectName("btnScrollTableDn");
    for (QPushButton* button : {m_up, m_down}) {
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QPushButton::clicked, this, [this] { scrollBy(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { scrollBy(1); });
    buttons->addWidget(m_up);
    buttons->addStretch(1);
    buttons->addWidget(m_down);
    row->addLayout(buttons);
}

void QuickStepTable::relabel(const QString& up, const QString& down) {
    m_up->setToolTip(up);
    m_down->setToolTip(down);
}

void QuickStepTable::FillTable(const ProgParam* layer, Language language) {
    m_list->clear();
    m_shown = {};
    if (layer) {
        const std::vector<std::string> rows = stepTexts(*layer, language);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto* item = new QListWidgetItem(qtext(rows[i]), m_list);
            // Shown ticked or not, but never ticked by a tap; selectable only by the run.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
            item->setSizeHint(QSize(0, kRowHeight));
            if (const auto colour = stepRowColour(*layer, i))
                item->setBackground(colorFromBgr(*colour));
        }
    }
    fitList();
}

void QuickStepTable::showProgress(const QuickTableState& table, bool running) {
    if (table == m_shown && running == m_running)
        return;
    m_shown = table;
    m_running = running;
    for (int row = 0; row < m_list->count(); ++row)
        m_list->item(row)->setCheckState(
            rowTicked(table, static_cast<std::size_t>(row)) ? Qt::Checked : Qt::Unchecked);
    // The operator cannot select a row (no selection mode), so the run's row is selected
    // through the selection model: an item refuses to be selected in that mode.
    m_list->selectionModel()->clearSelection();
    if (running && table.selected < m_list->count()) {
        m_list->selectionModel()->select(m_list->model()->index(table.selected, 0),
                                         QItemSelectionModel::Select);
        revealRunRow();
    }
}

// The run's row scrolled into the box's view. The box's scroll bar is set here from the sizes
// themselves: while its tab is hidden the scroll area keeps a stale range, which would stop the
// scroll short.
void QuickStepTable::revealRunRow() {
    if (!m_running || m_shown.selected >= m_list->count())
        return;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    const int view = m_scroll->viewport()->height();
    bar->setRange(0, std::max(0, m_list->height() - view));
    const int top = m_shown.selected * kRowHeight;
    if (top < bar->value())
        bar->setValue(top);
    else if (top + kRowHeight > bar->value() + view)
        bar->setValue(top + kRowHeight - view);
}

// The box is as high as its rows and one more, and as wide as its widest row, at least the
// scroll box's width.
void QuickStepTable::fitList() {
    int widest = 1;
    for (int row = 0; row < m_list->count(); ++row)
        widest =
            std::max(widest, m_list->fontMetrics().horizontalAdvance(m_list->item(row)->text()));
    const int width = std::max(widest + kTickRoom, m_scroll->viewport()->width());
    m_list->setFixedSize(width, (m_list->count() + 1) * kRowHeight);
}

void QuickStepTable::scrollBy(int direction) {
    QScrollBar* bar = m_scroll->verticalScrollBar();
    bar->setValue(bar->value() + direction * m_scroll->viewport()->height() * 3 / 4);
}

bool QuickStepTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_scroll->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Resize)
        fitList();
    // Once the tab is up and laid out.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] { revealRunRow(); });
    return QWidget::eventFilter(watched, event);
}

} // namespace krn
