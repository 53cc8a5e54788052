#pragma once

#include "programs/ProgParam.h"
#include "programs/ProgramLibrary.h"
#include "programs/ProgramSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace krn {

// An entry of the layer list (and of its quick-mode mirror): the layer name and the item data.
struct LayerListItem {
    static constexpr std::uint32_t kRowMask = 0xFFFF;
    static constexpr std::uint32_t kPressing = 0x10000;           // drawn with a red "P"
    static constexpr std::uint32_t kChangedFromFactory = 0x20000; // drawn with a blue "i"

    std::string name;
    std::uint32_t data = 0;

    int row() const { return static_cast<int>(data & kRowMask); }
    bool pressing() const { return (data & kPressing) != 0; }
    bool changedFromFactory() const { return (data & kChangedFromFactory) != 0; }
    bool operator==(const LayerListItem&) const = default;
};

// The program library as the consoles see it: the user's library, the factory library, the
// selected mass and layer, the current layer with its factory twin, the unsaved-changes flag
// and the result of the last whole-layer check. The mass list and the layer list of both
// consoles show massList() and layerList(); the windows only render them.
class ProgramModel {
public:
    explicit ProgramModel(ProgramSettings& settings);

    ProgramLibrary& library() { return m_library; }
    const ProgramLibrary& library() const { return m_library; }
    // Filled from the factory file at start-up and never edited.
    ProgramLibrary& factoryLibrary() { return m_factory; }
    const ProgramLibrary& factoryLibrary() const { return m_factory; }

    const std::vector<std::string>& massList() const { return m_library.masses(); }
    const std::vector<LayerListItem>& layerList() const { return m_layers; }
    int selectedMass() const { return m_selectedMass; }
    // Position in the layer list, -1 for none.
    int selectedLayer() const { return m_selectedLayer; }
    bool layerSelected() const;
    // The selected layer's row, -1 for none.
    int selectedRow() const;
    std::string selectedMassName() const;
    std::string selectedLayerName() const;

    // Selects a mass (-1 or an unknown index: none) and fills the layer list with its layers;
    // no layer is selected afterwards. Run after every change of the mass list or its rows.
    void lbNamesClick(int mass);
    // Selects a layer of the layer list: it becomes the current layer and its factory twin is
    // looked up. Returns false, changing nothing, when there is no such entry.
    bool lbLayersClick(int layer);
    // Selects a mass and one of its layers (none when there is no such layer) and remembers
    // both in one write, as after a layer or mass moved.
    void select(int mass, int layer);
    // Fills the layer list again after the selected mass's layers changed in place (one more
    // layer, a pasted or renamed one); the selected layer stays, with its factory twin looked up
    // again.
    void refreshLayerList();
    // After a load: the remembered mass (the first one when the index is out of range) and
    // layer (the first one when beyond the last, none when negative).
    void restoreSelection(long lastMass, long lastLayer);

    // The selected layer's parameters; an empty record while none is selected or after the
    // layer was deleted or the library reloaded.
    ProgParam& currentLayer();
    const ProgParam& currentLayer() const;
    // The factory layer with the same mass and layer names, or none.
    const ProgParam* factoryTwin() const;

    bool programModified() const { return m_programModified; }
    void setProgramModified(bool modified) { m_programModified = modified; }

    // Whole-layer checks of the current layer: true when a rule is broken; paramErrorIndex()
    // then names the parameter.
    bool CheckProgParams();
    bool CheckPressParams();
    // The check that matches the current layer's kind.
    bool checkCurrentLayer();
    std::uint8_t paramErrorIndex() const { return m_paramErrorIndex; }

    // Empties the library and drops the selection, before a load.
    void clearLibrary();

private:
    ProgramSettings& m_settings;
    ProgramLibrary m_library;
    ProgramLibrary m_factory;
    std::vector<LayerListItem> m_layers;
    int m_selectedMass = -1;
    int m_selectedLayer = -1;
    ProgramLibrary::RecordId m_current = 0;
    ProgramLibrary::RecordId m_twin = 0;
    ProgParam m_noLayer;
    bool m_programModified = false;
    std::uint8_t m_paramErrorIndex = 0;

    void fillLayerList(int mass);
    bool takeLayer(int layer);
    LayerListItem itemOf(int row) const;
    const ProgParam* twinOf(int row) const;
    bool recordCheck(std::optional<std::uint8_t> broken);
};

} // namespace krn
