/*
 * Turns plot coordinates into whole pixels and cuts straight lines to a clip rectangle;
 * clipPolyline clips each consecutive pair of points with clipSegment and joins the pieces that
 * meet end to start into runs.
 */
#include "run/profile/Pixels.h"

#include <algorithm>
#include <cmath>

namespace krn {

namespace {

// Far beyond any canvas, and well inside an int.
constexpr double kFarOff = 1 << 24;

} // namespace

int pixel(double coordinate) {
    // NaN passes through clamp unchanged, and converting it to int is undefined, so it goes to 0
    // first.
    if (std::isnan(coordinate))
        return 0;
    return static_cast<int>(std::clamp(coordinate, -kFarOff, kFarOff));
}

Point pixel(PointF point) {
    return {pixel(point.x), pixel(point.y)};
}

std::optional<std::pair<PointF, PointF>> clipSegment(PointF a, PointF b, const RectF& clip) {
    // Liang-Barsky: the segment is a + u (b - a) for u in [0, 1]; each edge narrows u.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double enter = 0;
    double leave = 1;
    // Per edge, towards below 0 means the line crosses that edge going inwards, so its u raises
    // enter; otherwise its u lowers leave. E.g. (-10, 5) to (10, 5) in a 0..10 square: the left
    // edge gives enter 0.5 and the right edge leave 1, so the piece runs from (0, 5) to b.
    const double towards[4] = {-dx, dx, -dy, dy};
    const double room[4] = {a.x - clip.left, clip.right - a.x, a.y - clip.top, clip.bottom - a.y};
    for (int edge = 0; edge < 4; ++edge) {
        // The segment is parallel to this edge, so it is either wholly outside it or never cut by
        // it.
        if (towards[edge] == 0) {
            if (room[edge] < 0)
                return std::nullopt;
            continue;
        }
        const double u = room[edge] / towards[edge];
        if (towards[edge] < 0)
            enter = std::max(enter, u);
        else
            leave = std::min(leave, u);
        if (enter > leave)
            return std::nullopt;
    }
    // Held on the clip's edges, where rounding would leave a cut point a hair outside.
    const auto inside = [&clip](double x, double y) {
        return PointF{std::clamp(x, clip.left, clip.right), std::clamp(y, clip.top, clip.bottom)};
    };
    const PointF from = enter > 0 ? inside(a.x + enter * dx, a.y + enter * dy) : a;
    const PointF to = leave < 1 ? inside(a.x + leave * dx, a.y + leave * dy) : b;
    return std::pair{from, to};
}

std::vector<std::vector<PointF>> clipPolyline(std::span<const PointF> points, const RectF& clip) {
    std::vector<std::vector<PointF>> runs;
    std::vector<PointF> run;
    auto finish = [&] {
        if (run.size() > 1)
            runs.push_back(std::move(run));
        run.clear();
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto part = clipSegment(points[i - 1], points[i], clip);
        if (!part) {
            finish();
            continue;
        }
        // A piece that does not start at the run's last point begins a new run, and a piece cut
        // short of points[i] has left the clip, so its run ends there.
        if (run.empty() || run.back() != part->first) {
            finish();
            run.push_back(part->first);
        }
        run.push_back(part->second);
        if (part->second != points[i])
            finish();
    }
    finish();
    return runs;
}

} // namespace krn
