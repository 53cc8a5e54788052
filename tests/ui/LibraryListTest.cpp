/*
 * Paints a LibraryList with four rows whose item data carry the pressing and changed-from-factory
 * flags, grabs it enabled and disabled, and sorts pixels by colour thresholds to check the markers
 * drawn in each row's first 30 pixels and that name text loses its dark colour when the list is
 * disabled.
 */
#include "ui/LibraryList.h"

#include "programs/ProgramModel.h"

#include <QImage>
#include <gtest/gtest.h>

namespace krn {
namespace {

struct Ink {
    bool blue = false; // a marker "i"
    bool red = false;  // a marker "P"
    bool dark = false; // name text in its normal colour
};

// What colours a row's marker area and name area hold, as painted.
Ink inkOf(const QImage& image, int rowTop, int rowHeight, int fromX, int toX) {
    Ink ink;
    for (int y = rowTop; y < rowTop + rowHeight; ++y) {
        for (int x = fromX; x < toX; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Loose channel bounds let anti-aliased shades count; for example (40,80,200) counts
            // as blue only, while (200,60,60) counts as red only.
            ink.blue |= c.blue() > 150 && c.red() < 90 && c.green() < 140;
            ink.red |= c.red() > 150 && c.green() < 100 && c.blue() < 100;
            ink.dark |= c.red() < 90 && c.green() < 90 && c.blue() < 90;
        }
    }
    return ink;
}

TEST(LibraryList, layerRowsShowTheirMarkersAndDisabledNamesAreGrey) {
    LibraryList list;
    list.resize(220, 200);
    const struct {
        const char* name;
        std::uint32_t flags;
        bool blue;
        bool red;
    } rows[] = {
        {"Дентин", 0, false, false},
        {"Дентин", LayerListItem::kChangedFromFactory, true, false},
        {"Муфель", LayerListItem::kPressing, false, true},
        {"Муфель", LayerListItem::kPressing | LayerListItem::kChangedFromFactory, true, true}};
    for (const auto& row : rows) {
        auto* item = new QListWidgetItem(QString::fromUtf8(row.name), &list);
        // The flags go under kItemDataRole, the role the list reads its markers from.
        item->setData(LibraryList::kItemDataRole, row.flags);
    }
    const QImage enabled = list.grab().toImage();
    list.setEnabled(false);
    const QImage disabled = list.grab().toImage();
    for (int i = 0; i < 4; ++i) {
        // visualItemRect is in viewport coordinates; adding the viewport's offset matches the grab
        // of the whole widget, frame included.
        const QRect rect = list.visualItemRect(list.item(i)).translated(list.viewport()->pos());
        // Markers sit before the name; the name starts after them.
        const Ink markers =
            inkOf(enabled, rect.top(), rect.height(), rect.left(), rect.left() + 30);
        EXPECT_EQ(markers.blue, rows[i].blue) << i;
        EXPECT_EQ(markers.red, rows[i].red) << i;
        // The name area begins 4 px after the 30 px marker area, so marker ink is not taken for
        // name text.
        const int nameStart = rect.left() + 34;
        EXPECT_TRUE(inkOf(enabled, rect.top(), rect.height(), nameStart, rect.right()).dark) << i;
        // Disabled, no pixel in the name area is dark enough, which is what a grey name gives.
        EXPECT_FALSE(inkOf(disabled, rect.top(), rect.height(), nameStart, rect.right()).dark) << i;
    }
}

} // namespace
} // namespace krn
