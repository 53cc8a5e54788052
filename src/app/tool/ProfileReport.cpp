/*
 * Formats a drawn profile picture and its view window as one JSON line or as readable text. Small
 * helpers build JSON values as strings. object joins key and value pairs in the order given, array
 * maps each item through a writer, and orNull writes "null" for an empty optional. The writers for
 * zones, nodes, markers, vacuum and labels are built from these helpers. profileText prints a
 * summary of the same picture: the window, zones, vacuum markers, progress, recorded samples and
 * read-out.
 */
#include "app/tool/ProfileReport.h"

#include "app/tool/JsonText.h"
#include "run/profile/LabelShapes.h"

#include <charconv>
#include <cstdio>

namespace krn::tool {

namespace {

// The shortest decimal that reads back as the same double.
std::string number(double value) {
    // Returning "0" here also prints -0.0 as "0" rather than the "-0" that to_chars would give.
    if (value == 0)
        return "0";
    char text[32];
    // 32 bytes hold any double in its shortest form, even the longest, such as
    // "-1.7976931348623157e+308".
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string number(std::int64_t value) {
    return std::to_string(value);
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

// `{"key": value, ...}` from pairs of a key and its JSON text.
std::string object(std::initializer_list<std::pair<const char*, std::string>> members) {
    // The first member is recognised by out still being just "{", so no comma goes before it;
    // values are inserted as given and must already be JSON text.
    std::string out = "{";
    for (const auto& [key, value] : members)
        out += (out.size() == 1 ? "\"" : ", \"") + std::string(key) + "\": " + value;
    return out + "}";
}

// Uses the same first-item test as object; write must return the JSON text of one item.
template <typename Items, typename Write> std::string array(const Items& items, Write write) {
    std::string out = "[";
    for (const auto& item : items)
        out += (out.size() == 1 ? "" : ", ") + write(item);
    return out + "]";
}

template <typename Value, typename Write>
std::string orNull(const std::optional<Value>& value, Write write) {
    return value ? write(*value) : "null";
}

std::string colour(const std::optional<Colour>& value) {
    // A colour is passed through colourName and then quoted.
    return orNull(value, [](Colour c) { return jsonString(colourName(c)); });
}

const char* kindName(ProfileKind kind) {
    return kind == ProfileKind::Firing ? "firing" : "pressing";
}

const char* axisName(LabelAxis axis) {
    switch (axis) {
    case LabelAxis::Temperature:
        return "temperature";
    case LabelAxis::Time:
        return "time";
    case LabelAxis::ReadoutTemperature:
        return "readoutTemperature";
    case LabelAxis::ReadoutTime:
        return "readoutTime";
    }
    // Reached only for a value outside the four enumerators, and gives an empty name.
    return "";
}

std::string zoneJson(const ProfileZone& zone) {
    // Zone numbers and temperatures are widened to int64 to choose the integer overload of number;
    // start and end stay doubles.
    return object({{"zone", number(std::int64_t{zone.zone})},
                   {"from", number(std::int64_t{zone.from})},
                   {"to", number(std::int64_t{zone.to})},
                   {"start", number(zone.start)},
                   {"end", number(zone.end)},
                   {"fill", colour(zone.fill)},
                   {"line", colour(zone.line)}});
}

std::string nodeJson(const PlacedNode& node) {
    return object({{"time", number(node.node.time)},
                   {"temperature", number(std::int64_t{node.node.temperature})},
                   {"x", number(node.at.x)},
                   {"y", number(node.at.y)},
                   {"timeText", jsonString(node.timeText)}});
}

std::string markerJson(const PlacedMarker& marker) {
    return object({{"time", number(marker.place.time)},
                   {"temperature", number(marker.place.temperature)},
                   {"x", number(std::int64_t{marker.at.x})},
                   {"y", number(std::int64_t{marker.at.y})}});
}

std::string vacuumJson(const ProfilePicture& picture) {
    return object({{"onZone", number(std::int64_t{picture.vacuumZones.onZone})},
                   {"offZone", number(std::int64_t{picture.vacuumZones.offZone})},
                   {"on", orNull(picture.vacuumOn, markerJson)},
                   {"off", orNull(picture.vacuumOff, markerJson)}});
}

std::string labelsJson(const DisplayList& display) {
    std::string out = "[";
    for (const Primitive& primitive : display) {
        // Only Label primitives are listed; every other kind of primitive in the display list is
        // skipped.
        const auto* label = std::get_if<Label>(&primitive);
        if (!label)
            continue;
        // The label's box becomes an array of [x, y] pairs, one for each corner, in the corner
        // order of its shape.
        const std::string box = array(label->shape.corners, [](Point p) {
            return "[" + number(std::int64_t{p.x}) + ", " + number(std::int64_t{p.y}) + "]";
        });
        out += (out.size() == 1 ? "" : ", ") + object({{"axis", jsonString(axisName(label->axis))},
                                                       {"text", jsonString(label->text)},
                                                       {"box", box}});
    }
    return out + "]";
}

} // namespace

std::string profileJson(const ProfilePicture& picture, const GraphView& view) {
    const PlotFrame& frame = picture.frame;
    // end.zoneIndex must index picture.zones; the zone's own number is printed, not the index.
    const auto progress = [&picture](const ProgressEnd& end) {
        return object({{"zone", number(std::int64_t{picture.zones[end.zoneIndex].zone})},
                       {"time", number(end.time)}});
    };
    const auto recorded = [](const RecordedRange& range) {
        const auto degrees = [](std::int32_t t) {
            return number(std::int64_t{t});
        };
        return object({{"samples", number(static_cast<std::int64_t>(range.samples))},
                       {"min", orNull(range.min, degrees)},
                       {"max", orNull(range.max, degrees)}});
    };
    const auto readout = [](const Readout& r) {
        return object({{"temperature", number(r.temperature)},
                       {"time", number(r.time)},
                       {"temperatureText", jsonString(r.temperatureText)},
                       {"timeText", jsonString(r.timeText)}});
    };
    // Keys come out in this order every time, because object writes the list as it is given.
    return object({
               {"kind", jsonString(kindName(picture.kind))},
               {"telemetryView", boolean(view.telemetryView)},
               {"canvas", object({{"width", number(std::int64_t{frame.width})},
                                  {"height", number(std::int64_t{frame.height})},
                                  {"leftMargin", number(std::int64_t{frame.leftMargin})},
                                  {"plotWidth", number(std::int64_t{frame.plotWidth})},
                                  {"plotHeight", number(std::int64_t{frame.plotHeight})}})},
               {"window", object({{"tMin", number(std::int64_t{view.tMin})},
                                  {"tMax", number(std::int64_t{view.tMax})},
                                  {"timeFrom", number(std::int64_t{view.timeFrom})},
                                  {"timeTo", number(std::int64_t{view.timeTo})},
                                  {"fullTMin", number(std::int64_t{view.fullTMin})},
                                  {"fullTimeTo", number(std::int64_t{view.fullTimeTo})}})},
               {"xScale", number(frame.xScale)},
               {"yScale", number(frame.yScale)},
               {"zones", array(picture.zones, zoneJson)},
               {"nodes", array(picture.nodes, nodeJson)},
               {"vacuum", vacuumJson(picture)},
               {"progress", orNull(picture.progress, progress)},
               {"recorded", orNull(picture.recorded, recorded)},
               {"readout", orNull(picture.readout, readout)},
               {"labels", labelsJson(picture.display)},
           }) +
           "\n";
}

std::string profileText(const ProfilePicture& picture, const GraphView& view,
                        const std::string& mass, const std::string& layer) {
    // Times are cut to whole seconds before timeText formats them, so any fraction is dropped.
    const auto time = [](double seconds) {
        return timeText(static_cast<std::int64_t>(seconds));
    };
    // Each formatted line must fit in 160 bytes, or snprintf cuts it short.
    char line[160];
    std::snprintf(line, sizeof line, "window %d..%d °C, %s..%s; canvas %dx%d\n", view.tMin,
                  view.tMax, time(view.timeFrom).c_str(), time(view.timeTo).c_str(),
                  picture.frame.width, picture.frame.height);
    std::string out = mass + " / " + layer + ", " + kindName(picture.kind) +
                      (view.telemetryView ? " profile, telemetry view\n" : " profile\n") + line;
    for (const ProfileZone& zone : picture.zones) {
        std::snprintf(line, sizeof line, "zone %2u  %5d -> %5d °C  %8s .. %8s%s\n",
                      unsigned{zone.zone}, zone.from, zone.to, time(zone.start).c_str(),
                      time(zone.end).c_str(), zone.drawn ? "" : "  (not drawn)");
        out += line;
    }
    // Runs both vacuum markers through one loop by pairing each name with a pointer to its
    // optional.
    for (const auto& [name, marker] :
         {std::pair{"on", &picture.vacuumOn}, std::pair{"off", &picture.vacuumOff}}) {
        if (*marker)
            out += std::string("vacuum ") + name + " at " + time((*marker)->place.time) + ", " +
                   number((*marker)->place.temperature) + " °C\n";
    }
    // As in the JSON, this prints the zone number found at progress->zoneIndex, not the index
    // itself.
    if (picture.progress)
        out += "run done to " + time(picture.progress->time) + " (zone " +
               std::to_string(picture.zones[picture.progress->zoneIndex].zone) + ")\n";
    if (picture.recorded)
        out += "recorded: " + std::to_string(picture.recorded->samples) + " samples\n";
    if (picture.readout)
        out += "read-out: " + picture.readout->temperatureText + " °C at " +
               picture.readout->timeText + "\n";
    return out;
}

} // namespace krn::tool
