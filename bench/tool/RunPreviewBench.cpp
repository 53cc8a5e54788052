// `krn-tool run` on a dental firing of about 45 minutes: the whole command as a script calls it
// (file read, the console's run logic against the simulator in virtual time, the JSON printed).
// A preview is to take well under half a second.
#include "app/tool/Tool.h"
#include "programs/ProgramFile.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace krn {
namespace {

// Pre-drying at 450 °C for 4 min, drying at 500 °C, pre-heating at 650 °C, heating at 55 °C/min
// to 930 °C under vacuum from 450 °C, a 60 s firing hold, cooling, tempering and opening: about
// 45 minutes from Start to the finish.
ProgParam fortyFiveMinuteFiring() {
    ProgParam layer;
    layer.values = {450, 4,  40, 3,   500, 4, 100, 3, 650, 3,
                    930, 55, 60, 700, 2,   2, 650, 2, 450, 929};
    return layer;
}

class RunPreview : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        ProgramFileContent content;
        content.masses.push_back({"Дентин", {{"A2", fortyFiveMinuteFiring()}}});
        m_written = writeProgramFile(m_file, content) == FileWriteStatus::Ok;
    }
    void TearDown(const benchmark::State&) override { std::filesystem::remove(m_file); }

protected:
    const std::filesystem::path m_file =
        std::filesystem::temp_directory_path() / "krn_tool_bench_firing.krn";
    bool m_written = false;
};

// The virtual seconds the JSON reports from Start to the end.
std::string secondsOf(const std::string& json) {
    const std::string key = "\"seconds\": ";
    const std::size_t at = json.find(key);
    return at == std::string::npos
               ? "?"
               : json.substr(at + key.size(), json.find(',', at) - at - key.size());
}

BENCHMARK_F(RunPreview, fortyFiveMinuteFiringAsJson)(benchmark::State& state) {
    if (!m_written) {
        state.SkipWithError("the program file could not be written");
        return;
    }
    const std::vector<std::string> args{"run", m_file.string(), "--row", "0", "--json"};
    std::string json;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = tool::runTool(args, out, err);
        if (status != tool::kExitOk) {
            state.SkipWithError("the firing did not finish");
            break;
        }
        json = out.str();
        benchmark::DoNotOptimize(json);
    }
    state.SetLabel(secondsOf(json) + " s of virtual time");
}

} // namespace
} // namespace krn

BENCHMARK_MAIN();
