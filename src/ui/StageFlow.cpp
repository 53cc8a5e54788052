/*
 * Lays group boxes out in a vertically scrolling grid. The column count comes from the area's
 * width and the widest box's minimum width, capped at the given maximum. Adding a stage or calling
 * relayout forces a fresh reflow; a resize reflows only when the fitting count changes. The sizing
 * helpers work from the boxes' minimum size hints, and reflow rebuilds the grid and its stretches.
 */
#include "ui/StageFlow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

namespace krn {

namespace {

constexpr int kSpacing = 4;

} // namespace

StageFlow::StageFlow(int maxColumns, QWidget* parent)
    : QScrollArea(parent)
    , m_maxColumns(std::max(1, maxColumns)) {
    setObjectName("ParameterScroll");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget(this);
    m_content->setObjectName("ParameterScrollContent");
    m_grid = new QGridLayout(m_content);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(kSpacing);
    m_grid->setVerticalSpacing(kSpacing);
    setWidget(m_content);
}

void StageFlow::addStage(QGroupBox* stage) {
    m_stages.push_back(stage);
    relayout();
}

void StageFlow::relayout() {
    // Zeroing the count makes reflow rebuild even when the column count is unchanged.
    m_columns = 0;
    reflow(fittingColumns());
}

// The most columns the width holds; when their rows are taller than the room, the page scrolls,
// so the scroll bar's width is kept free. The choice depends on the page's size alone, so the
// scroll bar's coming and going cannot change it.
int StageFlow::fittingColumns() const {
    const int wide = columnsFor(width());
    if (heightIn(wide) <= height())
        return wide;
    return columnsFor(width() - verticalScrollBar()->sizeHint().width());
}

int StageFlow::heightIn(int columns) const {
    const auto perRow = static_cast<std::size_t>(columns);
    int total = 0;
    for (std::size_t first = 0; first < m_stages.size(); first += perRow) {
        int tallest = 0;
        for (std::size_t n = first; n < std::min(m_stages.size(), first + perRow); ++n)
            tallest = std::max(tallest, m_stages[n]->minimumSizeHint().height());
        // Each row adds its tallest box, plus spacing after the first row: boxes 100, 80 and 120
        // high in two columns give 100 + 4 + 120 = 224.
        total += tallest + (first == 0 ? 0 : kSpacing);
    }
    return total;
}

QSize StageFlow::sizeHint() const {
    return {QScrollArea::sizeHint().width(), heightIn(columnsFor(width()))};
}

// As many columns as the widest stage allows.
int StageFlow::columnsFor(int width) const {
    int widest = 1;
    for (const QGroupBox* stage : m_stages)
        widest = std::max(widest, stage->minimumSizeHint().width());
    // Each column takes the widest box plus spacing, with one spacing fewer overall: at width 500
    // with the widest box 120, (500 + 4) / 124 gives 4 columns.
    const int fitting = (width + kSpacing) / (widest + kSpacing);
    return std::clamp(fitting, 1, m_maxColumns);
}

void StageFlow::reflow(int columns) {
    if (columns == m_columns)
        return;
    for (QGroupBox* stage : m_stages)
        m_grid->removeWidget(stage);
    for (int column = 0; column < m_grid->columnCount(); ++column)
        m_grid->setColumnStretch(column, 0);
    for (int row = 0; row < m_grid->rowCount(); ++row)
        m_grid->setRowStretch(row, 0);
    int index = 0;
    for (QGroupBox* stage : m_stages) {
        m_grid->addWidget(stage, index / columns, index % columns);
        ++index;
    }
    for (int column = 0; column < columns; ++column)
        m_grid->setColumnStretch(column, 1);
    // The row below the last one takes the spare height, so the boxes stay at the top: 5 stages in
    // 2 columns fill rows 0 to 2, and row 3 stretches.
    m_grid->setRowStretch((index + columns - 1) / columns, 1);
    m_columns = columns;
    updateGeometry();
}

void StageFlow::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    reflow(fittingColumns());
}

} // namespace krn
