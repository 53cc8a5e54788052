#pragma once

#include "console/ConsoleModel.h"
#include "run/ModeReactionHooks.h"
#include "run/RunConsole.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace krn {

class ProgramModel;

// The console's side of the furnace's run and of the reactions to its modes: who is logged in,
// what the selected layer is, what the windows do, and the end-of-program report question as the
// logged-in user set it up ("EndProgWindow"). The windows fill in their hooks when they exist;
// a hook not filled in has nothing to do (no such window is open).
class ConsoleReactions final : public ModeReactionWindows, public FinishReport, public RunConsole {
public:
    struct WindowHooks {
        std::function<void()> showConsole;         // the welcome screen opens the console
        std::function<void()> cancelAutotest;      // the autotest window, if open
        std::function<void()> resetServiceHeatKey; // the service window's heat button
        std::function<bool()> mayLeaveLayer;       // the parameter fields hold nothing unstored
        std::function<std::optional<std::string>()> askCycleCount; // the entry dialog
        std::function<void(std::uint8_t)> focusParameter;          // the active console's field
        std::function<std::uint64_t()> pollTicks; // the poll ticks the pop-up hint counts
        std::function<void()> totalScale;         // the graphs
        std::function<void()> repaintGraphs;
        std::function<void(const RunSnapshot&)> saveTelemetry; // the telemetry file
        std::function<void()> printReport;                     // the console's Print
    };

    // `systemSound`: the console's own chime, played when the user chose it or when the user's
    // file cannot be played.
    ConsoleReactions(ConsoleModel& model, const ProgramModel& programs,
                     std::filesystem::path systemSound);

    WindowHooks& hooks() { return m_hooks; }

    bool userLoggedIn() const override;
    bool currentLayerIsPressing() const override;
    void showConsoleForPanelProgram() override;
    void cancelAutotestWindow() override;
    void resetServiceHeatCaption() override;

    const ProgParam& currentLayer() const override;
    RunNames currentNames() const override;
    bool mayLeaveLayer() override;
    std::optional<std::string> askCycleCount() override;
    void focusParameter(std::uint8_t index) override;
    void showPopupHint(std::uint8_t number) override;
    void programStarting() override;
    EndSound endSound() const override;
    void TotalScale() override { call(m_hooks.totalScale); }
    void repaintGraphs() override { call(m_hooks.repaintGraphs); }
    void SaveTelemetry(const RunSnapshot& run) override;

    bool askAtFinish() const override;
    // The operator's Yes prints the report as the console's Print does.
    void print() override { call(m_hooks.printReport); }

private:
    static void call(const std::function<void()>& hook) {
        if (hook)
            hook();
    }

    ConsoleModel& m_model;
    const ProgramModel& m_programs;
    std::filesystem::path m_systemSound;
    WindowHooks m_hooks;
};

} // namespace krn
