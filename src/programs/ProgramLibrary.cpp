/*
 * Keeps a library's masses as a name list and its layers as LStorage rows of mass index, mass
 * name, layer name and record id. Each row's ProgParam is stored in a map under that id. Row
 * positions are found by scanning mass indices, so every operation that moves rows keeps them
 * grouped and ordered by mass, and deleting or inserting shifts or renumbers the later rows. Ids
 * come from a counter that clear does not reset, so an old id cannot reach a new row's record.
 */
#include "programs/ProgramLibrary.h"

#include <array>
#include <stdexcept>

namespace krn {

ProgramLibrary::ProgramLibrary() {
    // Column types in column order: kMassIndex and kParams hold integers, and the two name columns
    // hold strings.
    constexpr std::array<std::uint8_t, 4> kTypes{LStorage::kTInt, LStorage::kTStr, LStorage::kTStr,
                                                 LStorage::kTInt};
    m_rows.configure(kTypes);
}

LStorage::Cell ProgramLibrary::cell(int row, int column) const {
    return m_rows.cellRef(row)[static_cast<std::size_t>(column)];
}

void ProgramLibrary::setCell(int row, int column, LStorage::Cell value) {
    m_rows.cellRef(row)[static_cast<std::size_t>(column)] = value;
}

int ProgramLibrary::addMass(std::string name) {
    m_masses.push_back(std::move(name));
    // A new mass has no rows, so rowsOf gives it the table end with a count of 0.
    return massCount() - 1;
}

void ProgramLibrary::renameMass(int mass, std::string_view name) {
    // at() throws on a bad index before any row changes.
    m_masses.at(static_cast<std::size_t>(mass)) = std::string(name);
    const RowRange rows = rowsOf(mass);
    for (int row = rows.first; row < rows.first + rows.count; ++row)
        m_rows.setStrUtf8(kMassName, row, name);
}

void ProgramLibrary::deleteMass(int mass) {
    // Computed before the rows go. rowsOf throws on a bad index, which leaves the library
    // unchanged.
    const RowRange rows = rowsOf(mass);
    destroyRows(rows.first, rows.count);
    // The later masses' rows now start at rows.first, and their indices drop by one to match the
    // erased list entry: deleting mass 1 of masses 0, 1, 2 turns mass 2's rows into mass 1's.
    for (int row = rows.first; row < rowCount(); ++row)
        setCell(row, kMassIndex, cell(row, kMassIndex) - 1);
    m_masses.erase(m_masses.begin() + mass);
}

bool ProgramLibrary::swapWithNextMass(int mass) {
    if (mass < 0 || mass + 1 >= massCount())
        return false;
    const RowRange upper = rowsOf(mass);
    const RowRange lower = rowsOf(mass + 1);
    // The lower block moves up in front of the upper one.
    m_rows.moveRows(lower.first, lower.count, upper.first);
    // Example: mass 0 in rows 0–1 and mass 1 in rows 2–4. After the move, rows 0–2 hold the old
    // mass 1 and get index 0, and rows 3–4 hold the old mass 0 and get index 1. Record ids move
    // with their rows.
    for (int i = 0; i < lower.count; ++i)
        setCell(upper.first + i, kMassIndex, mass);
    for (int i = 0; i < upper.count; ++i)
        setCell(upper.first + lower.count + i, kMassIndex, mass + 1);
    std::swap(m_masses[static_cast<std::size_t>(mass)],
              m_masses[static_cast<std::size_t>(mass) + 1]);
    return true;
}

int ProgramLibrary::massIndexOf(int row) const {
    return cell(row, kMassIndex);
}

std::string ProgramLibrary::massNameOf(int row) const {
    return m_rows.getStrUtf8(kMassName, row);
}

std::string ProgramLibrary::layerNameOf(int row) const {
    return m_rows.getStrUtf8(kLayerName, row);
}

ProgParam& ProgramLibrary::params(int row) {
    // at() throws when the row's id has no record.
    return m_records.at(cell(row, kParams));
}

const ProgParam& ProgramLibrary::params(int row) const {
    return m_records.at(cell(row, kParams));
}

ProgramLibrary::RecordId ProgramLibrary::recordId(int row) const {
    return cell(row, kParams);
}

ProgParam* ProgramLibrary::findRecord(RecordId id) {
    const auto found = m_records.find(id);
    return found == m_records.end() ? nullptr : &found->second;
}

const ProgParam* ProgramLibrary::findRecord(RecordId id) const {
    const auto found = m_records.find(id);
    return found == m_records.end() ? nullptr : &found->second;
}

ProgramLibrary::RowRange ProgramLibrary::rowsOf(int mass) const {
    if (mass < 0 || mass >= massCount())
        throw std::out_of_range("ProgramLibrary: no mass " + std::to_string(mass));
    const int rows = rowCount();
    RowRange range;
    if (mass == massCount() - 1) { // the last mass: its rows end the table
        // Scans back from the table end. An empty last mass gets first equal to rowCount and a
        // count of 0.
        range.first = rows;
        while (range.first > 0 && massIndexOf(range.first - 1) == mass)
            --range.first;
        range.count = rows - range.first;
        return range;
    }
    // Relies on rows being ordered by mass: it skips lower masses, then counts equal ones. An
    // empty mass gets the first row of the next higher mass; for example, indices 0, 0, 2 give
    // mass 1 first 2 and count 0.
    while (range.first < rows && massIndexOf(range.first) < mass)
        ++range.first;
    while (range.first + range.count < rows && massIndexOf(range.first + range.count) == mass)
        ++range.count;
    return range;
}

int ProgramLibrary::rowOf(int mass, int layer) const {
    // Checked here so that an invalid mass returns -1 instead of making rowsOf throw.
    if (mass < 0 || mass >= massCount() || layer < 0)
        return -1;
    const RowRange rows = rowsOf(mass);
    return layer < rows.count ? rows.first + layer : -1;
}

int ProgramLibrary::findRow(std::string_view massName, std::string_view layerName) const {
    for (int row = 0; row < rowCount(); ++row) {
        // Matches against the stored kMassName, which renameMass keeps current.
        if (layerNameOf(row) == layerName && massNameOf(row) == massName)
            return row;
    }
    return -1;
}

std::optional<int> ProgramLibrary::insertLayer(int mass, std::string_view layerName,
                                               const ProgParam& params) {
    if (mass < 0 || mass >= massCount())
        return std::nullopt;
    const RowRange rows = rowsOf(mass);
    if (rows.count >= kMaxLayersPerMass)
        return std::nullopt;
    // The new row goes right after the mass's last row. The table grows by one at the end and that
    // row is moved to at, shifting later rows down. For example, with indices 0, 0, 1 and mass 0,
    // at is 2 and the mass-1 row becomes row 3.
    const int at = rows.first + rows.count;
    const int last = rowCount();
    m_rows.setCount(last + 1);
    m_rows.moveRows(last, 1, at);
    // Ids only increase, so a deleted layer's id is never given to a new record.
    const RecordId id = m_nextId++;
    m_records.emplace(id, params);
    setCell(at, kMassIndex, mass);
    setCell(at, kParams, id);
    m_rows.setStrUtf8(kMassName, at, massName(mass));
    m_rows.setStrUtf8(kLayerName, at, layerName);
    return at;
}

void ProgramLibrary::deleteRow(int row) {
    destroyRows(row, 1);
}

void ProgramLibrary::renameLayer(int row, std::string_view name) {
    m_rows.cellRef(row); // a missing row is the caller's fault, before the pool grows
    m_rows.setStrUtf8(kLayerName, row, name);
}

bool ProgramLibrary::swapWithNextRow(int row) {
    if (row < 0 || row + 1 >= rowCount() || massIndexOf(row) != massIndexOf(row + 1))
        return false;
    m_rows.swapRows(row, row + 1);
    return true;
}

void ProgramLibrary::numberRowsFrom(int firstRow) {
    // The number is row + 1 narrowed to 8 bits: row 0 gets 1, and row 254 gets 255.
    for (int row = firstRow; row < rowCount(); ++row)
        params(row).number = static_cast<std::uint8_t>(row + 1);
}

void ProgramLibrary::clear() {
    // m_nextId is kept, so ids from before the clear find nothing afterwards.
    m_records.clear();
    m_rows.clear();
    m_masses.clear();
}

void ProgramLibrary::destroyRows(int first, int count) {
    // Records are erased first, while the rows still hold their ids.
    for (int row = first; row < first + count; ++row)
        m_records.erase(recordId(row));
    // The block is moved to the table end and cut off. With 5 rows, destroying rows 1–2 moves them
    // to rows 3–4 and leaves 3 rows.
    m_rows.moveRows(first, count, rowCount() - count);
    m_rows.setCount(rowCount() - count);
}

bool ProgramLibrary::invariantsHold() const {
    // Starting at 0 also rejects a negative mass index on the first row.
    int previousMass = 0;
    int layersOfMass = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const int mass = massIndexOf(row);
        if (mass < previousMass || mass >= massCount() || findRecord(recordId(row)) == nullptr)
            return false;
        layersOfMass = mass == previousMass ? layersOfMass + 1 : 1;
        if (layersOfMass > kMaxLayersPerMass)
            return false;
        previousMass = mass;
    }
    // Besides every row finding its record, the record count must equal the row count.
    return m_records.size() == static_cast<std::size_t>(rowCount());
}

} // namespace krn
