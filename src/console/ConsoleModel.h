#pragma once

#include "console/ActiveScreen.h"
#include "console/PopupHint.h"
#include "console/UserLogin.h"
#include "core/Clock.h"
#include "core/IniFile.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "programs/IniProgramSettings.h"
#include "programs/ProgramModel.h"
#include "run/profile/GraphView.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace krn {

// The folders and settings file under the program folder.
struct ConsolePaths {
    std::filesystem::path root;
    std::filesystem::path users;
    std::filesystem::path logs;
    std::filesystem::path factorySetting;
    std::filesystem::path telemetry;
    std::filesystem::path consoleParameters;
    // Where new versions of the updater program are delivered.
    std::filesystem::path updaterDeliveries;

    static ConsolePaths under(const std::filesystem::path& programFolder);
};

// What the console asks of the program library at shutdown; the library fills these in.
struct LibraryHooks {
    std::function<bool()> isModified;
    std::function<void()> save;
    // Mode 0: the user's own program file when it exists, else the open dialog; mode 1: the open
    // dialog, which starts in the factory folder.
    std::function<void(int mode)> open;
};

// The shared records of one console installation and its furnace, built once by the
// composition root and passed by reference to every window and service.
struct ConsoleModel {
    ConsoleModel(const Clock& clock, const std::filesystem::path& programFolder);

    const Clock& clock;
    const ConsolePaths paths;
    MessageCatalogue catalogue;
    MessageLog log;
    IniFile consoleParameters;
    LoginState login;

    // Serial number of the furnace this console is paired with; 0 = any furnace.
    std::uint32_t pairedSerialNumber = 0;
    ActiveScreen activeScreen = ActiveScreen::None;
    // Background of the working windows, as a 0x00BBGGRR colour value; grey in stand-by.
    std::uint32_t windowColour = 0xFFF7EA;
    // The quick console's pop-up hint asked for last.
    PopupHint popupHint;
    // The graph's visible window, shared by both consoles.
    GraphView graph;

    // The logged-in user's selection and program file; reads give defaults until a login.
    IniProgramSettings programSettings;
    // The program library both consoles show: user library, factory twin, selection.
    ProgramModel programs{programSettings};
    LibraryHooks library;

    IniFile* userParametersOrNull() { return login.user ? &login.user->parameters : nullptr; }

    // Makes `name` (UTF-8) the logged-in user: their folder under the users folder, their
    // settings file, and the settings the console keeps in memory, read from it now.
    void logIn(const std::string& name);
    // Nobody is logged in any more; the program library stays as it is.
    void logOut();
};

} // namespace krn
