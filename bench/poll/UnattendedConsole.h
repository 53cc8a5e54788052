#pragma once

#include "core/OperatorDialogs.h"
#include "core/PowerGuard.h"
#include "core/SoundPlayer.h"
#include "link/supervision/PortDialog.h"
#include "run/ModeReactionHooks.h"

namespace krn::bench {

// The console's windows and services as a benchmark needs them: nobody at the screen, so every
// box takes its default answer, nothing sounds and the port dialog is never used.
class UnattendedConsole final : public OperatorDialogs,
                                public SoundPlayer,
                                public PortDialog,
                                public PowerGuard,
                                public ModeReactionWindows,
                                public FinishReport {
public:
    DialogAnswer show(const DialogMessage& message) override { return message.defaultAnswer; }

    void playClick() override {}
    void playFile(const std::filesystem::path&, bool) override {}
    void stop() override {}
    bool isPlaying() const override { return false; }

    PortChoice exec() override { return {PortDialogResult::Cancel, {}}; }
    bool isShowing() const override { return false; }
    void closeWithAbort() override {}
    bool automaticSearch() const override { return true; }
    void showBusy(bool) override {}

    void keepAwake() override {}
    void release() override {}

    bool userLoggedIn() const override { return false; }
    bool currentLayerIsPressing() const override { return false; }
    void showConsoleForPanelProgram() override {}
    void cancelAutotestWindow() override {}
    void resetServiceHeatCaption() override {}

    bool askAtFinish() const override { return false; }
    void print() override {}
};

} // namespace krn::bench
