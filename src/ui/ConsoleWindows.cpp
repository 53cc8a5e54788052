#include "ui/ConsoleWindows.h"

#include "console/ConsoleReactions.h"
#include "platform/FurnaceSession.h"
#include "ui/ConsoleStyle.h"
#include "ui/TForm1.h"
#include "ui/TFormWelcome.h"
#include "ui/TQForm.h"

namespace krn {

ConsoleWindows::ConsoleWindows(ConsoleModel& model, FurnaceSession& furnace,
                               ConsoleReactions& reactions, OperatorDialogs& dialogs,
                               SoundPlayer& sound)
    : m_furnace(furnace)
    , m_reactions(reactions)
    , m_welcome(std::make_unique<TFormWelcome>(model, furnace.furnace(), dialogs))
    , m_quick(std::make_unique<TQForm>(model, furnace.furnace(), dialogs))
    , m_console(std::make_unique<TForm1>(model, furnace, dialogs, sound, *m_quick)) {
    TForm1* console = m_console.get();
    QObject::connect(m_welcome.get(), &TFormWelcome::standardModeRequested, console,
                     &TForm1::mmStandardModeClick);
    QObject::connect(m_welcome.get(), &TFormWelcome::languageRequested, console,
                     &TForm1::switchLanguage);
    QObject::connect(m_quick.get(), &TQForm::standardModeRequested, console,
                     &TForm1::mmStandardModeClick);
    QObject::connect(m_quick.get(), &TQForm::languageRequested, console, &TForm1::switchLanguage);
    QObject::connect(console, &TForm1::languageChanged, m_welcome.get(),
                     &TFormWelcome::ReLangWForm);
    QObject::connect(console, &TForm1::languageChanged, m_quick.get(), &TQForm::ReLanguage);
    // A program started on the furnace's own panel brings the console up, as the welcome
    // screen's button does.
    m_reactions.hooks().showConsole = [console] {
        console->mmStandardModeClick();
    };
    QObject::connect(&m_displayTick, &QTimer::timeout, [this] { refresh(); });
    m_displayTick.start(displayTick);
    refresh();
}

// The consoles go before the welcome window, in the reverse of their creation.
ConsoleWindows::~ConsoleWindows() {
    m_displayTick.stop();
    m_reactions.hooks() = {};
    m_console.reset();
    m_quick.reset();
    m_welcome.reset();
}

void ConsoleWindows::show() {
    showMaximizedOnScreen(*m_welcome);
}

void ConsoleWindows::shutdown() {
    m_displayTick.stop();
    m_console->FormDestroy();
}

void ConsoleWindows::refresh() {
    m_console->refreshFurnaceViews();
    paintStandbyBackgrounds();
}

// The standard console paints its own; the other two follow the furnace's stand-by here.
void ConsoleWindows::paintStandbyBackgrounds() {
    const ConsoleBackgrounds& backgrounds = m_furnace.furnace().backgrounds();
    const std::array<std::pair<QWidget*, std::uint32_t>, 2> windows{
        {{m_welcome.get(), backgrounds.welcome}, {m_quick.get(), backgrounds.quick}}};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (m_painted.at(i) == windows.at(i).second)
            continue;
        m_painted.at(i) = windows.at(i).second;
        paintBackground(*windows.at(i).first, windows.at(i).second);
    }
}

} // namespace krn
