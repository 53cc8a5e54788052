#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>
#include <cstdint>
#include <vector>

namespace krn {

class LibraryItemDelegate;

// A list of the program library (masses or layers) as the console shows it: touch-sized rows,
// a "click" that is a tap on an item or a move of the selection with the keys, and the
// background that tells whether the editor works on this list.
class LibraryList : public QListWidget {
    Q_OBJECT
public:
    // The layer list's item data (row number and marker flags) is kept under this role.
    static constexpr int kItemDataRole = Qt::UserRole;
    // Each marker letter is followed by one pixel.
    static constexpr int kMarkerGap = 1;

    explicit LibraryList(QWidget* parent = nullptr);

    // The list the editor works on is white, the other one light blue.
    void setEditorFocus(bool focused);
    // Shows the entries with their item data and the selection (-1: none), refilling the list
    // only when its entries changed, so that a new selection does not scroll it.
    void showEntries(const std::vector<QString>& names, const std::vector<std::uint32_t>& itemData,
                     int selected);
    // Every row at least this high.
    void setRowHeight(int height);

signals:
    // The operator chose the item in this row (the list's Click).
    void chosen(int row);
    // A mouse button or a finger went down on the list.
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool sameEntries(const std::vector<QString>& names,
                     const std::vector<std::uint32_t>& itemData) const;

    LibraryItemDelegate* m_delegate = nullptr;
    int m_pressedRow = -1;
};

// Paints a library list row: the selection, the layer markers (a blue "i" for values changed
// from the factory setting, a red "P" for a pressing layer, each followed by one pixel) and the
// name, grey while the list is disabled.
class LibraryItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kRowHeight = 40; // a touch target

    void setRowHeight(int height) { m_rowHeight = height; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_rowHeight = kRowHeight;
};

} // namespace krn
