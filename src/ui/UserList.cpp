/*
 * Users are shown in a QListWidget, one item per user. Each item holds the name as its text and
 * the last login under kLastEnteredRole. A private delegate paints each row as two lines and
 * reports a row height built from the same constants. showRows rebuilds all items and makes the
 * active user current, clicks are turned into userClicked with the row's name, and moveHighlight
 * steps the current row without leaving the list.
 */
#include "ui/UserList.h"

#include "ui/QtText.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace krn {

namespace {

// paint and sizeHint share these values, so the reported row height matches the painted layout.
constexpr int kNamePoints = 14;
constexpr int kLinePoints = 8;
constexpr int kLeftMargin = 10;
constexpr int kGap = 1;
constexpr int kBottomSpace = 10;
const QColor kLineColour(0x70, 0x70, 0x70);

QFont withPoints(QFont font, int points) {
    font.setPointSize(points);
    return font;
}

// Two lines per user: the name at 14 points, 1 pixel lower the last login at 8 points in grey.
class UserRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The style draws the background, selection and hover with the item's text cleared. That
        // way it never paints the name, which the delegate draws itself.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter,
                                            option.widget);
        const QFont name = withPoints(option.font, kNamePoints);
        const QFont line = withPoints(option.font, kLinePoints);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        QRect area = option.rect.adjusted(kLeftMargin, 0, -kLeftMargin, 0);
        painter->save();
        painter->setFont(name);
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const int nameHeight = QFontMetrics(name).height();
        // The rectangle is cut down to the top nameHeight pixels. The name is elided to the row
        // width, so a long name ends in an ellipsis instead of overlapping.
        painter->drawText(
            area.adjusted(0, 0, 0, -(area.height() - nameHeight)), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(name).elidedText(index.data().toString(), Qt::ElideRight, area.width()));
        area.setTop(area.top() + nameHeight + kGap);
        painter->setFont(line);
        // When selected, the grey gives way to the highlighted text colour so the line stays
        // readable on the selection.
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : kLineColour);
        painter->drawText(area, Qt::AlignLeft | Qt::AlignTop,
                          index.data(UserList::kLastEnteredRole).toString());
        painter->restore();
    }

    // Only the last-login line sets the width, because names are elided and horizontal scrolling
    // is off. Height is name + 1 + line + 10; for example, fonts 22 and 12 pixels high give 45.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics name(withPoints(option.font, kNamePoints));
        const QFontMetrics line(withPoints(option.font, kLinePoints));
        const QString text = index.data(UserList::kLastEnteredRole).toString();
        return {kLeftMargin + line.horizontalAdvance(text),
                name.height() + kGap + line.boundingRect(text).height() + kBottomSpace};
    }
};

} // namespace

UserList::UserList(QWidget* parent)
    : QListWidget(parent) {
    setObjectName("lbProfilesList");
    setItemDelegate(new UserRowDelegate(this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only clicks emit userClicked; moving with the keys or moveHighlight changes the current item
    // without emitting it.
    connect(this, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { emit userClicked(item->text()); });
}

// clear deletes the previous items first. If several rows carry the active name, the last one
// becomes current; the list scrolls only when there is a current item.
void UserList::showRows(const std::vector<UserListRow>& rows, const std::string& activeUser) {
    clear();
    for (const UserListRow& row : rows) {
        auto* item = new QListWidgetItem(qtext(row.name), this);
        item->setData(kLastEnteredRole, qtext(row.lastEntered));
        item->setToolTip(qtext(row.name));
        if (row.name == activeUser)
            setCurrentItem(item);
    }
    if (currentItem() != nullptr)
        scrollToItem(currentItem());
}

// With no current row, currentRow is -1: a step of +1 selects the first row, and a step of -1
// gives -2, which is ignored.
void UserList::moveHighlight(int step) {
    const int row = currentRow() + step;
    if (row >= 0 && row < count())
        setCurrentRow(row);
}

} // namespace krn
