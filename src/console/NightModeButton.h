#pragma once

#include "console/ConsoleModel.h"
#include "core/OperatorDialogs.h"
#include "core/SystemPower.h"
#include "run/FurnaceActions.h"
#include "run/FurnaceView.h"

#include <chrono>
#include <optional>

namespace krn {

// The welcome window's night-mode button (`Label3Click`): sends the furnace to night mode, or
// out of it when it is seen there, and on the operator's word switches the computer off, but
// only once the furnace has its commands and the console has gone through its shutdown.
class NightModeButton {
public:
    // How long the computer waits for the commands to go out; a link that is gone cannot send
    // them.
    static constexpr std::chrono::seconds kCommandWait{5};

    NightModeButton(ConsoleModel& model, FurnaceActions& actions, const FurnaceView& furnace,
                    OperatorDialogs& dialogs, SystemPower& power);

    // The questions; true when the computer is to go off, which the window then drives by
    // calling waitForCommands() until it answers true.
    bool press();
    // True once the wait is over: the commands went out or the time ran out, the console's
    // shutdown ran and the computer was asked to switch off (a refusal is shown).
    bool waitForCommands();
    bool waiting() const { return m_waitStart.has_value(); }

private:
    ConsoleModel& m_model;
    FurnaceActions& m_actions;
    const FurnaceView& m_furnace;
    OperatorDialogs& m_dialogs;
    SystemPower& m_power;
    std::optional<std::chrono::steady_clock::time_point> m_waitStart;
};

// The power-off of a console that trains on the simulator: a log line, and the computer stays on.
class LoggedSystemPower final : public SystemPower {
public:
    explicit LoggedSystemPower(ConsoleModel& model)
        : m_model(model) {}

    Answer powerOff() override;

private:
    ConsoleModel& m_model;
};

} // namespace krn
