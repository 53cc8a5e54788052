#pragma once

#include "console/ConsoleModel.h"
#include "run/ModeReactionHooks.h"

#include <functional>

namespace krn {

class ProgramModel;

// The console's side of the reactions to the furnace's modes: who is logged in, what the
// selected layer is, what the windows do, and the end-of-program report question as the
// logged-in user set it up ("EndProgWindow"). The windows fill in their hooks when they exist;
// a hook not filled in has nothing to do (no such window is open).
class ConsoleReactions final : public ModeReactionWindows, public FinishReport {
public:
    struct WindowHooks {
        std::function<void()> showConsole;         // the welcome screen opens the console
        std::function<void()> cancelAutotest;      // the autotest window, if open
        std::function<void()> resetServiceHeatKey; // the service window's heat button
    };

    ConsoleReactions(ConsoleModel& model, const ProgramModel& programs);

    WindowHooks& hooks() { return m_hooks; }

    bool userLoggedIn() const override;
    bool currentLayerIsPressing() const override;
    void showConsoleForPanelProgram() override;
    void cancelAutotestWindow() override;
    void resetServiceHeatCaption() override;

    bool askAtFinish() const override;
    // Printing reports is not part of this console yet: the operator's Yes is logged as such.
    void print() override;

private:
    static void call(const std::function<void()>& hook) {
        if (hook)
            hook();
    }

    ConsoleModel& m_model;
    const ProgramModel& m_programs;
    WindowHooks m_hooks;
};

} // namespace krn
