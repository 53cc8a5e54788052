#pragma once

namespace krn {

// What the reactions to the furnace's mode need of the windows and the login.
class ModeReactionWindows {
public:
    virtual ~ModeReactionWindows() = default;
    virtual bool userLoggedIn() const = 0;
    // The selected layer is a pressing layer.
    virtual bool currentLayerIsPressing() const = 0;
    // A program started on the furnace's panel is followed: the welcome screen opens the
    // console and the quick console refreshes its selected layer.
    virtual void showConsoleForPanelProgram() = 0;
    // Closes the autotest window with its cancel result, if it is open.
    virtual void cancelAutotestWindow() = 0;
    // The service window's heat button says "Нагрев [F9]" again (a temperature adjustment ended).
    virtual void resetServiceHeatCaption() = 0;
};

// The firing or pressing report offered when the furnace finishes a program.
class FinishReport {
public:
    virtual ~FinishReport() = default;
    // The user's setting: ask whether to print the report at the end of a program.
    virtual bool askAtFinish() const = 0;
    virtual void print() = 0;
};

} // namespace krn
