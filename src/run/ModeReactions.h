#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "core/SoundPlayer.h"
#include "link/supervision/ModeWatcher.h"
#include "link/wire/FurnaceLink.h"
#include "link/wire/RequestNotifier.h"
#include "run/ModeReactionHooks.h"
#include "run/RunControl.h"
#include "run/RunState.h"
#include "run/SecondCycle.h"
#include "service/ServiceOperation.h"

#include <filesystem>
#include <string>

namespace krn {

// What the reactions to the furnace's mode work with; all owned by the furnace's model.
struct ModeReactionParts {
    FurnaceLink& link;
    RunState& run;
    RunControl& runControl;
    SecondCycle& cycle; // a last zone the console did not see
    ServiceOperation& operation;
    OperatorDialogs& dialogs;
    SoundPlayer& sound;
    MessageLog& log;
    const MessageCatalogue& catalogue;
    ModeReactionWindows& windows;
    FinishReport& report;
    std::filesystem::path nightSound; // the system's "tada" sound, looped after night mode
    // Sends what a reaction raised at once: the chamber opening while a box is open, the stop
    // after it.
    RequestNotifier* notifier = nullptr;
};

// The console's reaction to each entry of the furnace into a mode: error, finish, night,
// stand-by (and its end) and a program started on the furnace's own panel.
// The followed operation records what was handled, and it is set before any box is shown: the
// boxes are modal and poll ticks go on arriving while one is open.
class ModeReactions final : public ModeWatcher {
public:
    explicit ModeReactions(const ModeReactionParts& parts);

    void reactToMode() override;

private:
    void errorMode();
    void finishMode();
    void nightMode();
    void standbyEntered();
    void standbyLeft();
    void adoptPanelProgram();
    // Whether it ended the run.
    bool followRun(FurnaceMode mode);
    void programEnded();
    void sendRaised();
    std::string text(const TextPair& pair) const { return m_parts.catalogue.str(pair); }
    std::string statusText() const;
    std::string diagnosticLine() const;

    ModeReactionParts m_parts;
    // The furnace's present stay in the finish mode was reacted to: its end ran the run's abort,
    // which reads the mode as support until the furnace's next reply says finish again.
    bool m_finishHandled = false;
};

} // namespace krn
