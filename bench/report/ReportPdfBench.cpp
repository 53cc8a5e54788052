// `krn-tool report --pdf` on the longest telemetry file a run can leave: 65 500 samples (the
// sample counter's reach) under a firing that lingered. The whole command as a script calls it:
// file read, the report lines, the graph with its full curve, the A4 page written. The goal is
// under half a second.
#include "app/ToolReport.h"
#include "app/tool/Tool.h"
#include "programs/ProgramFile.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace krn {
namespace {

constexpr std::size_t kSamples = 65500;

ProgParam firing() {
    ProgParam layer;
    layer.values = {450, 2,  40, 2,   500, 2, 100, 2, 650, 1,
                    930, 55, 60, 650, 0,   0, 650, 1, 450, 929};
    return layer;
}

// A curve that wanders around its plan through the zones, as a long run records it.
std::vector<std::uint16_t> longCurve() {
    std::vector<std::uint16_t> samples;
    samples.reserve(kSamples);
    for (std::size_t i = 0; i < kSamples; ++i) {
        const double t = static_cast<double>(i);
        const auto zone = static_cast<std::uint16_t>(3 + i * 16 / kSamples);
        const auto temperature =
            static_cast<std::uint16_t>(700 + 250 * std::sin(t / 900) + 3 * std::sin(t * 1.7));
        samples.push_back(static_cast<std::uint16_t>((zone << 11) | temperature));
    }
    return samples;
}

class ReportPdf : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        ProgramFileContent content;
        content.masses.push_back({"Дентин", {{"A2", firing()}}});
        content.delta = ProgramFileContent::ZoneDelta{600, 5, 30000, 3, 30, 12, 0, 600, 20000};
        content.telemetry = longCurve();
        m_written = writeProgramFile(m_file, content) == FileWriteStatus::Ok;
    }
    void TearDown(const benchmark::State&) override {
        std::filesystem::remove(m_file);
        std::filesystem::remove(m_pdf);
    }

protected:
    const std::filesystem::path m_file =
        std::filesystem::temp_directory_path() / "23_1234567_202612130900_Operator.tmt";
    const std::filesystem::path m_pdf =
        std::filesystem::temp_directory_path() / "krn_report_bench.pdf";
    bool m_written = false;
};

BENCHMARK_DEFINE_F(ReportPdf, longestTelemetryFileToA4)(benchmark::State& state) {
    if (!m_written) {
        state.SkipWithError("the telemetry file could not be written");
        return;
    }
    const std::vector<std::string> args{"report", m_file.string(), "--pdf", m_pdf.string()};
    const tool::ToolServices services{
        .users = {}, .writeReport = pdfReportWriter(), .openFurnace = {}};
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (tool::runTool(args, out, err, services) != tool::kExitOk) {
            state.SkipWithError(("report failed: " + err.str()).c_str());
            return;
        }
    }
    state.counters["pdfBytes"] = static_cast<double>(std::filesystem::file_size(m_pdf));
}

BENCHMARK_REGISTER_F(ReportPdf, longestTelemetryFileToA4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace krn

BENCHMARK_MAIN();
