/*
 * Exercises LStorage, a table of fixed-width integer rows kept in one growable block, with a
 * separate pool for UTF-16 strings, using the library's four-column layout. A string cell holds a
 * byte offset into the pool, or kNoString. Each write appends to the pool, and only clear or
 * configure rewinds it. The tests cover how both buffers grow, the order of error reports, row
 * search, deletion, block moves, copying and reconfiguration, each starting from a freshly
 * configured empty table.
 */
#include "core/LStorage.h"

#include <array>
#include <gtest/gtest.h>

namespace krn {
namespace {

// The library's layout: mass index, mass name, layer name, parameter record.
constexpr std::array<std::uint8_t, 4> kLibraryTypes = {0, 1, 1, 0};

class LStorageTest : public ::testing::Test {
protected:
    // Every test starts right after configure: no rows, 1 KiB for rows and, since the layout has
    // string columns, 1 KiB of pool.
    LStorageTest() { m_table.configure(kLibraryTypes); }
    LStorage m_table;
};

TEST_F(LStorageTest, configureAllocatesOneKiBOfRowsAndOfStrings) {
    EXPECT_EQ(m_table.blockCapacity(), 1024u);
    EXPECT_EQ(m_table.poolCapacity(), 1024u);
    // Row capacity is (block - one row) / row size, with 16-byte rows for these four columns:
    // (1024 - 16) / 16 = 63.
    EXPECT_EQ(m_table.rowCapacity(), (1024 - 16) / 16);
    EXPECT_EQ(m_table.count(), 0);
    EXPECT_EQ(m_table.columnType(1), LStorage::kTStr);

    // In a two-column table, only types 3, 4 and 5 among these get a pool; 0 and 2 get none.
    for (const int type : {0, 2, 3, 4, 5}) {
        LStorage table;
        const std::array<std::uint8_t, 2> types = {0, static_cast<std::uint8_t>(type)};
        table.configure(types);
        EXPECT_EQ(table.poolCapacity(), type >= 3 ? 1024u : 0u) << type;
    }
}

TEST_F(LStorageTest, mainBlockGrowsInKiBStepsAndKeepsItsRows) {
    struct Step {
        int count;
        std::size_t blockBytes;
        int rowCapacity;
    };
    // Each block is the smallest whole KiB holding count rows plus one row: 63 x 16 + 16 = 1024
    // still fits, 64 rows need 1040 and so 2048, and 128 rows need 3072. Shrinking to 10 keeps
    // 3072, and 500 rows reach 8192.
    const Step steps[] = {{63, 1024, 63},   {64, 2048, 127}, {127, 2048, 127},
                          {128, 3072, 191}, {10, 3072, 191}, {500, 8192, 511}};
    // The marked cell is read back after every step, so growth must carry existing rows over.
    m_table.row(0)[3] = 4242;
    for (const Step& step : steps) {
        m_table.setCount(step.count);
        EXPECT_EQ(m_table.count(), step.count);
        EXPECT_EQ(m_table.blockCapacity(), step.blockBytes) << step.count;
        EXPECT_EQ(m_table.rowCapacity(), step.rowCapacity) << step.count;
        EXPECT_EQ(m_table.cellRef(0)[3], 4242);
    }
}

TEST_F(LStorageTest, stringToRowFiveOfAnEmptyTableMakesSixRows) {
    // Writing past count raises count to y + 1, six here.
    m_table.setStrUtf8(2, 5, "Дентин А2");
    EXPECT_EQ(m_table.count(), 6);
    EXPECT_EQ(m_table.getStrUtf8(2, 5), "Дентин А2");
    EXPECT_EQ(m_table.getStr(2, 5), u"Дентин А2");
    EXPECT_EQ(m_table.getStr(1, 0), u""); // rows that came into use hold no string
    EXPECT_EQ(m_table.cellRef(3)[0], 0);
    EXPECT_EQ(m_table.cellRef(3)[1], LStorage::kNoString);
}

TEST_F(LStorageTest, renamingOneCellGrowsThePoolButNotTheRows) {
    const std::u16string name = u"Layer 001"; // 9 characters: 20 bytes with the terminating zero
    for (int i = 1; i <= 100; ++i) {
        m_table.setStr(1, 0, name);
        // Each setStr appends a fresh copy at the pool's used end, so the i-th write lands at (i -
        // 1) x 20 and earlier copies are not reused.
        EXPECT_EQ(m_table.cellRef(0)[1], (i - 1) * 20);
        // 51 copies take 1020 bytes and fit; the 52nd needs 1040, so the pool goes to 2048.
        EXPECT_EQ(m_table.poolCapacity(), i <= 51 ? 1024u : 2048u) << i;
    }
    EXPECT_EQ(m_table.count(), 1);
    EXPECT_EQ(m_table.poolUsed(), 2000u);
    EXPECT_EQ(m_table.getStr(1, 0), name);
}

TEST_F(LStorageTest, poolGrowsToNeededPlusOneKiBRoundedDown) {
    const std::u16string text(600, u'ж'); // 1202 bytes each
    // Capacity becomes the bytes needed plus 1024, rounded down to a KiB: 1202 + 1024 gives 2048,
    // then 2404 gives 3072, 3606 gives 4096 and 4808 gives 5120.
    const std::size_t capacities[] = {2048, 3072, 4096, 5120};
    for (const std::size_t capacity : capacities) {
        m_table.setStr(2, 0, text);
        EXPECT_EQ(m_table.poolCapacity(), capacity) << m_table.poolUsed();
    }
}

TEST_F(LStorageTest, getStrReportsItsErrorsInOrder) {
    m_table.setCount(6);
    struct Case {
        int x;
        int y;
        const char* message;
    };
    // The column index is checked first, a negative one included, then the column type, then the
    // row, so {0, 99} reports the type and not the bad row.
    const Case cases[] = {
        {4, 99, "LStorage::GetStr(x, y)\nx >= FlsCnt\n4 >= 4"},
        {-1, 0, "LStorage::GetStr(x, y)\nx >= FlsCnt\n-1 >= 4"},
        {0, 99, "LStorage::GetStr(x, y)\nFlsType[0] != tStr"},
        {3, 0, "LStorage::GetStr(x, y)\nFlsType[3] != tStr"},
        {1, 6, "LStorage::GetStr(x, y)\ny >= Count\ny = 6\nCount = 6"},
        {2, -2, "LStorage::GetStr(x, y)\ny >= Count\ny = -2\nCount = 6"},
    };
    for (const Case& c : cases) {
        try {
            (void)m_table.getStr(c.x, c.y);
            ADD_FAILURE() << "no error for " << c.x << ", " << c.y;
        } catch (const LStorageError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(LStorageTest, afterClearTheNextStringIsAtOffsetZero) {
    m_table.setStrUtf8(1, 3, "Эмаль");
    // 200 rows need 3216 bytes, so the block has reached 4096 by the time clear runs.
    m_table.setCount(200);
    m_table.clear();
    EXPECT_EQ(m_table.count(), 0);
    EXPECT_EQ(m_table.poolUsed(), 0u);
    EXPECT_EQ(m_table.blockCapacity(), 4096u); // memory is kept
    m_table.setStrUtf8(2, 0, "Опак");
    EXPECT_EQ(m_table.cellRef(0)[2], 0);
    EXPECT_EQ(m_table.getStrUtf8(2, 0), "Опак");
    // Four letters and the terminator are five UTF-16 units, ten bytes.
    EXPECT_EQ(m_table.poolUsed(), 10u);
}

TEST_F(LStorageTest, findReturnsTheFirstMatchingRow) {
    for (int r = 0; r < 5; ++r)
        m_table.row(r)[0] = r / 2; // mass indices 0 0 1 1 2
    EXPECT_EQ(m_table.find(0, 1), 2);
    EXPECT_EQ(m_table.find(0, 0), 0);
    EXPECT_EQ(m_table.find(0, 7), -1);
    // A column past the last one throws rather than returning -1.
    EXPECT_THROW((void)m_table.find(4, 0), std::out_of_range);
}

TEST_F(LStorageTest, deleteMovesLaterRowsUp) {
    for (int r = 0; r < 4; ++r) {
        m_table.row(r)[0] = r;
        m_table.setStr(1, r, std::u16string(1, static_cast<char16_t>(u'a' + r)));
    }
    // Rows 2 and 3 move up together with their string offsets, and count drops to 3.
    m_table.deleteRow(1);
    EXPECT_EQ(m_table.count(), 3);
    EXPECT_EQ(m_table.getStr(1, 1), u"c");
    EXPECT_EQ(m_table.cellRef(2)[0], 3);
    m_table.setCount(4);
    EXPECT_EQ(m_table.cellRef(3)[0], 0); // the freed row comes back empty, not stale
    EXPECT_EQ(m_table.getStr(1, 3), u"");
    EXPECT_THROW(m_table.deleteRow(4), std::out_of_range);
}

TEST_F(LStorageTest, neighbouringBlocksOfRowsSwapPlaces) {
    // Rows of mass A (3 layers) then mass B (2 layers) then mass C (1 layer).
    const int masses[] = {0, 0, 0, 1, 1, 2};
    for (int r = 0; r < 6; ++r) {
        m_table.row(r)[0] = masses[r];
        m_table.row(r)[3] = r;
    }
    // moveRows(3, 2, 0) takes two rows from 3 and puts the first at index 0 of the result:
    // removing rows 3-4 leaves 0 1 2 5, and inserting at 0 gives 3 4 0 1 2 5.
    m_table.moveRows(3, 2, 0); // B moves in front of A
    std::vector<int> order;
    for (int r = 0; r < 6; ++r)
        order.push_back(m_table.cellRef(r)[3]);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 0, 1, 2, 5}));
    // Removing rows 0-1 leaves 0 1 2 5, and inserting at 3 restores the starting order.
    m_table.moveRows(0, 2, 3); // and back behind A
    EXPECT_EQ(m_table.cellRef(0)[3], 0);
    EXPECT_EQ(m_table.cellRef(4)[3], 4);
    EXPECT_EQ(m_table.count(), 6);
}

TEST_F(LStorageTest, rowCopyAndSwapStayInsideTheTable) {
    m_table.setStrUtf8(1, 0, "first");
    m_table.setStrUtf8(1, 1, "second");
    m_table.swapRows(0, 1);
    EXPECT_EQ(m_table.getStrUtf8(1, 0), "second");
    m_table.copyRow(1, 0);
    EXPECT_EQ(m_table.getStrUtf8(1, 0), "first");
    // With count 2 there is no row 2, either as a copy target or as the second of the two rows
    // moveRows would take from 1.
    EXPECT_THROW(m_table.copyRow(0, 2), std::out_of_range);
    EXPECT_THROW(m_table.moveRows(1, 2, 0), std::out_of_range);
    EXPECT_THROW((void)m_table.cellRef(-1), std::out_of_range);
    EXPECT_THROW(m_table.setCount(-1), std::out_of_range);
}

TEST_F(LStorageTest, reconfigureEmptiesButKeepsMemory) {
    m_table.setCount(100);
    m_table.setStrUtf8(1, 0, "x");
    const std::array<std::uint8_t, 2> types = {1, 0};
    // Two columns make 8-byte rows; the 2048-byte block that 100 rows needed is kept and now holds
    // (2048 - 8) / 8 = 255 rows.
    m_table.configure(types);
    EXPECT_EQ(m_table.count(), 0);
    EXPECT_EQ(m_table.poolUsed(), 0u);
    EXPECT_EQ(m_table.blockCapacity(), 2048u);
    EXPECT_EQ(m_table.rowCapacity(), (2048 - 8) / 8);
    // An empty layout is rejected outright.
    EXPECT_THROW(m_table.configure({}), std::invalid_argument);
}

} // namespace
} // namespace krn
