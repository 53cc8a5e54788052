/*
 * Forwards the operator's screen and language choices to the model and the shell. Each shell call
 * is skipped while no shell is set, so model changes still happen before the windows exist or
 * after they are gone.
 */
#include "console/ConsoleScreens.h"

#include "core/LanguageSwitch.h"

namespace krn {

void ConsoleScreens::showStandard() {
    if (m_shell)
        m_shell->showScreen(ActiveScreen::Standard);
}

void ConsoleScreens::showQuick() {
    m_model.activeScreen = ActiveScreen::Quick;
    if (m_shell)
        m_shell->showScreen(ActiveScreen::Quick);
}

void ConsoleScreens::chooseLanguage(Language language) {
    // switchLanguage returns whether the language really changed. The shell gets that flag so it
    // relabels its windows only after a real change.
    const bool changed = switchLanguage(m_model.catalogue, language, m_model.consoleParameters,
                                        m_model.userParametersOrNull());
    if (m_shell)
        m_shell->showLanguage(changed);
}

} // namespace krn
