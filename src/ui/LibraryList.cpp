/*
 * A single-selection list of library entries whose rows are drawn by a delegate; each row's data
 * flags add an "i" or "P" marker before the elided name. showEntries rebuilds the rows only when
 * names or flags changed, and it sets the selection with signals blocked. chosen is emitted by a
 * tap that presses and releases on the same row, or by a key that moves the current row. The
 * background shows whether the editor has focus.
 */
#include "ui/LibraryList.h"

#include "programs/ProgramModel.h"
#include "ui/ConsoleStyle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

namespace krn {

namespace {

constexpr int kTextIndent = 10;
// The unfocused background, given as a BGR value for colorFromBgr.
constexpr std::uint32_t kUnfocusedBgr = 0xFFF7EA;
const QColor selectionFill(0xd3, 0xe7, 0xf7);
const QColor selectionAccent(0x1f, 0x6f, 0xb2);
const QColor nameInk(0x1b, 0x2a, 0x38);
const QColor disabledInk(0x9a, 0xab, 0xb8);
const QColor factoryMarkInk(0x0b, 0x5f, 0xd0);
const QColor pressingMarkInk(0xd3, 0x2f, 0x2f);

// Draws a marker letter at x on the text's baseline; returns where the next text starts.
int drawMarker(QPainter& painter, int x, const QRect& row, const QString& letter,
               const QColor& ink) {
    // The bold font stays on the painter after return, so paint sets option.font again before
    // drawing the name.
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(ink);
    const QRect box(x, row.top(), row.width(), row.height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, letter);
    // Returns the x just past the letter plus kMarkerGap, so a second marker follows the first.
    return x + painter.fontMetrics().horizontalAdvance(letter) + LibraryList::kMarkerGap;
}

} // namespace

LibraryList::LibraryList(QWidget* parent)
    : QListWidget(parent) {
    m_delegate = new LibraryItemDelegate(this);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem); // no half rows at the top
    // Uniform sizes let the view measure one row for all of them; the delegate gives every row
    // m_rowHeight.
    setUniformItemSizes(true);
    setEditorFocus(false);
}

void LibraryList::setEditorFocus(bool focused) {
    const QColor background = focused ? QColor(Qt::white) : colorFromBgr(kUnfocusedBgr);
    // The whole style sheet of the list is replaced with just the background rule.
    setStyleSheet(QStringLiteral("QListWidget { background: %1; }").arg(background.name()));
}

bool LibraryList::sameEntries(const std::vector<QString>& names,
                              const std::vector<std::uint32_t>& itemData) const {
    // A difference in count alone forces a rebuild; otherwise each row's text and flags must match
    // in order.
    if (count() != static_cast<int>(names.size()))
        return false;
    for (int row = 0; row < count(); ++row) {
        const QListWidgetItem* entry = item(row);
        const auto index = static_cast<std::size_t>(row);
        if (entry->text() != names[index] || entry->data(kItemDataRole).toUInt() != itemData[index])
            return false;
    }
    return true;
}

void LibraryList::setRowHeight(int height) {
    m_delegate->setRowHeight(height);
    // doItemsLayout lays out the rows again, so the new height takes effect at once.
    doItemsLayout();
}

void LibraryList::showEntries(const std::vector<QString>& names,
                              const std::vector<std::uint32_t>& itemData, int selected) {
    // Signals are blocked through clear and setCurrentRow, so these programmatic changes emit no
    // selection signals.
    const QSignalBlocker blocker(this);
    // An unchanged list is left as it is, keeping its items and scroll position.
    if (!sameEntries(names, itemData)) {
        clear();
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto* entry = new QListWidgetItem(names[i], this);
            entry->setData(kItemDataRole, itemData[i]);
        }
    }
    // An out-of-range selected value, such as -1, leaves no current row and no selection.
    if (selected >= 0 && selected < count()) {
        setCurrentRow(selected);
        scrollToItem(item(selected));
    } else {
        setCurrentRow(-1);
        clearSelection();
    }
}

void LibraryList::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press outside any row records -1, so its release chooses nothing.
    m_pressedRow = index.isValid() ? index.row() : -1;
    QListWidget::mousePressEvent(event);
    // pressed is emitted after the base class has handled the press.
    emit pressed();
}

// A tap chooses the item it started and ended on; a drag that scrolled the list chooses none.
void LibraryList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = m_pressedRow;
    m_pressedRow = -1;
    if (row >= 0 && index.isValid() && index.row() == row)
        emit chosen(row);
}

void LibraryList::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Only a key that moves the current row to a valid row chooses; keys that leave it in place
    // emit nothing.
    if (currentRow() != before && currentRow() >= 0)
        emit chosen(currentRow());
}

void LibraryItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Each row is inset by one pixel on every side, so the highlights of neighbouring rows do not
    // touch.
    const QRect row = option.rect.adjusted(1, 1, -1, -1);
    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(enabled ? selectionFill : disabledInk.lighter(140));
        painter->drawRoundedRect(row, 6, 6);
        painter->setBrush(enabled ? selectionAccent : disabledInk);
        // A 4-pixel accent bar on the left edge, stopping 6 pixels short of the top and of the
        // bottom.
        painter->drawRoundedRect(QRect(row.left(), row.top() + 6, 4, row.height() - 12), 2, 2);
    }
    painter->setFont(option.font);
    const auto data = index.data(LibraryList::kItemDataRole).toUInt();
    int x = row.left() + kTextIndent;
    if ((data & LayerListItem::kChangedFromFactory) != 0)
        x = drawMarker(*painter, x, row, QStringLiteral("i"), factoryMarkInk);
    if ((data & LayerListItem::kPressing) != 0)
        x = drawMarker(*painter, x, row, QStringLiteral("P"), pressingMarkInk);
    painter->setFont(option.font);
    painter->setPen(enabled ? nameInk : disabledInk);
    const QRect text(x, row.top(), row.right() - x - 4, row.height());
    const QString name = index.data(Qt::DisplayRole).toString();
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(name, Qt::ElideRight, text.width()));
    painter->restore();
}

QSize LibraryItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QString name = index.data(Qt::DisplayRole).toString();
    // The width hint is the full name plus both indents and 24 pixels, so a 100-pixel name gives
    // 144. The height is the delegate's row height, not the text's.
    return {option.fontMetrics.horizontalAdvance(name) + 2 * kTextIndent + 24, m_rowHeight};
}

} // namespace krn
