// The console's half of a repaint of the graph: the heaviest picture's display list painted with
// QPainter on an image of the canvas's size in the interface font (offscreen), and the whole
// repaint, list and paint, as the read-out moves one pixel at a time. Each reports the mean of
// its repaints and, as "worst_ms", the slowest one.
#include "HeaviestPicture.h"
#include "ui/graph/DisplayListPainter.h"
#include "ui/graph/QtTextMetrics.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace krn {
namespace {

template <typename Repaint> void timed(benchmark::State& state, Repaint repaint) {
    double worst = 0;
    int step = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        repaint(step++);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        worst = std::max(worst, took.count());
    }
    state.counters["worst_ms"] = worst * 1000;
}

class Canvas {
public:
    Canvas()
        : m_image(bench::kCanvas.width, bench::kCanvas.height, QImage::Format_RGB32)
        , m_font(graphFont())
        , m_metrics(m_font) {}

    void paint(const DisplayList& display) {
        QPainter painter(&m_image);
        painter.fillRect(m_image.rect(), Qt::lightGray);
        painter.setFont(m_font);
        paintDisplayList(painter, display);
        benchmark::DoNotOptimize(m_image.constBits());
    }
    const TextMetrics& metrics() const { return m_metrics; }

private:
    QImage m_image;
    QFont m_font;
    QtTextMetrics m_metrics;
};

struct Picture {
    bench::Recording recorded = bench::recording();
    GraphView view;
    std::optional<ProfileRun> run = bench::heaviestRun(recorded, view);
};

void paintOnly(benchmark::State& state) {
    Canvas canvas;
    const Picture picture;
    const ProfilePicture drawn =
        drawProfile(bench::firing(), picture.view, *picture.run,
                    {bench::kCanvas, MarginRule::Standard}, canvas.metrics());
    timed(state, [&](int) { canvas.paint(drawn.display); });
}
BENCHMARK(paintOnly)->UseManualTime()->Unit(benchmark::kMillisecond);

void readOutMoveRepaint(benchmark::State& state) {
    Canvas canvas;
    const Picture picture;
    timed(state, [&](int step) {
        const ProfilePicture drawn = drawProfile(bench::firing(), picture.view, *picture.run,
                                                 {bench::kCanvas, MarginRule::Standard},
                                                 canvas.metrics(), Point{60 + step % 900, 200});
        canvas.paint(drawn.display);
    });
}
BENCHMARK(readOutMoveRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace krn

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
