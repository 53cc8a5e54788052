#pragma once

#include "core/IniFile.h"
#include "core/Shell.h"
#include "core/TextPair.h"
#include "link/wire/FurnaceStatus.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace krn {

// The console's own version and build date as the updater is told it.
inline constexpr std::string_view kConsoleUpdateVersion = "1_1_6_2012_11_2";

// What the maintenance schedule reads and where it starts the updater.
struct MaintenanceInputs {
    Shell& shell;
    const IniFile& consoleParameters;
    // The updater program; looked for at each launch, as it may come and go while the console
    // runs.
    std::filesystem::path updater;
    // Where new versions of the updater are delivered.
    std::filesystem::path updatesFolder;
    // The welcome window's native id in decimal; the updater reports to that window.
    std::function<std::string()> welcomeWindowId;
    std::function<Language()> language;
    // The furnace whose firmware the updater is asked about.
    std::function<const FurnaceStatus&()> furnace;
};

// A slow schedule after start-up, driven by tick() once a second, that hands the updater what
// it checks for updates: at 20 s the updater's own version, at 90 s a newly delivered updater is
// put in place, at 150 s the console's version, at 210 s the furnace's firmware (once the
// furnace is identified), and at 270 s the self-programmer's version, which ends the schedule.
// Launches that fail, or find no updater, are passed over without a word to the operator.
class MaintenanceSchedule {
public:
    // `autoupdate` is the automatic-update setting read at start; only "1" runs the schedule.
    MaintenanceSchedule(MaintenanceInputs inputs, std::string_view autoupdate);

    void tick();
    bool running() const { return m_running; }

private:
    void launch(std::string_view version, std::string_view kind, std::string_view extra = {}) const;
    std::string installedVersion(std::string_view section, std::size_t maxCharacters) const;
    void installNewUpdater() const;
    void askAboutFirmware() const;

    MaintenanceInputs m_inputs;
    bool m_running;
    unsigned m_seconds = 0;
};

} // namespace krn
