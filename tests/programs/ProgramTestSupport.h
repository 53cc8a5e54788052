#pragma once

#include "core/IniFile.h"
#include "programs/ProgramLibrary.h"
#include "programs/ProgramSettings.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace krn::test {

inline std::filesystem::path programsData(const std::string& name) {
    return std::filesystem::path(KRN_TEST_DATA_DIR) / "programs" / name;
}

// Settings held in memory; every stored selection is kept for the tests to look at.
class MemoryProgramSettings final : public ProgramSettings {
public:
    long storedMass = 0;
    long storedLayer = -1;
    std::vector<std::pair<int, int>> selections;
    std::filesystem::path masses;
    std::filesystem::path folder = "/home/lab";
    std::string name = "Lab1";

    long lastMass() const override { return storedMass; }
    long lastLayer() const override { return storedLayer; }
    void storeSelection(int mass, int layer) override {
        storedMass = mass;
        storedLayer = layer;
        selections.emplace_back(mass, layer);
    }
    std::filesystem::path userMasses() const override { return masses; }
    void storeUserMasses(const std::filesystem::path& file) override { masses = file; }
    std::filesystem::path userFolder() const override { return folder; }
    std::string userName() const override { return name; }
};

// A firing layer that passes every check; `offset` makes layers tell apart.
inline ProgParam firingLayer(std::uint16_t offset = 0) {
    ProgParam p;
    p.values = {450, 2, 40, 2, 500, 2, 100, 2, 650, 1, 930, 55, 60, 650, 0, 0, 650, 1, 450, 929};
    p.values[10] = static_cast<std::uint16_t>(p.values[10] + offset);
    return p;
}

// Masses given as name and layer count; layer k of mass m is named "m.k".
inline void fillLibrary(ProgramLibrary& library,
                        const std::vector<std::pair<std::string, int>>& masses) {
    for (const auto& [name, layers] : masses) {
        const int mass = library.addMass(name);
        for (int k = 0; k < layers; ++k)
            library.insertLayer(mass, std::to_string(mass) + "." + std::to_string(k),
                                firingLayer(static_cast<std::uint16_t>(10 * mass + k)));
    }
}

// "mass/layer" of every row, in table order.
inline std::vector<std::string> rowNames(const ProgramLibrary& library) {
    std::vector<std::string> names;
    for (int row = 0; row < library.rowCount(); ++row)
        names.push_back(library.massName(library.massIndexOf(row)) + "/" +
                        library.layerNameOf(row));
    return names;
}

} // namespace krn::test
