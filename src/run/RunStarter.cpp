/*
 * Turns the Start and Stop buttons into run requests. A start clears the zone deltas and picks
 * pressing or firing by the selected layer. It then checks the layer and, for a firing with the
 * cyclic box ticked, asks for a cycle count. beginRun raises the start request, sets the run flag
 * and lets RunControl lock the controls, and the start is logged with the layer's values. A broken
 * layer ends any run through RunControl and focuses the faulty parameter. Stop sends a plain stop
 * when nothing runs, and otherwise asks before RunControl aborts.
 */
#include "run/RunStarter.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/ProgramTexts.h"
#include "core/texts/RunControlTexts.h"
#include "core/texts/RunTexts.h"
#include "core/texts/SupervisionTexts.h"
#include "programs/LayerCheck.h"
#include "programs/ParamMessages.h"

#include <charconv>

namespace krn {

namespace tx = texts::runcontrol;

namespace {

// Models from 21 on with an odd code have no press.
bool hasNoPress(std::uint8_t modelCode) {
    // Example: code 23 has no press, while 22 and 19 do.
    return modelCode >= 21 && modelCode % 2 == 1;
}

// Firing: P0..P19; pressing: Q0..Q7.
constexpr std::size_t kFiringValues = 20;
constexpr std::size_t kPressingValues = 8;

} // namespace

RunStarter::RunStarter(const RunStarterParts& parts)
    : m_parts(parts) {}

// startNextCycle calls start directly, so only the operator's Start passes through this gate.
void RunStarter::sbStartPrgClick() {
    if (m_parts.console.mayLeaveLayer())
        start();
}

void RunStarter::start() {
    // The deltas clear even when the start is then refused, so the graph no longer shows the
    // previous run's offsets.
    m_parts.run.zoneDelta.fill(0);
    const ProgParam& layer = m_parts.console.currentLayer();
    if (layer.isPressing())
        startPressing(layer);
    else if (!m_parts.run.has(FiringRun))
        startFiring(layer);
}

void RunStarter::startPressing(const ProgParam& layer) {
    if (hasNoPress(m_parts.link.status().modelCode)) {
        m_parts.dialogs.show({text(texts::supervision::kError), text(tx::kPressOnly),
                              DialogIcon::Stop, DialogButtons::Ok, DialogAnswer::Ok});
        return;
    }
    if (m_parts.run.has(PressingRun))
        return;
    if (const auto broken = checkPressingLayer(layer)) {
        refuseBrokenLayer(layer, *broken);
        return;
    }
    beginRun(Request::PressingProgramAndStart, PressingRun);
    m_parts.log.add(startLine(text(texts::run::kPressing), layer, kPressingValues));
    const auto& q = layer.values;
    // Both minute-and-second pairs add up. Q3=15, Q4=30, Q5=5, Q6=0 give 900+30+300+0 = 1230 s,
    // which is above 1200, so the pump hint shows in the economy setting.
    const unsigned vacuumSeconds = q[3] * 60U + q[4] + q[5] * 60U + q[6];
    if (m_parts.link.status().economySetting == kPumpEconomySetting &&
        vacuumSeconds > kPumpEconomySeconds)
        m_parts.console.showPopupHint(tx::kHintPumpOff);
}

void RunStarter::startFiring(const ProgParam& layer) {
    if (const auto broken = checkFiringLayer(layer)) {
        refuseBrokenLayer(layer, *broken);
        return;
    }
    RunState& run = m_parts.run;
    // Only the first start of a cyclic series asks, because startNextCycle later finds CyclicRun
    // already set. A cancelled box leaves nothing started.
    if (run.cyclicTicked && !run.has(CyclicRun) && !askCycles())
        return;
    beginRun(Request::FiringProgramAndStart, FiringRun);
    m_parts.log.add(startLine(text(texts::run::kFiring), layer, kFiringValues) +
                    std::to_string(layer.flags));
    // The count is logged before it drops. Typing 3 logs 3, 2 and 1 over three runs, and at 0 the
    // one-second cycle restarts no more.
    if (run.has(CyclicRun)) {
        m_parts.log.add(text(tx::kCycles) + std::to_string(run.cyclesLeft));
        if (run.cyclesLeft != 0)
            --run.cyclesLeft;
    }
    if (m_parts.link.status().economySetting == kPumpEconomySetting && layer.flags != 0 &&
        layer.values[19] > kPumpEconomySeconds)
        m_parts.console.showPopupHint(tx::kHintPumpOff);
}

bool RunStarter::askCycles() {
    const std::optional<std::string> typed = m_parts.console.askCycleCount();
    if (!typed)
        return false;
    m_parts.run.cyclesLeft = cycleCount(*typed);
    m_parts.run.set(CyclicRun);
    return true;
}

std::uint8_t RunStarter::cycleCount(std::string_view typed) {
    unsigned count = 0;
    // The whole entry must parse. "12x" stops short of the end and " 5" fails at once, and both
    // give 1.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), count);
    if (error != std::errc() || end != typed.data() + typed.size() || count == 0 ||
        count > kMaxCycles)
        return 1;
    return static_cast<std::uint8_t>(count);
}

// A broken rule ends whatever runs, even when nothing did, so the furnace gets its stop.
void RunStarter::refuseBrokenLayer(const ProgParam& layer, std::uint8_t param) {
    // The message is built before the abort, and the stop request is announced at once, before the
    // modal dialog opens.
    const std::string failure =
        ParamMessages(m_parts.catalogue).checkFailure(layer.isPressing(), param);
    m_parts.runControl.AbortProgramm();
    m_parts.notifier.requestRaised();
    m_parts.console.focusParameter(param);
    m_parts.dialogs.show({text(texts::programs::kParameterErrorCaption), failure, DialogIcon::Stop,
                          DialogButtons::Ok, DialogAnswer::Ok});
}

// The start request is raised before the flag and the preparation and announced last, so it goes
// out only once the run state is complete.
void RunStarter::beginRun(Request startRequest, RunFlag kind) {
    RunState& run = m_parts.run;
    m_parts.console.programStarting();
    run.standbyShown = false;
    m_parts.link.raise(startRequest);
    m_parts.operation.set(ServiceOp::Program);
    run.set(kind);
    // What the furnace said before it got the start belongs to the run before.
    run.startAwaited = true;
    m_parts.runControl.PrepareStartProg();
    m_parts.notifier.requestRaised();
}

std::string RunStarter::startLine(std::string_view kind, const ProgParam& layer,
                                  std::size_t valueCount) const {
    const RunNames names = m_parts.console.currentNames();
    const std::string arrow = text(tx::kNameSeparator);
    // The line reads " mass, separator, layer, separator, kind", then each value followed by a
    // space. It therefore ends in a space, and firing appends its flags there.
    std::string line = " " + names.mass + arrow + names.layer + arrow + std::string(kind);
    for (std::size_t i = 0; i < valueCount; ++i)
        line += std::to_string(layer.values[i]) + " ";
    return line;
}

// A run of this console, or a program the furnace runs of its own.
bool RunStarter::runsOnEitherSide() const {
    return programRuns(m_parts.run) || m_parts.link.status().mode == FurnaceMode::Program;
}

void RunStarter::sbStopPrgClick() {
    // With nothing running, the stop goes out without a question, a log line or a hint.
    if (!runsOnEitherSide()) {
        m_parts.link.raise(Request::Stop);
        m_parts.notifier.requestRaised();
        return;
    }
    // The question defaults to No, and any answer but Yes leaves the run going.
    if (m_parts.dialogs.show({text(texts::link::kAttention), text(tx::kAbortQuestion),
                              DialogIcon::Question, DialogButtons::YesNo, DialogAnswer::No}) !=
        DialogAnswer::Yes)
        return;
    // The run may have ended while the question was open: there is nothing left to abort.
    if (!runsOnEitherSide())
        return;
    m_parts.runControl.AbortProgramm();
    m_parts.notifier.requestRaised();
    m_parts.log.add(text(texts::run::kAbortProgram));
    m_parts.console.showPopupHint(tx::kHintProgramAborted);
}

} // namespace krn
