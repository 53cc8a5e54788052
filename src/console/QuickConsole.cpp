/*
 * Turns the quick console's button presses into furnace requests and pop-up hints. Each handler
 * reads the status through the view, picks a hint and raises its request through the shared
 * furnace actions. Hints go through the model's PopupHint and are timed by the poll-tick count
 * given at construction. The only state kept here is whether the stand-by button is shown, which
 * is refreshed on every start or pause press.
 */
#include "console/QuickConsole.h"

#include "console/FurnaceViews.h"

#include <utility>

namespace krn {

namespace {

constexpr std::uint8_t kChamberClosedState = 3;
constexpr std::uint8_t kChamberOpenState = 4;

} // namespace

QuickConsole::QuickConsole(ConsoleModel& model, FurnaceActions& actions, const FurnaceView& view,
                           std::function<std::uint64_t()> pollTicks)
    : m_model(model)
    , m_actions(actions)
    , m_view(view)
    , m_pollTicks(std::move(pollTicks)) {}

void QuickConsole::showHint(std::uint8_t number) {
    m_model.popupHint.request(number, m_pollTicks());
}

// The panel goes at once, not only at the next tick: the window shows the hint between ticks.
void QuickConsole::hideHint() {
    const std::uint64_t ticks = m_pollTicks();
    // Putting the last tick one below the current count makes visible() false now. A hint
    // requested at tick 10 shows from 11 to 13; hiding it at 12 makes it end at 11. At tick 0
    // nothing can be visible, since a request starts at tick 1 or later.
    m_model.popupHint.withdraw(ticks == 0 ? 0 : ticks - 1);
}

// A refused start leaves the hint and the background as they were: only a start that set a run
// says so.
void QuickConsole::startPause() {
    const FurnaceStatus& status = m_view.status();
    // Updated before any check, so even a press that only ends in a hint follows the furnace's
    // model code.
    m_standbyButtonShown = status.modelCode >= kStandbyModel;
    if (!m_model.programs.layerSelected()) {
        showHint(quickhint::kSelectLayer);
        return;
    }
    if (m_view.programRuns()) {
        // Outside program mode a running program is left alone and no hint is given.
        if (status.mode != FurnaceMode::Program)
            return;
        const bool paused = status.paused != 0;
        m_actions.pauseProgram();
        // The hint uses the paused flag from before the toggle: a paused program resumes, so it
        // reports a start.
        showHint(paused ? quickhint::kProgramStarted : quickhint::kProgramPaused);
        return;
    }
    if (!m_view.linkOpen()) {
        showHint(quickhint::kChoosePort);
        return;
    }
    if (!m_view.furnaceAnswers()) {
        showHint(quickhint::kTurnOnFurnace);
        return;
    }
    m_actions.sbStartPrgClick();
    if (!m_view.programRuns())
        return;
    showHint(quickhint::kProgramStarted);
    m_model.windowColour = kNormalBackground;
}

void QuickConsole::stop() {
    m_actions.sbStopPrgClick();
}

void QuickConsole::close() {
    const FurnaceStatus& status = m_view.status();
    // The hint follows the chamber's state from before the request; while the chamber moves, any
    // hint is withdrawn instead.
    if (status.chamber() == kChamberClosedState)
        showHint(quickhint::kChamberClosed);
    else if (status.chamberMoving())
        hideHint();
    else
        showHint(quickhint::kChamberClosing);
    m_actions.sbChamberCloseClick();
}

void QuickConsole::open() {
    const FurnaceStatus& status = m_view.status();
    if (status.chamber() == kChamberOpenState)
        showHint(quickhint::kChamberOpened);
    else if (status.chamberMoving())
        hideHint();
    else
        showHint(quickhint::kChamberOpening);
    // With the pump on or the vacuum above the limit, this hint replaces the one just chosen and
    // the chamber is not opened.
    if (status.pumpOn() || status.vacuum > kOpenVacuumLimit) {
        showHint(quickhint::kVacuumInChamber);
        return;
    }
    m_actions.sbChamberOpenClick();
}

// The bit is read before the request: the link may send the command at once and invert it.
void QuickConsole::heater() {
    const bool switchesOff = m_view.heaterArgument();
    m_actions.sbTemperatureClick();
    showHint(switchesOff ? quickhint::kHeaterOff : quickhint::kHeaterOn);
}

void QuickConsole::pump() {
    const FurnaceStatus& status = m_view.status();
    if (status.chamber() != kChamberClosedState) {
        showHint(quickhint::kCloseChamber);
        return;
    }
    showHint(status.pumpOn() ? quickhint::kPumpOff : quickhint::kPumpOn);
    m_actions.sbPressureClick();
}

void QuickConsole::standBy() {
    if (m_view.programRuns())
        m_actions.standByAfterEnd();
}

bool QuickConsole::mayChangeTab() {
    if (m_model.programs.layerSelected())
        return true;
    showHint(quickhint::kSelectLayer);
    return false;
}

} // namespace krn
