#include "run/ModeReactions.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/RunControlTexts.h"
#include "core/texts/SupervisionTexts.h"
#include "link/wire/FurnaceTables.h"
#include "link/wire/StatusText.h"

namespace krn {

namespace tx = texts::supervision;

ModeReactions::ModeReactions(const ModeReactionParts& parts)
    : m_parts(parts) {}

void ModeReactions::reactToMode() {
    const FurnaceMode mode = m_parts.link.status().mode;
    const ServiceOperation& operation = m_parts.operation;
    // The end of stand-by comes first, so the grey goes even when the furnace left stand-by for
    // a mode that is handled at once.
    if (operation.is(ServiceOp::StandbyMode) && mode != FurnaceMode::Standby)
        standbyLeft();
    if (m_parts.link.status().lastMode != FurnaceMode::Finish)
        m_finishHandled = false;
    // Ending the run reset the mode until the furnace's next mode reply; the mode it ended in is
    // reacted to on that reply, or that reaction would be taken back on the very next tick.
    if (followRun(mode))
        return;
    switch (mode) {
    case FurnaceMode::Error:
        if (!operation.is(ServiceOp::ErrorMode))
            errorMode();
        break;
    case FurnaceMode::Finish:
        if (!operation.is(ServiceOp::FinishMode) && !m_finishHandled)
            finishMode();
        break;
    case FurnaceMode::Night:
        if (!operation.is(ServiceOp::NightMode))
            nightMode();
        break;
    case FurnaceMode::Standby:
        if (!operation.is(ServiceOp::StandbyMode))
            standbyEntered();
        break;
    case FurnaceMode::Program:
        // The temperature-correction run is a program of the service window's, not the panel's.
        if (m_parts.windows.userLoggedIn() && !m_parts.run.startedHere &&
            !operation.is(ServiceOp::Program) && !operation.is(ServiceOp::TemperatureAdjustment))
            adoptPanelProgram();
        break;
    default:
        break;
    }
}

// A run the furnace ended in a mode with no reaction of its own (support, stand-by, ...), after it
// was seen running it: the console's side ends too, or it would stay locked for good.
bool ModeReactions::followRun(FurnaceMode mode) {
    RunState& run = m_parts.run;
    if (!programRuns(run))
        return false;
    if (mode == FurnaceMode::Program) {
        run.programSeen = true;
        return false;
    }
    if (!run.programSeen || mode == FurnaceMode::Finish || mode == FurnaceMode::Error ||
        mode == FurnaceMode::Night)
        return false;
    programEnded();
    return true;
}

void ModeReactions::programEnded() {
    m_parts.cycle.completeUnseenEnd();
    m_parts.runControl.AbortProgramm();
    // The furnace ended the program itself; it needs no stop.
    m_parts.link.withdraw(Request::Stop);
    m_parts.log.add(text(texts::runcontrol::kFurnaceEnded));
}

void ModeReactions::errorMode() {
    m_parts.operation.set(ServiceOp::ErrorMode);
    const std::string error =
        errorText(m_parts.link.status().errorNumber, m_parts.catalogue.languageIndex());
    m_parts.log.add(" " + text(tx::kError) + " " + error);
    m_parts.log.add(diagnosticLine());
    m_parts.dialogs.show(
        {text(tx::kError), error, DialogIcon::Stop, DialogButtons::Ok, DialogAnswer::Ok});
    m_parts.windows.cancelAutotestWindow();
    m_parts.runControl.AbortProgramm();
    m_parts.link.withdraw(Request::Mode);
    m_parts.operation.set(ServiceOp::None);
    sendRaised();
}

void ModeReactions::finishMode() {
    if (m_parts.operation.is(ServiceOp::TemperatureAdjustment))
        m_parts.windows.resetServiceHeatCaption();
    m_parts.operation.set(ServiceOp::FinishMode);
    m_finishHandled = true;
    m_parts.cycle.completeUnseenEnd();
    m_parts.run.set(EndSoundPending);
    m_parts.link.status().zone = 0;
    m_parts.log.add(text(tx::kProgramFinished));
    // The run ends before the question: the furnace may go on to stand-by while the question
    // waits for the operator, which is neither a second end nor to be undone when he answers.
    m_parts.runControl.AbortProgramm();
    // The furnace ended the program itself; it needs no stop.
    m_parts.link.withdraw(Request::Stop);
    // The end sound of the one-second cycle gets its chance only while this question is open.
    if (m_parts.report.askAtFinish() &&
        m_parts.dialogs.show({text(texts::link::kAttention), text(tx::kPrintReportQuestion),
                              DialogIcon::Question, DialogButtons::YesNo, DialogAnswer::Yes}) ==
            DialogAnswer::Yes)
        m_parts.report.print();
    m_parts.run.clear(EndSoundPending);
    m_parts.sound.stop();
    // The end sound is over: the one-second cycle must not stop a later sound at its minute.
    m_parts.run.endSoundPlaying = false;
}

void ModeReactions::nightMode() {
    m_parts.operation.set(ServiceOp::NightMode);
    m_parts.run.clear(EndSoundPending);
    m_parts.log.add(text(tx::kNightMode));
    m_parts.dialogs.show({text(tx::kNightMode), text(tx::kNightModeNotice), DialogIcon::Information,
                          DialogButtons::Ok, DialogAnswer::Ok});
    m_parts.log.add(text(tx::kNightMode) + text(tx::kAborted));
    m_parts.link.raise(Request::OpenChamber);
    sendRaised();
    m_parts.sound.playFile(m_parts.nightSound, true);
    m_parts.log.add(text(tx::kTakeOffWork));
    m_parts.dialogs.show({text(tx::kNightMode), text(tx::kTakeOffWork), DialogIcon::Information,
                          DialogButtons::Ok, DialogAnswer::Ok});
    m_parts.sound.stop();
    m_parts.runControl.AbortProgramm();
    m_parts.link.withdraw(Request::Mode);
    sendRaised();
}

void ModeReactions::standbyEntered() {
    m_parts.operation.set(ServiceOp::StandbyMode);
    m_parts.log.add(statusText() + text(tx::kStandbyMode));
    m_parts.run.standbyShown = true;
}

void ModeReactions::standbyLeft() {
    m_parts.log.add(statusText() + text(tx::kStandbyMode) + text(tx::kAborted));
    m_parts.operation.set(ServiceOp::None);
    m_parts.run.standbyShown = false;
}

void ModeReactions::adoptPanelProgram() {
    m_parts.operation.set(ServiceOp::Program);
    m_parts.windows.showConsoleForPanelProgram();
    m_parts.runControl.PrepareStartProg();
    m_parts.run.set(m_parts.windows.currentLayerIsPressing() ? PressingRun : FiringRun);
}

// A box may have stayed open across poll ticks and nothing is in flight when it closes: the stop
// must go out now, not after the next tick's reads, which would still find the mode that raised
// the box and raise it again.
void ModeReactions::sendRaised() {
    if (m_parts.notifier)
        m_parts.notifier->requestRaised();
}

std::string ModeReactions::statusText() const {
    return currentStatusText(m_parts.link, m_parts.catalogue.languageIndex());
}

std::string ModeReactions::diagnosticLine() const {
    const FurnaceStatus& status = m_parts.link.status();
    auto number = [](unsigned value) {
        return std::to_string(value);
    };
    return " " + statusText() + text(tx::kDiagTemperature) + number(status.temperature) +
           text(tx::kDiagVacuum) + number(status.vacuum) + text(tx::kDiagStateBits) +
           number(status.stateBits) + text(tx::kDiagZone) + number(status.zoneByte) +
           text(tx::kDiagMode) + number(code(status.lastMode)) + text(tx::kDiagZoneTime) +
           number(status.zoneTime) + text(tx::kDiagError) + number(status.errorNumber);
}

} // namespace krn
