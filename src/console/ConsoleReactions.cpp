#include "console/ConsoleReactions.h"

#include "core/texts/ConsoleTexts.h"
#include "programs/ProgramModel.h"

namespace krn {

ConsoleReactions::ConsoleReactions(ConsoleModel& model, const ProgramModel& programs)
    : m_model(model)
    , m_programs(programs) {}

bool ConsoleReactions::userLoggedIn() const {
    return m_model.login.has_value();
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

bool ConsoleReactions::askAtFinish() const {
    // The setting as the user has it now, changed or not in the program settings window; asked
    // too before anyone logged in.
    return !m_model.login || m_model.login->endProgram.window;
}

void ConsoleReactions::print() {
    m_model.log.add(m_model.catalogue.str(texts::console::kReportPrintingUnavailable));
}

} // namespace krn
