// Draws the graph from arbitrary bytes: a layer (every 16-bit value redrawn mid-typing), any zone
// deltas, a run anywhere, up to 65 535 samples with or without vacuum, a canvas of any size, zoom
// clicks anywhere and a pointer anywhere, or a window straight from the bytes. Whatever comes, the
// picture stays on its canvas, a zoom never leaves an empty or reversed window, and the grey of a
// run ends inside a zone.
#include "run/profile/GraphZoom.h"
#include "run/profile/ProfilePicture.h"
#include "support/ProfileChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// Reads values off the front of the input; zeros once it runs out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}

    template <typename Value> Value take() {
        Value value{};
        const std::size_t count = std::min(sizeof value, m_size - m_at);
        std::memcpy(&value, m_data + m_at, count);
        m_at += count;
        return value;
    }
    std::size_t left() const { return m_size - m_at; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

krn::GraphView window(Bytes& bytes, const krn::ProgParam& layer, const krn::ZoneDeltas& delta,
                      bool telemetryView, bool raw) {
    krn::GraphView view;
    view.telemetryView = telemetryView;
    if (!raw) {
        krn::TotalScale(view, layer, delta);
        return view;
    }
    view.tMin = bytes.take<std::int32_t>();
    view.tMax = bytes.take<std::int32_t>();
    view.timeFrom = bytes.take<std::int32_t>();
    view.timeTo = bytes.take<std::int32_t>();
    view.fullTMin = bytes.take<std::int32_t>();
    view.fullTimeTo = bytes.take<std::int32_t>();
    return view;
}

void zoomAround(Bytes& bytes, krn::GraphView& view, krn::CanvasSize canvas, int margin) {
    const unsigned clicks = bytes.take<std::uint8_t>() % 8;
    for (unsigned i = 0; i < clicks; ++i) {
        const bool in = bytes.take<std::uint8_t>() % 2 == 0;
        const krn::Point click{bytes.take<std::int16_t>(), bytes.take<std::int16_t>()};
        const krn::GraphView before = view;
        krn::zoom(view, krn::plotFrame(canvas, margin, view),
                  in ? krn::ZoomDirection::In : krn::ZoomDirection::Out, click);
        // An axis that changed holds a window that is neither empty nor reversed.
        if (view.tMin != before.tMin || view.tMax != before.tMax)
            require(view.tMin < view.tMax && view.tMin >= view.fullTMin && view.tMax <= 1200,
                    "the temperature window of a zoom");
        if (view.timeFrom != before.timeFrom || view.timeTo != before.timeTo)
            require(view.timeFrom + 2 <= view.timeTo && view.timeFrom >= 0 &&
                        view.timeTo <= view.fullTimeTo,
                    "the time window of a zoom");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    krn::ProgParam layer;
    for (std::uint16_t& value : layer.values)
        value = bytes.take<std::uint16_t>();
    layer.flags = bytes.take<std::uint8_t>();
    const auto switches = bytes.take<std::uint8_t>();
    krn::ZoneDeltas delta;
    for (std::int16_t& slot : delta)
        slot = bytes.take<std::int16_t>();
    const krn::CanvasSize canvas{bytes.take<std::uint16_t>() % 4096,
                                 bytes.take<std::uint16_t>() % 4096};
    const krn::ProfileCanvas where{canvas, (switches & 2) != 0 ? krn::MarginRule::Quick
                                                               : krn::MarginRule::Standard};
    const krn::FixedTextMetrics metrics;

    krn::GraphView view = window(bytes, layer, delta, (switches & 1) != 0, (switches & 4) != 0);
    zoomAround(bytes, view, canvas, krn::leftMargin(where.margin, metrics));

    krn::ProfileRun run;
    run.zoneDelta = delta;
    if ((switches & 8) != 0)
        run.progress = krn::RunProgress{bytes.take<std::uint8_t>(), bytes.take<std::uint16_t>(),
                                        bytes.take<std::uint16_t>()};
    std::optional<krn::Point> pointer;
    if ((switches & 16) != 0)
        pointer = krn::Point{bytes.take<std::int32_t>(), bytes.take<std::int32_t>()};
    std::vector<std::uint16_t> samples(std::min<std::size_t>(bytes.left() / 2, 65535));
    for (std::uint16_t& sample : samples)
        sample = bytes.take<std::uint16_t>();
    // Vacuum beside the first samples, as this console records it, or none, as a file has.
    std::vector<std::uint8_t> vacuum;
    if ((switches & 32) != 0) {
        for (std::size_t i = 0; i < samples.size() / 2; ++i)
            vacuum.push_back(static_cast<std::uint8_t>(samples[i]));
    }
    run.samples = samples;
    run.vacuum = vacuum;

    const krn::ProfilePicture picture = krn::drawProfile(layer, view, run, where, metrics, pointer);
    if (const auto breach = krn::test::offCanvas(picture))
        require(false, breach->c_str());
    if (picture.progress) {
        const krn::ProfileZone& zone = picture.zones.at(picture.progress->zoneIndex);
        require(zone.start <= picture.progress->time && picture.progress->time <= zone.end,
                "the grey ends inside its zone");
    }
    return 0;
}
