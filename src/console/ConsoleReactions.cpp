/*
 * Answers the questions of the run and of the mode reactions from the shared model and the program
 * library, and passes window actions on to hooks that the windows fill in. An empty hook makes its
 * action do nothing or gives a fixed answer: leaving the layer is allowed, no cycle count is
 * given, and the pop-up hint counts from tick 0.
 */
#include "console/ConsoleReactions.h"

#include "console/FurnaceViews.h"
#include "core/texts/ConsoleTexts.h"
#include "programs/ProgramModel.h"

namespace krn {

ConsoleReactions::ConsoleReactions(ConsoleModel& model, const ProgramModel& programs,
                                   std::filesystem::path systemSound)
    : m_model(model)
    , m_programs(programs)
    , m_systemSound(std::move(systemSound)) {}

bool ConsoleReactions::userLoggedIn() const {
    return m_model.login.loggedIn();
}

bool ConsoleReactions::currentLayerIsPressing() const {
    return m_programs.currentLayer().isPressing();
}

void ConsoleReactions::showConsoleForPanelProgram() {
    call(m_hooks.showConsole);
}

void ConsoleReactions::cancelAutotestWindow() {
    call(m_hooks.cancelAutotest);
}

void ConsoleReactions::resetServiceHeatCaption() {
    call(m_hooks.resetServiceHeatKey);
}

const ProgParam& ConsoleReactions::currentLayer() const {
    // The layer and the names come from the ProgramModel passed to the constructor.
    return m_programs.currentLayer();
}

RunNames ConsoleReactions::currentNames() const {
    return {m_programs.selectedMassName(), m_programs.selectedLayerName()};
}

bool ConsoleReactions::mayLeaveLayer() {
    return !m_hooks.mayLeaveLayer || m_hooks.mayLeaveLayer();
}

// With no window to ask in, nothing starts.
std::optional<std::string> ConsoleReactions::askCycleCount() {
    if (!m_hooks.askCycleCount)
        return std::nullopt;
    return m_hooks.askCycleCount();
}

void ConsoleReactions::focusParameter(std::uint8_t index) {
    if (m_hooks.focusParameter)
        m_hooks.focusParameter(index);
}

void ConsoleReactions::showPopupHint(std::uint8_t number) {
    m_model.popupHint.request(number, m_hooks.pollTicks ? m_hooks.pollTicks() : 0);
}

void ConsoleReactions::programStarting() {
    // A program start takes the working windows from the stand-by grey back to the normal
    // background.
    m_model.windowColour = kNormalBackground;
}

// Before anyone logged in the chime calls the operator back.
EndSound ConsoleReactions::endSound() const {
    const EndProgramSettings settings =
        m_model.login.user ? m_model.login.user->endProgram : EndProgramSettings{};
    return resolveEndSound(settings, m_systemSound);
}

void ConsoleReactions::SaveTelemetry(const RunSnapshot& run) {
    // Without a telemetry hook the run's record is not saved.
    if (m_hooks.saveTelemetry)
        m_hooks.saveTelemetry(run);
}

bool ConsoleReactions::askAtFinish() const {
    // The setting as the user has it now, changed or not in the program settings window; asked
    // too before anyone logged in.
    return !m_model.login.user || m_model.login.user->endProgram.window;
}
} // namespace krn
