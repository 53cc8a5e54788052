#pragma once

#include "console/ConsoleGraph.h"
#include "console/ConsoleModel.h"
#include "console/ConsoleScreens.h"
#include "console/UserActions.h"
#include "core/OperatorDialogs.h"
#include "core/Shell.h"
#include "core/SoundPlayer.h"
#include "core/SystemPower.h"

#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

namespace krn {

class ActivityWatch;
class HintStyle;
class LongPressHint;
class ConsoleReactions;
class FurnaceSession;
class PasswordHasher;
class ServiceWindows;
class TFormWelcome;
class TForm1;
class TQForm;

// What the welcome window needs of the application beyond the model and the furnace.
struct WelcomeNeeds {
    UserKeeping users;
    SystemPower& power;
    Shell& shell;
    // "Autoupdate" is "1": the updater keeps the console up to date by itself.
    bool autoUpdateOn = false;
    bool updaterPresent = false;
};

// The three top-level windows, created in their fixed order (welcome, quick console, standard
// console), given the furnace's faces and the console's screens, and kept to the end of the
// application. The windows never call each other: they ask the screens, and this shell shows
// and relabels them. On a fixed display tick they show the furnace's state from the model;
// they never redraw per received reply.
class ConsoleWindows final : private ConsoleScreens::Shell {
public:
    static constexpr std::chrono::milliseconds kDisplayTick{250};

    // Throws FolderCreationError when the users or the log folder cannot be created.
    ConsoleWindows(ConsoleModel& model, FurnaceSession& furnace, ConsoleReactions& reactions,
                   OperatorDialogs& dialogs, SoundPlayer& sound, const WelcomeNeeds& welcome);
    ~ConsoleWindows() override;
    ConsoleWindows(const ConsoleWindows&) = delete;
    ConsoleWindows& operator=(const ConsoleWindows&) = delete;

    TFormWelcome& welcome() { return *m_welcome; }
    TQForm& quick() { return *m_quick; }
    TForm1& console() { return *m_console; }
    ConsoleScreens& screens() { return m_screens; }
    // The service menu's windows, whichever console's menu opens them.
    ServiceWindows& service() { return *m_service; }

    // Shows the welcome window, maximised.
    void show();
    // The end of the application, once: the furnace's session ends, then the standard
    // console's shutdown.
    void shutdown();
    // What the display tick does: every window shows the furnace as the model has it now.
    void refresh();

private:
    // ConsoleScreens::Shell
    void showScreen(ActiveScreen screen) override;
    void showLanguage(bool changed) override;

    void paintStandbyBackgrounds();
    void connectRunHooks();
    void connectServiceWindows(ConsoleModel& model, const PasswordHasher& hasher,
                               OperatorDialogs& dialogs);
    // The one-second cycle's caption on every window: furnace, port and user, then the run's.
    void showCaptions();

    const ConsoleModel& m_model;
    FurnaceSession& m_furnace;
    ConsoleReactions& m_reactions;
    ConsoleScreens m_screens;
    // The graph both consoles draw.
    ConsoleGraph m_graph;
    std::unique_ptr<TFormWelcome> m_welcome;
    std::unique_ptr<TQForm> m_quick;
    std::unique_ptr<TForm1> m_console;
    std::unique_ptr<ServiceWindows> m_service;
    QTimer m_displayTick;
    std::unique_ptr<ActivityWatch> m_activity;
    std::unique_ptr<HintStyle> m_hints;
    std::unique_ptr<LongPressHint> m_longPress;
    // The background last painted on the welcome window and the quick console; 0 before.
    std::array<std::uint32_t, 2> m_painted{};
};

} // namespace krn
