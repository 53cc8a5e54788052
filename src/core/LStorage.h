#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace krn {

// A misuse of an LStorage table that its callers show as a fault; what() is the full text.
class LStorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A small typed table: a fixed number of columns, 32-bit cells, rows addressed by number. An
// integer cell holds its value; a string cell holds the byte offset of a zero-terminated UTF-16
// text in the table's string pool. Memory grows in 1 KiB steps and is never given back: a
// replaced or deleted string stays in the pool until the table is cleared.
//
// Every access is checked: a row or column outside the table throws std::out_of_range (a fault
// of the caller), and the string read reports its own errors as LStorageError.
class LStorage {
public:
    using Cell = std::int32_t;
    static constexpr std::uint8_t kTInt = 0;
    static constexpr std::uint8_t kTStr = 1;
    // A string cell that holds no string yet; it reads as an empty text.
    static constexpr Cell kNoString = -1;

    LStorage() = default;
    virtual ~LStorage() = default;
    LStorage(const LStorage&) = default;
    LStorage& operator=(const LStorage&) = default;
    LStorage(LStorage&&) noexcept = default;
    LStorage& operator=(LStorage&&) noexcept = default;

    // Sets the column types (tInt, tStr; 3, 4 and 5 also make the table keep a string pool) and
    // empties the table. Needs at least one column.
    void configure(std::span<const std::uint8_t> types);

    // Sets the row count; rows that come into use hold 0 in integer cells and noString in
    // string cells.
    void setCount(int n);
    // The cells of row r, growing the row count to r + 1 first when r is at or beyond it.
    std::span<Cell> row(int r);
    // The cells of an existing row.
    std::span<Cell> cellRef(int r);
    std::span<const Cell> cellRef(int r) const;

    std::u16string getStr(int x, int y) const;
    std::string getStrUtf8(int x, int y) const;
    // Appends the text to the pool and points the cell at it, growing the row count as row().
    void setStr(int column, int row, std::u16string_view text);
    void setStrUtf8(int column, int row, std::string_view text);

    // The first row whose cell in the column equals the key, or -1.
    int find(int column, Cell key) const;
    void deleteRow(int r);
    // No rows and an empty pool; the memory stays.
    void clear();

    // Moves the rows [from, from + count) so that they start at row `to`; the rows in between
    // close up behind them (two neighbouring blocks of rows swap places this way).
    void moveRows(int from, int count, int to);
    void copyRow(int from, int to);
    void swapRows(int a, int b);

    int count() const { return m_count; }
    int columnCount() const { return m_columns; }
    std::uint8_t columnType(int column) const;
    // Sizes in bytes, and the rows that fit into the main block.
    std::size_t blockCapacity() const { return m_block.size() * sizeof(Cell); }
    std::size_t poolCapacity() const { return m_pool.size() * sizeof(char16_t); }
    std::size_t poolUsed() const { return m_poolUsed; }
    int rowCapacity() const;

private:
    // The main block: one header cell per column (its value is the column's type code), then
    // the rows.
    std::vector<Cell> m_block;
    int m_columns = 0;
    std::vector<char16_t> m_pool;
    int m_count = 0;
    std::size_t m_poolUsed = 0;

    // The header holds four bytes per column, as a row does.
    std::size_t headerBytes() const { return static_cast<std::size_t>(m_columns) * sizeof(Cell); }
    std::size_t rowBytes() const { return static_cast<std::size_t>(m_columns) * sizeof(Cell); }
    std::size_t rowStart(int r) const;
    void growBlockFor(std::size_t rows);
    void clearRow(int r);
    void checkRow(int r) const;
    void checkColumn(int column) const;
};

} // namespace krn
