/*
 * Builds a transfer plan by walking the library's masses in order. For each mass it collects the
 * name, its layers' names and their parameter records, and writes each layer's controller program
 * number into the library's parameters.
 */
#include "link/programming/TransferPlan.h"

#include "programs/ProgramLibrary.h"

#include <algorithm>

namespace krn {

TransferPlan planTransfer(ProgramLibrary& library, ProgramNumbering numbering) {
    TransferPlan plan;
    const int masses = std::min(library.massCount(), numbering.maxMasses);
    for (int mass = 0; mass < masses; ++mass) {
        plan.massNames.push_back(library.massName(mass));
        std::vector<std::string>& names = plan.layerNames.emplace_back();
        const ProgramLibrary::RowRange rows = library.rowsOf(mass);
        // Example with kOldNumbering: mass 2 starts at 2 × 11 + 1 = 23, so its layers get 23 to
        // 33.
        const int firstNumber = mass * kLayersPerControllerMass + numbering.firstNumber;
        // Layers past the eleventh of a mass are left out of the plan and their number byte is not
        // touched.
        const int layers = std::min(rows.count, kLayersPerControllerMass);
        for (int k = 0; k < layers; ++k) {
            const int row = rows.first + k;
            ProgParam& params = library.params(row);
            params.number = static_cast<std::uint8_t>(firstNumber + k);
            names.push_back(library.layerNameOf(row));
            plan.records.push_back(params.toBlock());
        }
    }
    return plan;
}

} // namespace krn
