#pragma once

#include "console/ConsoleModel.h"
#include "run/FurnaceActions.h"
#include "run/FurnaceView.h"

#include <cstdint>
#include <functional>

namespace krn {

// The pop-up hints the quick console's own buttons give.
namespace quickhint {
inline constexpr std::uint8_t kChamberOpened = 0;
inline constexpr std::uint8_t kChamberClosed = 1;
inline constexpr std::uint8_t kSelectLayer = 2;
inline constexpr std::uint8_t kHeaterOn = 3;
inline constexpr std::uint8_t kHeaterOff = 4;
inline constexpr std::uint8_t kCloseChamber = 5;
inline constexpr std::uint8_t kPumpOn = 6;
inline constexpr std::uint8_t kPumpOff = 7;
inline constexpr std::uint8_t kProgramStarted = 8;
inline constexpr std::uint8_t kChamberOpening = 9;
inline constexpr std::uint8_t kChamberClosing = 10;
inline constexpr std::uint8_t kProgramPaused = 12;
inline constexpr std::uint8_t kChoosePort = 13;
inline constexpr std::uint8_t kTurnOnFurnace = 15;
inline constexpr std::uint8_t kVacuumInChamber = 17;
} // namespace quickhint

// The quick console's decisions, apart from its window: which pop-up hint a button gives, which
// request it raises on the furnace, and whether a tab may open. It acts through the same furnace
// actions as the standard console's buttons and keeps no furnace or library state of its own.
class QuickConsole {
public:
    // Stand-by after the end exists on model codes from this one on.
    static constexpr std::uint8_t kStandbyModel = 16;
    // The chamber is not opened above this vacuum.
    static constexpr std::uint8_t kOpenVacuumLimit = 2;

    // `pollTicks`: the poll cycle's completed ticks, which the pop-up hint counts.
    QuickConsole(ConsoleModel& model, FurnaceActions& actions, const FurnaceView& view,
                 std::function<std::uint64_t()> pollTicks);

    void startPause(); // `btStartPausePrg`, key A
    void stop();       // `btStopPrg`, key S
    void close();      // `btUp`, key E
    void open();       // `btDn`, key D
    void heater();     // `btHeat`, key H
    void pump();       // `btPump`, key V
    void standBy();    // `btnStandBy`, key R

    // The left tabs, and the parameters key, open only with a layer selected; else hint 2.
    bool mayChangeTab();
    // The mass box and the layer list take keys only while no program runs.
    bool listsTakeKeys() const { return !m_view.programRuns(); }

    // Whether the stand-by button and its lamp are shown: yes until the first start, then as
    // the furnace's model allows.
    bool standbyButtonShown() const { return m_standbyButtonShown; }

    void showHint(std::uint8_t number);
    void hideHint();

private:
    ConsoleModel& m_model;
    FurnaceActions& m_actions;
    const FurnaceView& m_view;
    std::function<std::uint64_t()> m_pollTicks;
    bool m_standbyButtonShown = true;
};

} // namespace krn
