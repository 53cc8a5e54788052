#pragma once

#include "core/LStorage.h"
#include "programs/ProgParam.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace krn {

// A program library: the ordered mass list and a table with one row per layer. Rows keep these
// invariants, which every operation below preserves: the rows are ordered by mass index, the
// rows of one mass are contiguous and in layer order, and a mass has at most 11 layers (it may
// have none).
//
// Each row owns one ProgParam record. The table's integer cell holds the record's id, a number
// never reused by this library, so a stale id (a deleted layer, a reloaded library) finds nothing
// instead of another layer's values.
class ProgramLibrary {
public:
    static constexpr int kMaxLayersPerMass = 11;
    // Table columns.
    static constexpr int kMassIndex = 0;
    static constexpr int kMassName = 1; // name of the mass when the row was made
    static constexpr int kLayerName = 2;
    static constexpr int kParams = 3; // record id
    using RecordId = LStorage::Cell;

    ProgramLibrary();
    ProgramLibrary(const ProgramLibrary&) = delete;
    ProgramLibrary& operator=(const ProgramLibrary&) = delete;

    // Masses.
    int massCount() const { return static_cast<int>(m_masses.size()); }
    const std::vector<std::string>& masses() const { return m_masses; }
    const std::string& massName(int mass) const {
        return m_masses.at(static_cast<std::size_t>(mass));
    }
    // Appends a mass without layers; returns its index. Equal names are allowed.
    int addMass(std::string name);
    // Renames the mass in the list and in the stored mass name of its rows, so the factory
    // comparison follows the new name at once rather than after the next load.
    void renameMass(int mass, std::string_view name);
    // Deletes the mass with its layers; the later masses move up by one.
    void deleteMass(int mass);
    // Exchanges the mass with the next one: list entries, row blocks and mass indices.
    bool swapWithNextMass(int mass);

    // Rows.
    int rowCount() const { return m_rows.count(); }
    int massIndexOf(int row) const;
    std::string massNameOf(int row) const;
    std::string layerNameOf(int row) const;
    ProgParam& params(int row);
    const ProgParam& params(int row) const;
    RecordId recordId(int row) const;
    // The row that owns the record, or -1.
    int rowOfRecord(RecordId id) const { return m_rows.find(kParams, id); }
    // The record with that id, or nothing when its row is gone.
    ProgParam* findRecord(RecordId id);
    const ProgParam* findRecord(RecordId id) const;

    // The rows of a mass: the first row and how many (the first row is where a new layer of an
    // empty mass would go).
    struct RowRange {
        int first = 0;
        int count = 0;
    };
    RowRange rowsOf(int mass) const;
    int layerCount(int mass) const { return rowsOf(mass).count; }
    // The row of a mass's layer by its position in the mass, or -1.
    int rowOf(int mass, int layer) const;
    // The first row with exactly these names (case-sensitive), or -1.
    int findRow(std::string_view massName, std::string_view layerName) const;

    // Adds a layer after the mass's last layer; nothing when the mass already has 11 layers or
    // does not exist. Returns the new row.
    std::optional<int> insertLayer(int mass, std::string_view layerName, const ProgParam& params);
    void deleteRow(int row);
    void renameLayer(int row, std::string_view name);
    // Exchanges the row with the next one when both belong to the same mass.
    bool swapWithNextRow(int row);

    // Gives every row from `firstRow` on the program number of a freshly loaded row: row + 1.
    void numberRowsFrom(int firstRow);

    void clear();

    // True when the row invariants hold (for tests and the fuzz target).
    bool invariantsHold() const;

private:
    std::vector<std::string> m_masses;
    LStorage m_rows;
    std::unordered_map<RecordId, ProgParam> m_records; // node-based: references stay valid
    RecordId m_nextId = 1;

    LStorage::Cell cell(int row, int column) const;
    void setCell(int row, int column, LStorage::Cell value);
    void destroyRows(int first, int count);
};

} // namespace krn
