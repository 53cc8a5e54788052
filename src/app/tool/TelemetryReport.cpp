/*
 * Reads a telemetry file's recorded run out of its loaded content and presents it as JSON, text or
 * CSV. telemetryFileOf picks the layer and samples, and telemetryNameOf recognises the model,
 * serial, minute and user encoded in the file name. zoneRuns groups consecutive samples of one
 * zone, and both the JSON and the text print those groups along with the hottest temperature.
 * Every sample is split the same way by zoneOf and temperatureOf, which the CSV also uses for its
 * rows.
 */
#include "app/tool/TelemetryReport.h"

#include "app/tool/JsonText.h"
#include "app/tool/MinuteText.h"
#include "run/TelemetrySamples.h"

#include <algorithm>
#include <charconv>
#include <regex>
#include <type_traits>

namespace krn::tool {

namespace {

// Each 16-bit sample holds the zone in the bits from 11 up and the temperature in the bits
// TelemetrySamples::kHottest masks. A sample of 6700 is in zone 3, since 3 × 2048 = 6144 ≤ 6700 <
// 8192.
constexpr int kZoneShift = 11;

int zoneOf(std::uint16_t sample) {
    return sample >> kZoneShift;
}

int temperatureOf(std::uint16_t sample) {
    return sample & TelemetrySamples::kHottest;
}

// The whole string must convert: "24" gives 24 and "24x" gives nothing. Digits beyond the range of
// std::uint64_t also give nothing, through the range error of std::from_chars.
std::optional<std::uint64_t> numberOf(const std::string& digits) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// Turns an optional into JSON: null when it is empty, a quoted string for std::string and a plain
// number for numeric types.
template <typename Value> std::string orNull(const std::optional<Value>& value) {
    if (!value)
        return "null";
    if constexpr (std::is_same_v<Value, std::string>)
        return jsonString(*value);
    else
        return std::to_string(*value);
}

std::string zoneJson(const ZoneRun& run) {
    return "{\"zone\": " + std::to_string(run.zone) + ", \"start\": " + std::to_string(run.start) +
           ", \"seconds\": " + std::to_string(run.seconds) +
           ", \"minTemperature\": " + std::to_string(run.minTemperature) +
           ", \"maxTemperature\": " + std::to_string(run.maxTemperature) +
           ", \"endTemperature\": " + std::to_string(run.endTemperature) + "}";
}

// Returns nothing for an empty run, so the JSON writes null and the text leaves out the hottest
// value. Starting at 0 is enough, because masked temperatures are never negative.
std::optional<int> hottest(const std::vector<std::uint16_t>& samples) {
    if (samples.empty())
        return std::nullopt;
    int top = 0;
    for (const std::uint16_t sample : samples)
        top = std::max(top, temperatureOf(sample));
    return top;
}

} // namespace

std::optional<TelemetryName> telemetryNameOf(std::string_view fileName) {
    // The pattern is built once for all calls. It needs digits, an underscore, at least six
    // digits, an underscore, exactly twelve digits, an underscore, any user text and the .tmt
    // ending. The user part may itself hold underscores or be empty.
    static const std::regex kPattern(R"(^(\d+)_(\d{6,})_(\d{12})_(.*)\.tmt$)");
    const std::string name(fileName);
    std::smatch match;
    if (!std::regex_match(name, match, kPattern))
        return std::nullopt;
    const auto model = numberOf(match[1].str());
    const auto serial = numberOf(match[2].str());
    const auto written = compactMinuteOf(match[3].str());
    // A model or serial too large for std::uint64_t, or twelve digits that compactMinuteOf does
    // not take as a minute, makes the whole name unrecognised.
    if (!model || !serial || !written)
        return std::nullopt;
    return TelemetryName{*model, *serial, *written, match[4].str()};
}

// A new run starts whenever a sample's zone differs from the previous one, so a zone that comes
// back later gets a second run. Zones 0, 0, 1, 0 give (zone 0, start 0, 2 s), (zone 1, start 2, 1
// s) and (zone 0, start 3, 1 s).
std::vector<ZoneRun> zoneRuns(const std::vector<std::uint16_t>& samples) {
    std::vector<ZoneRun> runs;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int zone = zoneOf(samples[i]);
        const int temperature = temperatureOf(samples[i]);
        if (runs.empty() || runs.back().zone != zone)
            runs.push_back({zone, i, 0, temperature, temperature, temperature});
        ZoneRun& run = runs.back();
        ++run.seconds;
        run.minTemperature = std::min(run.minTemperature, temperature);
        run.maxTemperature = std::max(run.maxTemperature, temperature);
        run.endTemperature = temperature;
    }
    return runs;
}

