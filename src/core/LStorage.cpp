/*
 * Keeps a table of integer cells in one growing block plus an append-only pool of NUL-terminated
 * UTF-16 strings. The block's first row holds the column types and later rows hold the data; text
 * cells hold byte offsets into the pool. configure must come first: it sets the columns and resets
 * rows and pool. Rows come into use through setCount or row, which clear new rows. Deletes, moves,
 * copies and swaps shift whole rows within the block and leave the pool alone.
 */
#include "core/LStorage.h"

#include "core/TextEncoding.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

namespace krn {

namespace {

// Both the block and the pool grow in 1024-byte steps, and configure accepts at most this many
// columns.
constexpr std::size_t kGrowthStep = 1024;

bool needsPool(std::uint8_t type) {
    return type == 1 || type == 3 || type == 4 || type == 5;
}

template <typename... Args> std::string formatted(const char* format, Args... args) {
    char text[160];
    // Text longer than the buffer is cut short by snprintf.
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

} // namespace

void LStorage::configure(std::span<const std::uint8_t> types) {
    if (types.empty() || types.size() > kGrowthStep)
        throw std::invalid_argument("LStorage::configure: 1 to 1024 columns");
    m_columns = static_cast<int>(types.size());
    // The block never shrinks; reconfiguring reuses it and grows it only when one row does not
    // fit.
    if (m_block.empty())
        m_block.resize(kGrowthStep / sizeof(Cell));
    if (rowCapacity() < 1) // a table wide enough to fill the first block still holds a row
        growBlockFor(1);
    std::copy(types.begin(), types.end(), m_block.begin());
    if (m_pool.empty() && std::any_of(types.begin(), types.end(), needsPool))
        m_pool.resize(kGrowthStep / sizeof(char16_t));
    m_count = 0;
    m_poolUsed = 0;
}

int LStorage::rowCapacity() const {
    if (m_columns == 0 || blockCapacity() < headerBytes())
        return 0;
    return static_cast<int>((blockCapacity() - headerBytes()) / rowBytes());
}

void LStorage::growBlockFor(std::size_t rows) {
    const std::size_t bytes = headerBytes() + rows * rowBytes();
    // Rounds up to the next whole 1024 bytes, strictly above the need: 1500 bytes gives 2048, and
    // exactly 1024 also gives 2048.
    m_block.resize((bytes / kGrowthStep + 1) * kGrowthStep / sizeof(Cell));
}

void LStorage::setCount(int n) {
    if (n < 0 || m_columns == 0)
        throw std::out_of_range(formatted("LStorage::SetCount(%d) on %d columns", n, m_columns));
    if (n > rowCapacity())
        growBlockFor(static_cast<std::size_t>(n));
    // Shrinking leaves the rows beyond the new count uncleared; they are cleared here when a later
    // count brings them back into use.
    const int previous = m_count;
    m_count = n;
    for (int r = previous; r < n; ++r)
        clearRow(r);
}

// Rows coming into use never show stale cells, nor another row's string.
void LStorage::clearRow(int r) {
    const auto cells = cellRef(r);
    for (std::size_t c = 0; c < cells.size(); ++c)
        cells[c] = needsPool(static_cast<std::uint8_t>(m_block[c])) ? kNoString : 0;
}

std::size_t LStorage::rowStart(int r) const {
    return static_cast<std::size_t>(m_columns) * (static_cast<std::size_t>(r) + 1);
}

void LStorage::checkRow(int r) const {
    if (r < 0 || r >= m_count)
        throw std::out_of_range(formatted("LStorage: row %d of %d", r, m_count));
}

void LStorage::checkColumn(int column) const {
    if (column < 0 || column >= m_columns)
        throw std::out_of_range(formatted("LStorage: column %d of %d", column, m_columns));
}

std::uint8_t LStorage::columnType(int column) const {
    checkColumn(column);
    return static_cast<std::uint8_t>(m_block[static_cast<std::size_t>(column)]);
}

std::span<LStorage::Cell> LStorage::row(int r) {
    // A row past the end extends the table to it; a negative row still throws in cellRef.
    if (r >= m_count)
        setCount(r + 1);
    return cellRef(r);
}

std::span<LStorage::Cell> LStorage::cellRef(int r) {
    checkRow(r);
    return {m_block.data() + rowStart(r), static_cast<std::size_t>(m_columns)};
}

std::span<const LStorage::Cell> LStorage::cellRef(int r) const {
    checkRow(r);
    return {m_block.data() + rowStart(r), static_cast<std::size_t>(m_columns)};
}

std::u16string LStorage::getStr(int x, int y) const {
    if (x < 0 || x >= m_columns)
        throw LStorageError(
            formatted("LStorage::GetStr(x, y)\nx >= FlsCnt\n%d >= %d", x, m_columns));
    if (columnType(x) != kTStr)
        throw LStorageError(formatted("LStorage::GetStr(x, y)\nFlsType[%d] != tStr", x));
    if (y < 0 || y >= m_count)
        throw LStorageError(
            formatted("LStorage::GetStr(x, y)\ny >= Count\ny = %d\nCount = %d", y, m_count));
    // A cell that never got a string (or holds a stray offset) reads as an empty text.
    const Cell offset = cellRef(y)[static_cast<std::size_t>(x)];
    // Offsets count bytes and each character takes two, so an odd, negative or not yet written
    // offset gives empty text.
    if (offset < 0 || static_cast<std::size_t>(offset) >= m_poolUsed || offset % 2 != 0)
        return {};
    const auto begin = m_pool.begin() + offset / 2;
    const auto end = m_pool.begin() + static_cast<std::ptrdiff_t>(m_poolUsed / 2);
    return std::u16string(begin, std::find(begin, end, u'\0'));
}

std::string LStorage::getStrUtf8(int x, int y) const {
    return encoding::utf16ToUtf8(getStr(x, y));
}

void LStorage::setStr(int column, int row, std::u16string_view text) {
    checkColumn(column);
    Cell& cell = this->row(row)[static_cast<std::size_t>(column)];
    // This is the byte count for the text plus its NUL. With an empty pool, "AB" needs 6, the cell
    // gets offset 0 and the next string starts at 6.
    const std::size_t needed = m_poolUsed + 2 * text.size() + 2;
    if (needed > static_cast<std::size_t>(std::numeric_limits<Cell>::max()))
        throw std::length_error("LStorage: string pool full");
    // Earlier text of the cell stays in the pool; space is given back only by clear or configure.
    if (needed > poolCapacity())
        m_pool.resize((needed + kGrowthStep) / kGrowthStep * kGrowthStep / sizeof(char16_t));
    const auto at = m_pool.begin() + static_cast<std::ptrdiff_t>(m_poolUsed / 2);
    *std::copy(text.begin(), text.end(), at) = u'\0';
    cell = static_cast<Cell>(m_poolUsed);
    m_poolUsed = needed;
}

void LStorage::setStrUtf8(int column, int row, std::string_view text) {
    setStr(column, row, encoding::utf8ToUtf16(text));
}

int LStorage::find(int column, Cell key) const {
    checkColumn(column);
    for (int r = 0; r < m_count; ++r) {
        if (cellRef(r)[static_cast<std::size_t>(column)] == key)
            return r;
    }
    return -1;
}

void LStorage::deleteRow(int r) {
    checkRow(r);
    // The deleted row is rotated to the end and the count lowered, so its cells sit past the count
    // until setCount clears them again.
    moveRows(r, 1, m_count - 1);
    --m_count;
}

void LStorage::clear() {
    m_count = 0;
    m_poolUsed = 0;
}

void LStorage::moveRows(int from, int count, int to) {
    if (count < 0 || from < 0 || to < 0 || from > m_count - count || to > m_count - count)
        throw std::out_of_range(
            formatted("LStorage::MoveRows(%d, %d, %d) of %d", from, count, to, m_count));
    const auto cellOf = [this](int r) {
        return m_block.begin() + static_cast<std::ptrdiff_t>(rowStart(r));
    };
    // Moves count rows to start at to, shifting the rows in between: moving row 2 to 0 with count
    // 1 turns A, B, C into C, A, B.
    if (to < from)
        std::rotate(cellOf(to), cellOf(from), cellOf(from + count));
    else if (to > from)
        std::rotate(cellOf(from), cellOf(from + count), cellOf(to + count));
}

void LStorage::copyRow(int from, int to) {
    // Copied text cells share the same pool offset, so both rows show the same string.
    const auto source = std::as_const(*this).cellRef(from);
    std::copy(source.begin(), source.end(), cellRef(to).begin());
}

void LStorage::swapRows(int a, int b) {
    const auto first = cellRef(a);
    std::swap_ranges(first.begin(), first.end(), cellRef(b).begin());
}

} // namespace krn
