/*
 * Runs the console's every second. It counts the zone's seconds and the upload countdown and
 * samples the curve while unpaused. While a run is flagged, it asks the furnace for its remaining
 * time and matches the furnace's zone against the zone table. A newly shown zone is logged,
 * restarts the zone clock and may start the recording, stop the upload or finish the run. The hook
 * calls that result are gathered in Calls and made only after the run state is settled.
 * completeUnseenEnd and linkRestored cover a finish the console missed and a link that comes back.
 */
#include "run/SecondCycle.h"

#include "core/texts/RunControlTexts.h"
#include "run/ZoneDelta.h"

namespace krn {

SecondCycle::SecondCycle(const SecondCycleParts& parts)
    : m_parts(parts) {}

void SecondCycle::Timer1secTimer() {
    const FurnaceStatus& status = m_parts.link.status();
    RunState& run = m_parts.run;
    // Paused seconds neither count toward the zone nor add samples.
    const bool paused = status.paused != 0;
    countDown(paused);
    if (run.recording && !paused)
        run.samples.append(status.zone, status.temperature, status.vacuum);

    Calls calls;
    const RunKind kind = runKind(run);
    // Only a running program marks the link as lost; linkRestored clears the mark.
    if (kind != RunKind::None && !m_parts.link.isOpen())
        run.linkLost = true;
    if (kind != RunKind::None) {
        m_parts.link.raise(Request::RemainingTime);
        followZone(kind, status.zone, calls);
        // Cleared before the next run is started, so that a tick during its boxes finds no run
        // to restart again.
        if (kind == RunKind::Firing && status.zone == kCyclicRestartZone && run.cyclesLeft != 0) {
            run.clear(FiringRun);
            calls.restart = true;
        }
    }
    callHooks(calls);
}

void SecondCycle::countDown(bool paused) {
    RunState& run = m_parts.run;
    if (!paused)
        ++run.zoneSeconds;
    if (run.uploadSecondsLeft != 0) {
        --run.uploadSecondsLeft;
        // The upload's own step counts down only while the upload countdown runs.
        if (run.uploadTickSeconds != 0)
            --run.uploadTickSeconds;
    }
}

void SecondCycle::followZone(RunKind kind, std::uint8_t zone, Calls& calls) {
    RunState& run = m_parts.run;
    const std::optional<ZoneRow> row = zoneRow(kind, zone);
    // Zones without a row change nothing, and once the last zone has shown, later ticks change
    // nothing either.
    if (!row || run.lastZoneShown)
        return;
    const ProgParam& layer = m_parts.currentLayer();
    // The text is rebuilt each second from the running layer, so it follows the layer's current
    // values.
    if (!row->text.empty())
        run.zoneText = zoneText(row->text, layer, m_parts.catalogue.languageIndex());
    // Only a change of the shown number counts as entering a zone. A row showing the same number
    // as before just updates the text, delta and table.
    if (row->shownAs != run.shownZone)
        enterZone(*row, calls);
    // The slot's delta is recomputed every second from the zone's counted seconds. at() checks the
    // slot against the nine entries.
    if (row->delta.slot >= 0)
        run.zoneDelta.at(static_cast<std::size_t>(row->delta.slot)) =
            zoneDelta(row->delta, run.zoneSeconds, layer);
    run.quickTable = nextQuickTable(row->quick, run.quickTable);
}

void SecondCycle::enterZone(const ZoneRow& row, Calls& calls) {
    RunState& run = m_parts.run;
    run.shownZone = row.shownAs;
    if (!row.text.empty()) {
        m_parts.log.add(" -" + run.zoneText);
        // A zone with text restarts the clock, from the furnace's own zone time when the link was
        // just restored.
        run.zoneSeconds = run.zoneSecondsFromFurnace ? m_parts.link.status().zoneTime : 2;
    }
    // The furnace's time serves only the first zone change after a restore, whether or not that
    // zone has text.
    run.zoneSecondsFromFurnace = false;
    if (row.startsRecording) {
        run.recording = true;
        run.recordedNames = m_parts.hooks.runNames();
        run.recordedLayer = m_parts.currentLayer();
    }
    if (row.stopsUpload)
        run.uploadSecondsLeft = 0;
    if (row.finishes)
        finishRun(calls);
    calls.totalScale = row.callsTotalScale;
}

void SecondCycle::finishRun(Calls& calls) {
    RunState& run = m_parts.run;
    run.lastZoneShown = true;
    run.recording = false;
    calls.saveTelemetry = true;
}

void SecondCycle::completeUnseenEnd() {
    RunState& run = m_parts.run;
    const RunKind kind = runKind(run);
    if (kind == RunKind::None || run.lastZoneShown)
        return;
    // The finish zone's row is taken directly. No zone line is logged, the zone seconds stay, and
    // the graph is not rescaled.
    const std::optional<ZoneRow> row = zoneRow(kind, finishZone(kind));
    run.zoneText = zoneText(row->text, m_parts.currentLayer(), m_parts.catalogue.languageIndex());
    run.shownZone = row->shownAs;
    run.uploadSecondsLeft = 0;
    Calls calls;
    finishRun(calls);
    callHooks(calls);
}

void SecondCycle::linkRestored() {
    RunState& run = m_parts.run;
    run.linkLost = false;
    const std::uint32_t serial = m_parts.link.status().serialNumber;
    // Example: a run started on serial 1001 ends here when 1002 answers. A 0 on either side counts
    // as the same furnace.
    if (run.furnaceSerial != 0 && serial != 0 && serial != run.furnaceSerial) {
        m_parts.runControl.AbortProgramm();
        // The furnace that answers now runs nothing of ours: it gets no stop.
        m_parts.link.withdraw(Request::Stop);
        m_parts.log.add(m_parts.catalogue.str(texts::runcontrol::kOtherFurnace));
        return;
    }
    // A furnace that left the program meanwhile is met by the reactions to its mode.
    if (m_parts.link.status().mode != FurnaceMode::Program)
        return;
    // The next zone change then takes the furnace's zone time instead of starting the clock
    // afresh.
    run.zoneSecondsFromFurnace = true;
    m_parts.log.add(m_parts.catalogue.str(texts::runcontrol::kLinkRestored));
}

void SecondCycle::callHooks(const Calls& calls) {
    SecondCycleHooks& hooks = m_parts.hooks;
    // The hooks run in Calls order: rescale, save, restart, then repaint. A restart refused by a
    // broken layer leaves no run flagged, so nothing repaints.
    if (calls.totalScale)
        hooks.TotalScale();
    if (calls.saveTelemetry)
        hooks.SaveTelemetry(snapshot());
    if (calls.restart)
        hooks.startNextCycle();
    if (programRuns(m_parts.run))
        hooks.repaintGraphs();
}

RunSnapshot SecondCycle::snapshot() const {
    // A copy taken when the save is called, so the next run's recording cannot change what is
    // saved.
    return {m_parts.hooks.runNames(), m_parts.currentLayer(), m_parts.run.zoneDelta,
            m_parts.run.samples.values()};
}

} // namespace krn