std::optional<TelemetryFile> telemetryFileOf(std::string_view fileName,
                                             const ProgramFileContent& content) {
    if (!content.telemetry)
        return std::nullopt;
    // The recorded run belongs to the first mass that has any layer, and within it to that mass's
    // first layer; masses with no layer are passed over.
    const auto withLayer =
        std::find_if(content.masses.begin(), content.masses.end(),
                     [](const ProgramFileContent::Mass& mass) { return !mass.layers.empty(); });
    if (withLayer == content.masses.end())
        return std::nullopt;
    // A file without offsets gets a value-initialised ZoneDelta instead of being refused.
    return TelemetryFile{std::string(fileName),
                         telemetryNameOf(fileName),
                         withLayer->name,
                         withLayer->layers.front(),
                         content.delta.value_or(ProgramFileContent::ZoneDelta{}),
                         *content.telemetry};
}

std::string telemetryJson(const TelemetryFile& file) {
    const std::optional<TelemetryName>& name = file.name;
    const ProgParam& params = file.layer.params;
    std::string zones = "[";
    for (const ZoneRun& run : zoneRuns(file.samples))
        zones += (zones.size() == 1 ? "" : ", ") + zoneJson(run);
    zones += "]";
    // The model, serial, minute and user come from the file name and are null when the name does
    // not match the pattern; the rest comes from the content.
    return "{\"file\": " + jsonString(file.fileName) +
           ", \"model\": " + orNull(name ? std::optional(name->model) : std::nullopt) +
           ", \"serial\": " + orNull(name ? std::optional(name->serial) : std::nullopt) +
           ", \"written\": " +
           orNull(name ? std::optional(minuteText(name->written)) : std::nullopt) +
           ", \"user\": " + orNull(name ? std::optional(name->user) : std::nullopt) +
           ", \"mass\": " + jsonString(file.mass) + ", \"layer\": " + jsonString(file.layer.name) +
           ", \"pressing\": " + (params.isPressing() ? "true" : "false") +
           ", \"flags\": " + std::to_string(params.flags) +
           ", \"values\": " + jsonArray(params.values) + ", \"delta\": " + jsonArray(file.delta) +
           ", \"count\": " + std::to_string(file.samples.size()) +
           ", \"maxTemperature\": " + orNull(hottest(file.samples)) + ", \"zones\": " + zones +
           "}\n";
}

std::string telemetryText(const TelemetryFile& file) {
    std::string out = "file: " + file.fileName + "\n";
    // The furnace and written lines appear only when the file name matched the pattern.
    if (file.name)
        out += "furnace: model " + std::to_string(file.name->model) + ", serial " +
               std::to_string(file.name->serial) + "\nwritten: " + minuteText(file.name->written) +
               " by '" + file.name->user + "'\n";
    out += "layer: " + file.mass + " / " + file.layer.name +
           (file.layer.params.isPressing() ? ", pressing\n" : ", firing\n");
    out += "samples: " + std::to_string(file.samples.size());
    if (const std::optional<int> top = hottest(file.samples))
        out += ", hottest " + std::to_string(*top) + " °C";
    out += "\n";
    for (const ZoneRun& run : zoneRuns(file.samples))
        out += "zone " + std::to_string(run.zone) + ": from second " + std::to_string(run.start) +
               ", " + std::to_string(run.seconds) + " s, " + std::to_string(run.minTemperature) +
               " to " + std::to_string(run.maxTemperature) + " °C, ending at " +
               std::to_string(run.endTemperature) + " °C\n";
    return out;
}

std::string telemetryCsv(const std::vector<std::uint16_t>& samples) {
    // The second column is the sample's index in the list.
    std::string out = "second,zone,temperature\r\n";
    for (std::size_t i = 0; i < samples.size(); ++i)
        out += std::to_string(i) + "," + std::to_string(zoneOf(samples[i])) + "," +
               std::to_string(temperatureOf(samples[i])) + "\r\n";
    return out;
}

} // namespace krn::tool
