#include "run/profile/CurveTrace.h"

#include <algorithm>
#include <cmath>

namespace krn {

namespace {

constexpr std::uint16_t kTemperatureBits = 0x7FF;
constexpr double kFullVacuum = 100;
constexpr int kPen = 1;

// One pixel column's samples: its first, lowest, highest and last point, in the order met.
class ColumnReducer {
public:
    explicit ColumnReducer(std::vector<PointF>& points)
        : m_points(points) {}

    void add(std::size_t index, PointF point) {
        const double column = std::floor(point.x);
        if (!m_open || column != m_column) {
            flush();
            m_open = true;
            m_column = column;
            m_first = m_low = m_high = m_last = point;
            m_lowAt = m_highAt = index;
            return;
        }
        if (point.y < m_low.y) {
            m_low = point;
            m_lowAt = index;
        }
        if (point.y > m_high.y) {
            m_high = point;
            m_highAt = index;
        }
        m_last = point;
    }

    void flush() {
        if (!m_open)
            return;
        put(m_first);
        put(m_lowAt < m_highAt ? m_low : m_high);
        put(m_lowAt < m_highAt ? m_high : m_low);
        put(m_last);
        m_open = false;
    }

private:
    void put(PointF point) {
        if (m_points.empty() || m_points.back() != point)
            m_points.push_back(point);
    }

    std::vector<PointF>& m_points;
    bool m_open = false;
    double m_column = 0;
    PointF m_first, m_low, m_high, m_last;
    std::size_t m_lowAt = 0;
    std::size_t m_highAt = 0;
};

// The samples whose x is on the canvas, with one more on either side, reduced and clipped.
template <typename YOf>
std::vector<Polyline> trace(std::size_t count, YOf yOf, const PlotFrame& frame, Colour colour) {
    if (count == 0 || frame.empty())
        return {};
    const double limit = static_cast<double>(count - 1);
    const double leftTime = frame.timeFrom - frame.leftMargin / frame.xScale;
    const double rightTime = frame.timeFrom + (frame.width - frame.leftMargin) / frame.xScale;
    const double first = std::clamp(std::floor(leftTime) - 1, 0.0, limit);
    const double last = std::clamp(std::ceil(rightTime) + 1, 0.0, limit);
    std::vector<PointF> points;
    ColumnReducer columns(points);
    for (auto i = static_cast<std::size_t>(first); i <= static_cast<std::size_t>(last); ++i)
        columns.add(i, {frame.x(static_cast<double>(i)), yOf(i)});
    columns.flush();
    std::vector<Polyline> lines;
    for (std::vector<PointF>& run : clipPolyline(points, frame.clip(kPen)))
        lines.push_back({std::move(run), colour, kPen});
    return lines;
}

} // namespace

std::vector<Polyline> temperatureTrace(std::span<const std::uint16_t> samples,
                                       const PlotFrame& frame, Colour colour) {
    return trace(
        samples.size(), [&](std::size_t i) { return frame.y(samples[i] & kTemperatureBits); },
        frame, colour);
}

double vacuumY(const PlotFrame& frame, double percent) {
    return frame.plotHeight - percent * (frame.plotHeight - PlotFrame::kBottomMargin) / kFullVacuum;
}

std::vector<Polyline> vacuumTrace(std::span<const std::uint8_t> vacuum, const PlotFrame& frame,
                                  Colour colour) {
    return trace(
        vacuum.size(),
        [&](std::size_t i) { return vacuumY(frame, std::min<double>(vacuum[i], kFullVacuum)); },
        frame, colour);
}

} // namespace krn
