/*
 * Launches the updater at fixed seconds after start-up, but only when auto-update is "1". Each
 * tick call counts one more second. At a step's second it launches the updater with a version and
 * a kind to check, installs a newer updater, or asks about the firmware of an identified furnace.
 * The last step stops the schedule, so each step runs at most once per start-up.
 */
#include "console/MaintenanceSchedule.h"

#include "console/ConsoleSettings.h"
#include "console/UpdaterRefresh.h"
#include "core/TextEncoding.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace krn {

namespace {

// Seconds after start-up at which each step runs.
constexpr unsigned kUpdaterSecond = 20;
constexpr unsigned kNewUpdaterSecond = 90;
constexpr unsigned kConsoleSecond = 150;
constexpr unsigned kFirmwareSecond = 210;
constexpr unsigned kSelfProgrammerSecond = 270;

// Every scheduled launch carries this parameter before the kind.
constexpr std::string_view kScheduledLaunch = "1";
// What the updater is asked to check.
constexpr std::string_view kUpdaterKind = "0";
constexpr std::string_view kConsoleKind = "1";
constexpr std::string_view kFirmwareKind = "2";
constexpr std::string_view kSelfProgrammerKind = "4";

// How much of a recorded version the schedule reads.
constexpr std::size_t kLongVersionLength = 100;
constexpr std::size_t kShortVersionLength = 30;

// The first `count` characters of UTF-8 text.
std::string leadingCharacters(std::string text, std::size_t count) {
    // Counts characters, not bytes, so a multi-byte UTF-8 character is never split. Text shorter
    // than count stays whole.
    std::size_t end = 0;
    for (std::size_t taken = 0; taken < count && end < text.size(); ++taken)
        encoding::decodeUtf8(text, end);
    text.resize(end);
    return text;
}

// The updater receives its parameters as one command line, so a value with blanks in it
// arrives as several parameters.
std::vector<std::string> splitAtBlanks(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // Runs of blanks collapse, and leading or trailing blanks give no empty words: " a  b " gives
    // "a" and "b".
    while ((start = text.find_first_not_of(" \t", start)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

// "3_05": the minor number always in two digits.
std::string firmwareVersion(const FurnaceStatus& status) {
    const std::string minor = std::to_string(status.firmwareMinor);
    // Pads only to two digits: major 3 with minor 5 gives "3_05", and minor 12 gives "3_12".
    return std::to_string(status.firmwareMajor) + (minor.size() < 2 ? "_0" : "_") + minor;
}

} // namespace

MaintenanceSchedule::MaintenanceSchedule(MaintenanceInputs inputs, std::string_view autoupdate)
    : m_inputs(std::move(inputs))
    , m_running(autoupdate == "1") {}

void MaintenanceSchedule::tick() {
    if (!m_running)
        return;
    // The counter is incremented before the switch, so the first tick is second 1 and each step
    // fires only at its exact second.
    ++m_seconds;
    switch (m_seconds) {
    case kUpdaterSecond:
        launch(installedVersion(settings::kUpdaterSection, kLongVersionLength), kUpdaterKind);
        break;
    case kNewUpdaterSecond:
        installNewUpdater();
        break;
    case kConsoleSecond:
        launch(kConsoleUpdateVersion, kConsoleKind);
        break;
    case kFirmwareSecond:
        askAboutFirmware();
        break;
    case kSelfProgrammerSecond:
        // This is the last step, so the schedule stops here and every later tick returns at once.
        m_running = false;
        launch(installedVersion(settings::kSelfProgrammerSection, kShortVersionLength),
               kSelfProgrammerKind);
        break;
    default:
        break;
    }
}

void MaintenanceSchedule::launch(std::string_view version, std::string_view kind,
                                 std::string_view extra) const {
    std::error_code error;
    // A missing updater skips the launch without a word. Since each step fires only once, that
    // step is not tried again.
    if (!std::filesystem::is_regular_file(m_inputs.updater, error))
        return;
    const std::string language = std::to_string(languageSetting(m_inputs.language()));
    // The command line is the welcome window's id, then the version, the language setting, the
    // scheduled-launch flag, the kind and the extra, each after a blank. An empty extra leaves a
    // trailing blank, which the split drops.
    std::string text = m_inputs.welcomeWindowId();
    for (const std::string_view field :
         {version, std::string_view(language), kScheduledLaunch, kind, extra}) {
        text += ' ';
        text += field;
    }
    m_inputs.shell.open(m_inputs.updater, splitAtBlanks(text));
}

std::string MaintenanceSchedule::installedVersion(std::string_view section,
                                                  std::size_t maxCharacters) const {
    // A missing Version key reads as "0". The updater's version is read long for its launch and
    // short for installNewUpdater.
    return leadingCharacters(
        m_inputs.consoleParameters.readString(section, settings::kVersionKey, "0"), maxCharacters);
}

void MaintenanceSchedule::installNewUpdater() const {
    const UpdaterVersion installed =
        installedUpdaterVersion(installedVersion(settings::kUpdaterSection, kShortVersionLength));
    refreshUpdater(m_inputs.updatesFolder, m_inputs.updater, installed);
}

void MaintenanceSchedule::askAboutFirmware() const {
    const FurnaceStatus& status = m_inputs.furnace();
    // When the furnace has not identified itself by second 210, no firmware check is launched
    // during this run.
    if (status.identified)
        launch(firmwareVersion(status), kFirmwareKind, std::to_string(status.modelCode));
}

} // namespace krn
