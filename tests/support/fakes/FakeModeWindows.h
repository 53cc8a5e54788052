#pragma once

#include "run/ModeReactionHooks.h"

namespace krn::test {

// The windows and the login as the mode reactions see them: the answers are the fields the test
// sets, and the calls are counted.
class FakeModeWindows final : public ModeReactionWindows {
public:
    bool userLoggedIn() const override { return loggedIn; }
    bool currentLayerIsPressing() const override { return pressingLayer; }
    void showConsoleForPanelProgram() override { ++consoleShown; }
    void cancelAutotestWindow() override { ++autotestCancelled; }
    void resetServiceHeatCaption() override { ++heatCaptionReset; }

    bool loggedIn = true;
    bool pressingLayer = false;
    int consoleShown = 0;
    int autotestCancelled = 0;
    int heatCaptionReset = 0;
};

} // namespace krn::test
