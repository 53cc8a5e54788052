/*
 * Plays a preview run against a rig and collects what it left. A Course starts the console and
 * waits up to a minute of virtual time for the furnace to be identified. It then waits three
 * seconds more and presses Start. From there it advances virtual time only to the next due action
 * or the limit, and carries out simulator commands or Stop as they come due. previewRun copies the
 * runs, log, dialogs, hints, sent frames, actions and telemetry files into one outcome.
 */
#include "app/tool/preview/RunPreview.h"

#include "sim/SimControl.h"

#include <algorithm>

namespace krn::preview {

namespace {

using TimePoint = std::chrono::steady_clock::time_point;

// The console's search finds the simulator well within this; Start is pressed even when not.
constexpr std::chrono::seconds kIdentifyWithin{60};
// Virtual seconds that pass after identification, or after the minute's end, before Start is
// pressed.
constexpr std::chrono::seconds kStartDelay{3};

PreviewEnd previewEndOf(RunEnd how) {
    switch (how) {
    case RunEnd::Finished:
        return PreviewEnd::Finished;
    case RunEnd::Aborted:
        return PreviewEnd::Aborted;
    case RunEnd::Error:
        return PreviewEnd::Error;
    case RunEnd::Unseen:
        return PreviewEnd::Unseen;
    }
    // Reached only for a value outside the four named ones.
    return PreviewEnd::Unseen;
}

// The preview's course on a rig: start-up, Start, the actions as they come due, the end.
class Course {
public:
    // Every action starts pending, with no due time and not done.
    Course(PreviewRig& rig, const std::vector<PreviewAction>& actions)
        : m_rig(rig)
        , m_control(rig.simulator()) {
        for (const PreviewAction& action : actions)
            m_pending.push_back({action, std::nullopt, false});
    }

    PreviewEnd run(std::chrono::seconds limit) {
        m_rig.startUp();
        // Stops as soon as the furnace reports itself identified, or a minute on; the course goes
        // on either way.
        m_rig.time().runUntil(now() + kIdentifyWithin,
                              [this] { return m_rig.furnace().status().identified; });
        m_rig.time().runFor(kStartDelay);
        m_startedAt = now();
        // Actions tied to no zone are timed from Start: with Start at t, an action 30 s after
        // comes due at t + 30 s.
        for (Pending& pending : m_pending)
            if (!pending.action.zone)
                pending.due = m_startedAt + pending.action.after;
        m_rig.pressStart();
        // A run that never opened, or a zone shown at once, is seen before the loop begins.
        observe();
        const TimePoint limitAt = m_startedAt + limit;
        for (;;) {
            // No open run ends the course. With no run recorded the console refused to start;
            // otherwise the last run's end is the preview's end.
            if (!m_rig.ledger().running())
                return m_rig.ledger().runs().empty()
                           ? PreviewEnd::Refused
                           : previewEndOf(m_rig.ledger().runs().back().how);
            if (now() >= limitAt)
                return PreviewEnd::Limit;
            // Time does not advance after actions were carried out. So every action due at the
            // same instant, and any timed at once with no delay, runs first.
            if (carryOutDueActions())
                continue;
            // Time advances only to the earlier of the limit and the next due action. It stops
            // early when observe sees an action timed or the run closed. With a 600 s limit and
            // one action due 30 s after Start, it runs 30 s.
            m_rig.time().runUntil(std::min(limitAt, nextDue(limitAt)),
                                  [this] { return observe(); });
        }
    }

    TimePoint startedAt() const { return m_startedAt; }
    const std::vector<ActionRecord>& carriedOut() const { return m_carriedOut; }

private:
    struct Pending {
        PreviewAction action;
        std::optional<TimePoint> due; // unknown until its zone is shown
        bool done;
    };

    TimePoint now() const { return m_rig.clock().steadyNow(); }

    // After every event: the ledger follows the run, and an action waiting for a zone comes due
    // from the moment the zone is first shown. True when the course must look again.
    bool observe() {
        m_rig.ledger().follow();
        bool timed = false;
        for (Pending& pending : m_pending) {
            // An action is timed once, from the first event that shows its zone; the zone shown
            // again later does not re-time it.
            if (pending.due || pending.action.zone != m_rig.furnace().run().shownZone)
                continue;
            pending.due = now() + pending.action.after;
            timed = true;
        }
        // True halts runUntil so the loop can carry out the newly timed actions or see the run's
        // end.
        return timed || !m_rig.ledger().running();
    }

    bool carryOutDueActions() {
        bool any = false;
        for (Pending& pending : m_pending) {
            if (pending.done || !pending.due || *pending.due > now())
                continue;
            pending.done = true;
            // Each action is done once and recorded with its time, command and reply. observe runs
            // at once so the ledger sees a run the action ended.
            m_carriedOut.push_back({now(), pending.action.command, carryOut(pending.action)});
            observe();
            any = true;
        }
        return any;
    }

    std::string carryOut(const PreviewAction& action) {
        // Only kConsoleStop presses the console's Stop button. Any other command goes to the
        // simulator's control, and its reply is recorded.
        if (action.command != kConsoleStop)
            return m_control.execute(action.command);
        m_rig.furnace().sbStopPrgClick();
        return "Stop pressed";
    }

    TimePoint nextDue(TimePoint otherwise) const {
        TimePoint next = otherwise;
        for (const Pending& pending : m_pending)
            if (!pending.done && pending.due)
                next = std::min(next, *pending.due);
        return next;
    }

    PreviewRig& m_rig;
    sim::SimControl m_control;
    std::vector<Pending> m_pending;
    std::vector<ActionRecord> m_carriedOut;
    TimePoint m_startedAt{};
};

} // namespace

PreviewOutcome previewRun(const PreviewSetup& setup, const std::vector<PreviewAction>& actions,
                          std::chrono::seconds limit) {
    // The rig lives only for this call, so everything the outcome needs is copied out before it
    // ends.
    PreviewRig rig(setup);
    Course course(rig, actions);
    PreviewOutcome outcome;
    outcome.end = course.run(limit);
    outcome.startedAt = course.startedAt();
    outcome.endedAt = rig.clock().steadyNow();
    outcome.runs = rig.ledger().runs();
    // The log lines are copied in the reverse of the order lines() holds them.
    outcome.log.assign(rig.log().lines().rbegin(), rig.log().lines().rend());
    outcome.dialogs = rig.dialogs().shown();
    outcome.hints = rig.console().hints();
    outcome.sent = rig.sent().list();
    outcome.actions = course.carriedOut();
    outcome.telemetryFiles = rig.telemetryFiles();
    return outcome;
}

} // namespace krn::preview
