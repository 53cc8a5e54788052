/*
 * Builds the quick console's two vacuum labels from a layer's parameter values.
 */
#include "console/QuickLayerLabels.h"

#include "programs/FieldParsing.h"

namespace krn {

namespace {

constexpr const char* kCelsius = "°C";
constexpr std::size_t kVacuumOn = 18;
constexpr std::size_t kVacuumOff = 19;

} // namespace

QuickVacuumLabels quickVacuumLabels(const ProgParam& layer) {
    const ProgParam::Values& p = layer.values;
    // The hold adds minutes times sixty plus seconds for both pairs: values 1, 30, 0 and 45 in
    // slots 3 to 6 give 135 seconds.
    if (layer.isPressing())
        return {std::to_string(p[0]) + kCelsius,
                formatMinSec(p[3] * 60u + p[4] + p[5] * 60u + p[6])};
    const bool offIsTime = layer.flags != 0; // as its field reads it
    return {std::to_string(p[kVacuumOn]) + kCelsius,
            firingFieldText(p[kVacuumOff], kVacuumOff, layer.flags) + (offIsTime ? "" : kCelsius)};
}

} // namespace krn
