#include "console/ConsoleReactions.h"

#include "console/ConsoleSettings.h"
#include "core/texts/ConsoleTexts.h"
#include "programs/ProgramModel.h"

namespace krn {

ConsoleReactions::ConsoleReactions(ConsoleModel& model, const ProgramModel& programs)
    : m_model(model)
    , m_programs(programs) {}

bool ConsoleReactions::userLoggedIn() const {
    return m_model.userParameters.has_value();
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
    const IniFile* user = m_model.userParameters ? &*m_model.userParameters : nullptr;
    return settings::readEndProgWindow(user);
}

void ConsoleReactions::print() {
    m_model.log.add(m_model.catalogue.str(texts::console::kReportPrintingUnavailable));
}

} // namespace krn
