/*
 * Builds and owns the three top-level windows and connects them to the furnace session, the
 * reaction hooks and the console screens. The constructor creates the welcome window, the quick
 * console and the standard console, then fills ConsoleReactions' window hooks with lambdas that
 * reach into them. It also installs the hint, activity and long-press filters and starts a 250 ms
 * display tick that calls refresh, while the session's one-second tick repaints the quick graph
 * and the captions. Screen and language changes come back through the ConsoleScreens::Shell
 * overrides. The destructor clears the hooks and the screens' shell before destroying the windows.
 */
#include "ui/ConsoleWindows.h"

#include "console/ConsoleReactions.h"
#include "console/FurnaceViews.h"
#include "platform/FurnaceSession.h"
#include "run/RunCaptions.h"
#include "ui/ActivityWatch.h"
#include "ui/ConsoleStyle.h"
#include "ui/HintStyle.h"
#include "ui/LongPressHint.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/QtText.h"
#include "ui/TForm1.h"
#include "ui/TFormWelcome.h"
#include "ui/TQForm.h"
#include "ui/service/ServiceWindows.h"

#include <QAction>
#include <QApplication>

namespace krn {

ConsoleWindows::ConsoleWindows(ConsoleModel& model, FurnaceSession& furnace,
                               ConsoleReactions& reactions, OperatorDialogs& dialogs,
                               SoundPlayer& sound, const WelcomeNeeds& welcome)
    : m_model(model)
    , m_furnace(furnace)
    , m_reactions(reactions)
    , m_screens(model)
    , m_graph(model, furnace.view())
    // The standard console makes the shared entry dialog; the welcome window asks only after
    // both exist.
    , m_welcome(std::make_unique<TFormWelcome>(
          model, m_screens, furnace.actions(), furnace.view(), dialogs,
          TFormWelcome::Services{
              .users = welcome.users,
              .power = welcome.power,
              .entryDialog = [this]() -> TAddMass& { return m_console->entryDialog(); },
              .shell = welcome.shell,
              .autoUpdateOn = welcome.autoUpdateOn,
              .updaterPresent = welcome.updaterPresent,
              .consoleMenu =
                  [this](const QString& item) {
                      // m_console is created after the welcome window, so this lambda can only run
                      // once construction has finished. A null action triggers nothing.
                      if (QAction* action = m_console->menuItem(item))
                          action->trigger();
                  }}))
    , m_quick(std::make_unique<TQForm>(
          model, m_screens, furnace.actions(), furnace.view(), m_graph, dialogs, sound,
          [this] { return m_furnace.furnace().poll().completedTicks(); }))
    , m_console(std::make_unique<TForm1>(model, m_screens, furnace.actions(), furnace.view(),
                                         m_graph, dialogs, sound)) {
    // The shell is registered only after all three windows exist, because showScreen and
    // showLanguage dereference them.
    m_screens.setShell(this);
    m_quick->attachStandard(*m_console);
    // The quick console's graph follows the run once a second, never per reply.
    QObject::connect(&m_furnace, &FurnaceSession::secondTicked, m_quick.get(),
                     [this] { m_quick->repaintGraph(); });
    // The width is read each time the lambda runs, so it follows the welcome window's size.
    m_hints = std::make_unique<HintStyle>([this] { return m_welcome->width() / 4; }, nullptr);
    QApplication::instance()->installEventFilter(m_hints.get());
    QObject::connect(&m_furnace, &FurnaceSession::secondTicked, m_console.get(),
                     [this] { showCaptions(); });
    connectRunHooks();
    connectServiceWindows(model, welcome.users.hasher, dialogs);
    // Only input on the two consoles counts as operator activity; input on the welcome window or
    // the service windows does not.
    const auto isConsole = [this](const QWidget* window) {
        return window == m_console.get() || window == m_quick.get();
    };
    m_activity = std::make_unique<ActivityWatch>(isConsole,
                                                 [this] { m_furnace.actions().operatorActive(); });
    m_longPress = std::make_unique<LongPressHint>(isConsole);
    // A program started on the furnace's own panel brings the console up, as the welcome
    // screen's button does.
    m_reactions.hooks().showConsole = [this] {
        m_screens.showStandard();
    };
    // The timer is a member, is stopped in shutdown and in the destructor, and goes with this
    // object. The direct refresh below fills the windows before the first 250 ms tick arrives.
    QObject::connect(&m_displayTick, &QTimer::timeout, [this] { refresh(); });
    m_displayTick.start(kDisplayTick);
    refresh();
}

// What a run needs of the windows: the standard console asks and points at fields.
void ConsoleWindows::connectRunHooks() {
    ConsoleReactions::WindowHooks& hooks = m_reactions.hooks();
    hooks.mayLeaveLayer = [this] {
        return m_console->programLibrary().mayLeaveLayer();
    };
    hooks.askCycleCount = [this] {
        return m_console->askCycleCount();
    };
    // The parameter index goes unchanged to whichever console the model has active.
    hooks.focusParameter = [this](std::uint8_t index) {
        if (m_model.activeScreen == ActiveScreen::Quick)
            m_quick->focusParameter(index);
        else
            m_console->focusParameter(index);
    };
    hooks.totalScale = [this] {
        m_graph.showFullView();
    };
    hooks.repaintGraphs = [this] {
        // Both consoles draw m_graph, so a change to the graph repaints both of them.
        m_console->repaintGraph();
        m_quick->repaintGraph();
    };
    hooks.printReport = [this] {
        m_console->mmPrintClick();
    };
}

void ConsoleWindows::connectServiceWindows(ConsoleModel& model, const PasswordHasher& hasher,
                                           OperatorDialogs& dialogs) {
    // The service windows get the same shared entry dialog as the welcome window, reached through
    // the standard console.
    m_service = std::make_unique<ServiceWindows>(
        ServiceWindowParts{model, m_furnace.furnace(), dialogs}, hasher,
        [this]() -> TAddMass& { return m_console->entryDialog(); }, m_console.get());
    ConsoleReactions::WindowHooks& hooks = m_reactions.hooks();
    hooks.cancelAutotest = [this] {
        m_service->cancelAutotest();
    };
    hooks.resetServiceHeatKey = [this] {
        m_service->refresh();
    };
    // These connections have no context object, so they last as long as m_console, which is the
    // sender.
    QObject::connect(m_console.get(), &TForm1::serviceBasicRequested,
                     [this] { m_service->mmServiceBasicClick(); });
    QObject::connect(m_console.get(), &TForm1::officeRequested,
                     [this] { m_service->mmOfficeClick(); });
    QObject::connect(m_console.get(), &TForm1::autotestRequested,
                     [this] { m_service->mmAutotestClick(); });
}

void ConsoleWindows::showCaptions() {
    const Furnace& furnace = m_furnace.furnace();
    const Language language = m_model.catalogue.languageIndex();
    // An empty panel result gives empty text in the caption below.
    const auto panel = furnacePanel(furnace.panel(), furnace.status(), language);
    const std::string port = m_furnace.driver().portName().toStdString();
    // With no one logged in, the user part of the caption is empty.
    const std::string user = m_model.login.user ? m_model.login.user->name : std::string();
    const QString caption =
        qtext(windowCaption({panel ? std::string_view(panel->text) : std::string_view(), port, user,
                             m_furnace.furnace().operation().value()},
                            furnace.run(), furnace.status(), language));
    // Hidden windows get the caption too, so whichever window is shown next already has it.
    for (QWidget* window :
         {static_cast<QWidget*>(m_welcome.get()), static_cast<QWidget*>(m_quick.get()),
          static_cast<QWidget*>(m_console.get())})
        window->setWindowTitle(caption);
}

// The consoles go before the welcome window, in the reverse of their creation.
ConsoleWindows::~ConsoleWindows() {
    // The filters and the tick go first so no event or timeout reaches a window during teardown.
    // The hooks are emptied so reactions no longer call into the windows, and the service windows,
    // which were given the standard console, go before it.
    m_hints.reset();
    m_activity.reset();
    m_displayTick.stop();
    m_reactions.hooks() = {};
    m_screens.setShell(nullptr);
    m_service.reset();
    m_console.reset();
    m_quick.reset();
    m_welcome.reset();
}

void ConsoleWindows::show() {
    // Only the welcome window is shown here; the consoles appear later through showScreen.
    showMaximizedOnScreen(*m_welcome);
}

void ConsoleWindows::shutdown() {
    // The tick stops before the session ends, so refresh never reads a session that is shutting
    // down.
    m_displayTick.stop();
    m_furnace.shutdown();
    m_console->FormDestroy();
}

void ConsoleWindows::refresh() {
    m_console->refreshFurnaceViews();
    // The quick console refreshes only while it is visible; the standard console and the service
    // windows refresh on every tick.
    if (m_quick->isVisible())
        m_quick->refresh();
    m_service->refresh();
    paintStandbyBackgrounds();
}

void ConsoleWindows::showScreen(ActiveScreen screen) {
    // The other console is hidden first, so only one console is ever shown at a time.
    if (screen == ActiveScreen::Quick) {
        m_console->hide();
        showMaximizedOnScreen(*m_quick);
        m_quick->activateWindow();
        return;
    }
    m_quick->hide();
    showMaximizedOnScreen(*m_console);
    m_console->activateWindow();
    m_console->raise();
}

void ConsoleWindows::showLanguage(bool changed) {
    // The texts are rebuilt only when the language changed, but both consoles get tickLanguage on
    // every call.
    if (changed) {
        m_console->ReLanguageForm1();
        m_welcome->ReLangWForm();
        m_quick->applyLanguage();
        m_service->relabel();
    }
    const Language language = m_model.catalogue.languageIndex();
    m_console->tickLanguage(language);
    m_quick->tickLanguage(language);
}

// The standard console paints its own; the other two follow the furnace's stand-by here.
void ConsoleWindows::paintStandbyBackgrounds() {
    const std::uint32_t colour = consoleBackground(m_furnace.view().standbyShown());
    const std::array<QWidget*, 2> windows{m_welcome.get(), m_quick.get()};
    // A window is repainted only when its colour differs from the one last painted. A steady
    // stand-by state then causes no style-sheet change on the 250 ms tick.
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (m_painted.at(i) == colour)
            continue;
        m_painted.at(i) = colour;
        paintBackground(*windows.at(i), colour);
    }
}

} // namespace krn
