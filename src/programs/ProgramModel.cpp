/*
 * Keeps the operator's selection over the user's library and shows it as the layer list of one
 * mass. fillLayerList rebuilds that list from the mass's rows, and takeLayer turns a list position
 * into a library row. takeLayer then stores that row's record id and the record id of the factory
 * row with the same mass and layer names. currentLayer and factoryTwin look these ids up again on
 * every call, so a removed record yields the empty m_noLayer or null rather than an old reference.
 * The click handlers and select write the selection to the settings, and refreshLayerList and
 * restoreSelection reuse those paths.
 */
#include "programs/ProgramModel.h"

#include "programs/LayerCheck.h"

namespace krn {

ProgramModel::ProgramModel(ProgramSettings& settings)
    : m_settings(settings) {}

bool ProgramModel::layerSelected() const {
    return selectedRow() >= 0;
}

int ProgramModel::selectedRow() const {
    // The row is looked up again from the stored record id on each call; m_selectedLayer only
    // decides whether a layer is selected at all.
    return m_selectedLayer >= 0 ? m_library.rowOfRecord(m_current) : -1;
}

std::string ProgramModel::selectedMassName() const {
    return m_selectedMass >= 0 && m_selectedMass < m_library.massCount()
               ? m_library.massName(m_selectedMass)
               : std::string();
}

std::string ProgramModel::selectedLayerName() const {
    const int row = selectedRow();
    return row >= 0 ? m_library.layerNameOf(row) : std::string();
}

const ProgParam* ProgramModel::twinOf(int row) const {
    const int twinRow = m_factory.findRow(m_library.massNameOf(row), m_library.layerNameOf(row));
    return twinRow < 0 ? nullptr : &m_factory.params(twinRow);
}

LayerListItem ProgramModel::itemOf(int row) const {
    const ProgParam& params = m_library.params(row);
    // The low 16 bits hold the row and the flags sit above them: row 5 of a pressing layer that
    // differs from its factory twin gives 5 | 0x10000 | 0x20000 = 0x30005.
    auto data = static_cast<std::uint32_t>(row) & LayerListItem::kRowMask;
    if (params.isPressing())
        data |= LayerListItem::kPressing;
    const ProgParam* twin = twinOf(row);
    // A layer with no factory row of the same names is never flagged as changed.
    if (twin != nullptr && twin->values != params.values)
        data |= LayerListItem::kChangedFromFactory;
    return {m_library.layerNameOf(row), data};
}

void ProgramModel::fillLayerList(int mass) {
    // The layer selection is dropped first, so an unknown mass leaves an empty list with nothing
    // selected.
    m_selectedLayer = -1;
    m_layers.clear();
    // With 3 masses, mass 3 or -2 both become -1.
    m_selectedMass = mass >= 0 && mass < m_library.massCount() ? mass : -1;
    if (m_selectedMass < 0)
        return;
    const ProgramLibrary::RowRange rows = m_library.rowsOf(m_selectedMass);
    // A mass's rows are contiguous: first up to first + count - 1.
    for (int row = rows.first; row < rows.first + rows.count; ++row)
        m_layers.push_back(itemOf(row));
}

bool ProgramModel::takeLayer(int layer) {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size()))
        return false;
    // The row comes back out of the item's data through kRowMask, not from the list position.
    const int row = m_layers[static_cast<std::size_t>(layer)].row();
    m_selectedLayer = layer;
    m_current = m_library.recordId(row);
    const int twinRow = m_factory.findRow(m_library.massNameOf(row), m_library.layerNameOf(row));
    // Record id 0 stands for no factory twin.
    m_twin = twinRow < 0 ? 0 : m_factory.recordId(twinRow);
    return true;
}

void ProgramModel::lbNamesClick(int mass) {
    fillLayerList(mass);
    // With a valid mass this stores layer -1, since fillLayerList just dropped the layer.
    if (m_selectedMass >= 0)
        m_settings.storeSelection(m_selectedMass, m_selectedLayer);
}

bool ProgramModel::lbLayersClick(int layer) {
    if (!takeLayer(layer))
        return false;
    m_settings.storeSelection(m_selectedMass, m_selectedLayer);
    return true;
}

void ProgramModel::select(int mass, int layer) {
    fillLayerList(mass);
    if (m_selectedMass < 0)
        return;
    // If takeLayer fails, the stored layer is -1.
    takeLayer(layer);
    m_settings.storeSelection(m_selectedMass, m_selectedLayer);
}

void ProgramModel::refreshLayerList() {
    // This is saved before fillLayerList resets it to -1, and nothing is written to the settings
    // here.
    const int layer = m_selectedLayer;
    fillLayerList(m_selectedMass);
    takeLayer(layer);
}

void ProgramModel::restoreSelection(long lastMass, long lastLayer) {
    if (m_library.massCount() == 0) {
        lbNamesClick(-1);
        return;
    }
    const bool massKnown = lastMass >= 0 && lastMass < m_library.massCount();
    // With 3 masses, a remembered mass of 7 falls back to mass 0.
    lbNamesClick(massKnown ? static_cast<int>(lastMass) : 0);
    if (lastLayer < 0 || m_layers.empty())
        return;
    // A remembered layer of 9 with 4 layers falls back to layer 0.
    const bool layerKnown = lastLayer < static_cast<long>(m_layers.size());
    lbLayersClick(layerKnown ? static_cast<int>(lastLayer) : 0);
}

ProgParam& ProgramModel::currentLayer() {
    ProgParam* record = m_library.findRecord(m_current);
    return record != nullptr ? *record : m_noLayer;
}

const ProgParam& ProgramModel::currentLayer() const {
    const ProgParam* record = m_library.findRecord(m_current);
    return record != nullptr ? *record : m_noLayer;
}

const ProgParam* ProgramModel::factoryTwin() const {
    // The twin is reported only while the current record still exists in the user's library.
    return m_library.findRecord(m_current) != nullptr ? m_factory.findRecord(m_twin) : nullptr;
}

bool ProgramModel::recordCheck(std::optional<std::uint8_t> broken) {
    // A passing check leaves the index from the last failing check in place.
    if (broken)
        m_paramErrorIndex = *broken;
    return broken.has_value();
}

bool ProgramModel::CheckProgParams() {
    return recordCheck(checkFiringLayer(currentLayer()));
}

bool ProgramModel::CheckPressParams() {
    return recordCheck(checkPressingLayer(currentLayer()));
}

bool ProgramModel::checkCurrentLayer() {
    return currentLayer().isPressing() ? CheckPressParams() : CheckProgParams();
}

void ProgramModel::clearLibrary() {
    m_library.clear();
    m_layers.clear();
    m_selectedMass = -1;
    m_selectedLayer = -1;
    m_current = 0;
    m_twin = 0;
    m_noLayer = ProgParam{};
}

} // namespace krn
