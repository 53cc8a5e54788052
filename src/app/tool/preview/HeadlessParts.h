#pragma once

#include "core/PowerGuard.h"
#include "core/SoundPlayer.h"
#include "link/supervision/PortDialog.h"
#include "programs/EndProgramSettings.h"
#include "run/ModeReactionHooks.h"

namespace krn::preview {

// The parts of a console that a preview has no screen, speaker or printer for.

// Plays nothing.
class SilentSound final : public SoundPlayer {
public:
    void playClick() override {}
    void playFile(const std::filesystem::path&, bool) override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
};

// Has no screen to keep awake.
class NoPowerGuard final : public PowerGuard {
public:
    void keepAwake() override {}
    void release() override {}
};

// The port dialog, never opened by anyone: the search finds the simulator. Asked all the same,
// it is cancelled.
class CancelledPortDialog final : public PortDialog {
public:
    PortChoice exec() override { return {}; }
    bool isShowing() const override { return false; }
    void closeWithAbort() override {}
    bool automaticSearch() const override { return true; }
    void showBusy(bool) override {}
};

// A logged-in operator with the previewed layer selected and no service window open; the report
// question is asked at a finish, as a new user's setting has it, and a report is not printed.
class PreviewWindows final : public ModeReactionWindows, public FinishReport {
public:
    explicit PreviewWindows(bool pressingLayer)
        : m_pressingLayer(pressingLayer) {}

    // ModeReactionWindows
    bool userLoggedIn() const override { return true; }
    bool currentLayerIsPressing() const override { return m_pressingLayer; }
    void showConsoleForPanelProgram() override {}
    void cancelAutotestWindow() override {}
    void resetServiceHeatCaption() override {}

    // FinishReport
    bool askAtFinish() const override { return EndProgramSettings{}.window; }
    void print() override {}

private:
    bool m_pressingLayer;
};

} // namespace krn::preview
