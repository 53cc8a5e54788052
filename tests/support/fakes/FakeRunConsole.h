#pragma once

#include "run/RunConsole.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace krn::test {

// The consoles as a run sees them: the layer and names are the test's, the cycle count is
// answered from `cycleAnswer`, and every call is recorded. A test may act while a save lasts
// (`whileSaving`), as when the real save shows a modal box.
class FakeRunConsole final : public RunConsole {
public:
    const ProgParam& currentLayer() const override { return layer; }
    RunNames currentNames() const override { return names; }
    bool mayLeaveLayer() override { return leaveAllowed; }
    std::optional<std::string> askCycleCount() override {
        ++cycleQuestions;
        return cycleAnswer;
    }
    void focusParameter(std::uint8_t index) override { focused.push_back(index); }
    void showPopupHint(std::uint8_t number) override { hints.push_back(number); }
    void programStarting() override { ++starts; }
    EndSound endSound() const override { return sound; }
    void TotalScale() override { ++totalScales; }
    void repaintGraphs() override { ++repaints; }
    void SaveTelemetry(const RunSnapshot& run) override {
        saved.push_back(run);
        if (whileSaving)
            whileSaving();
    }

    ProgParam layer;
    RunNames names{"Mass", "Layer"};
    bool leaveAllowed = true;
    std::optional<std::string> cycleAnswer = "1";
    int cycleQuestions = 0;
    std::vector<std::uint8_t> focused;
    std::vector<std::uint8_t> hints;
    int starts = 0;
    EndSound sound{"chime.wav", EndSoundFallback::None};
    int totalScales = 0;
    int repaints = 0;
    std::vector<RunSnapshot> saved;
    std::function<void()> whileSaving;
};

} // namespace krn::test
