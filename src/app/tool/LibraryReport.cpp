/*
 * Reports a program library's content as JSON or as readable text. Both walk the masses and their
 * layers in order, number rows across the whole library and run checkLayer on each layer. They
 * append zone delta and telemetry only when the content has them. The text form spells fields out
 * through FieldTexts.
 */
#include "app/tool/LibraryReport.h"

#include "app/tool/JsonText.h"
#include "programs/LayerCheck.h"
#include "programs/ParamLimits.h"

#include <cstdio>

namespace krn::tool {

namespace {

// "check" is null when the layer passes; otherwise it is {"param": N}, naming the field checkLayer
// reports.
std::string layerJson(const ProgramFileContent::Layer& layer, int row) {
    const ProgParam& p = layer.params;
    const auto broken = checkLayer(p);
    return "{\"name\": " + jsonString(layer.name) + ", \"row\": " + std::to_string(row) +
           ", \"pressing\": " + (p.isPressing() ? "true" : "false") +
           ", \"flags\": " + std::to_string(p.flags) + ", \"number\": " + std::to_string(p.number) +
           ", \"values\": " + jsonArray(p.values) + ", \"check\": " +
           (broken ? "{\"param\": " + std::to_string(*broken) + "}" : std::string("null")) + "}";
}

std::string telemetryJson(const std::vector<std::uint16_t>& samples) {
    return "{\"count\": " + std::to_string(samples.size()) +
           ", \"samples\": " + jsonArray(samples) + "}";
}

// Eleven spaces, as wide as "  row " plus the four-wide row number and its space, so field lines
// start under the type column.
constexpr std::string_view kIndent = "           ";

std::string layerText(const ProgramFileContent::Layer& layer, int row, const FieldTexts& texts) {
    const ProgParam& p = layer.params;
    const auto broken = checkLayer(p);
    char head[96];
    // Row, type, flags and number are padded to fixed widths so successive layers' columns line
    // up.
    std::snprintf(head, sizeof head, "  row %-4d %-8s flags %-3u number %-3u ", row,
                  p.isPressing() ? "pressing" : "firing", p.flags, p.number);
    std::string out = head + std::string(broken ? "check: refused  " : "check: ok  ") + layer.name;
    if (broken)
        out += "\n" + std::string(kIndent) + "refused: " + texts.failure(p, *broken);
    // Lists every field of the layer's kind, pressing or firing, after the refusal line if there
    // is one.
    const std::size_t count = p.isPressing() ? kPressingFieldCount : kFiringFieldCount;
    for (std::size_t param = 0; param < count; ++param)
        out += "\n" + std::string(kIndent) + texts.value(p, param);
    return out + "\n";
}

} // namespace

std::string libraryJson(const ProgramFileContent& content) {
    std::string out = "{\"masses\": [";
    int row = 0;
    // Rows run across masses: with two layers in mass 0, the first layer of mass 1 is row 2.
    for (std::size_t m = 0; m < content.masses.size(); ++m) {
        const ProgramFileContent::Mass& mass = content.masses[m];
        out += (m == 0 ? "" : ", ") + std::string("{\"name\": ") + jsonString(mass.name) +
               ", \"layers\": [";
        for (std::size_t l = 0; l < mass.layers.size(); ++l)
            out += (l == 0 ? "" : ", ") + layerJson(mass.layers[l], row++);
        out += "]}";
    }
    out += "]";
    if (content.delta)
        out += ", \"delta\": " + jsonArray(*content.delta);
    if (content.telemetry)
        out += ", \"telemetry\": " + telemetryJson(*content.telemetry);
    return out + "}\n";
}

std::string libraryText(const ProgramFileContent& content, const FieldTexts& texts) {
    std::string out;
    int row = 0;
    for (std::size_t m = 0; m < content.masses.size(); ++m) {
        const ProgramFileContent::Mass& mass = content.masses[m];
        const std::size_t layers = mass.layers.size();
        // This gives "mass 1: Base (1 layer)" for one layer and "(3 layers)" for three.
        out += "mass " + std::to_string(m) + ": " + mass.name + " (" + std::to_string(layers) +
               (layers == 1 ? " layer)\n" : " layers)\n");
        for (const ProgramFileContent::Layer& layer : mass.layers)
            out += layerText(layer, row++, texts);
    }
    // This also covers a library with no masses at all.
    if (row == 0)
        out += "no layers\n";
    if (content.delta)
        out += "zone delta: " + jsonArray(*content.delta) + "\n";
    if (content.telemetry)
        out += "telemetry: " + std::to_string(content.telemetry->size()) + " samples\n";
    return out;
}

} // namespace krn::tool
