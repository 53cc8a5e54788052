#pragma once

#include "app/tool/preview/RunLedger.h"
#include "run/RunConsole.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace krn::preview {

// The consoles as a previewed run sees them: the layer selected and its names, a cyclic count
// typed as told, and no graph to draw. The runs go to the ledger, the pop-up hints are kept.
class PreviewConsole final : public RunConsole {
public:
    PreviewConsole(const ProgParam& layer, RunNames names, std::optional<std::string> cycles)
        : m_layer(layer)
        , m_names(std::move(names))
        , m_cycles(std::move(cycles)) {}

    void setLedger(RunLedger& ledger) { m_ledger = &ledger; }
    // What else becomes of a run left to be saved (its telemetry file).
    void setOnSave(std::function<void(const RunSnapshot&)> onSave) { m_onSave = std::move(onSave); }
    const std::vector<std::uint8_t>& hints() const { return m_hints; }

    const ProgParam& currentLayer() const override { return m_layer; }
    RunNames currentNames() const override { return m_names; }
    bool mayLeaveLayer() override { return true; }
    std::optional<std::string> askCycleCount() override { return m_cycles; }
    void focusParameter(std::uint8_t) override {}
    void showPopupHint(std::uint8_t number) override { m_hints.push_back(number); }
    void programStarting() override {
        if (m_ledger)
            m_ledger->started();
    }
    EndSound endSound() const override { return {}; }
    void TotalScale() override {}
    void repaintGraphs() override {}
    void SaveTelemetry(const RunSnapshot& run) override {
        if (m_ledger)
            m_ledger->saved(run);
        if (m_onSave)
            m_onSave(run);
    }

private:
    ProgParam m_layer;
    RunNames m_names;
    std::optional<std::string> m_cycles;
    RunLedger* m_ledger = nullptr;
    std::function<void(const RunSnapshot&)> m_onSave;
    std::vector<std::uint8_t> m_hints;
};

} // namespace krn::preview
