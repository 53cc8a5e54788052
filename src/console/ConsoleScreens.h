#pragma once

#include "console/ConsoleModel.h"

namespace krn {

// Which console the operator works in and which language the windows speak. The windows ask
// here, never each other; the shell that owns them shows and relabels them when told.
class ConsoleScreens {
public:
    class Shell {
    public:
        virtual ~Shell() = default;
        // Puts the standard or the quick console in front; the other one hides.
        virtual void showScreen(ActiveScreen screen) = 0;
        // Every window ticks the current language's item; after a change it relabels first.
        virtual void showLanguage(bool changed) = 0;

    protected:
        Shell() = default;
        Shell(const Shell&) = default;
        Shell& operator=(const Shell&) = default;
    };

    explicit ConsoleScreens(ConsoleModel& model)
        : m_model(model) {}

    // None: nothing is shown (no windows yet, or they are gone).
    void setShell(Shell* shell) { m_shell = shell; }

    void showStandard();
    // The quick console works from now on, before it is even shown.
    void showQuick();
    // Only a real change switches the catalogue and writes the settings; choosing the current
    // language again only ticks it.
    void chooseLanguage(Language language);

private:
    ConsoleModel& m_model;
    Shell* m_shell = nullptr;
};

} // namespace krn
