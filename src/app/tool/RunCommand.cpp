/*
 * Turns the words after "run" into a RunCommand and replays one layer row of a program file
 * through the console's run preview on a simulated furnace. Value options go through a table of
 * readers, while --json and the two-value --at are taken by hand. Each --at adds a timed trainer
 * action, in the order given. runLayer rebuilds the console's rows from the file, fills a
 * PreviewSetup from the command, runs the preview up to the time limit and prints the outcome as
 * text or JSON.
 */
#include "app/tool/RunCommand.h"

#include "app/tool/MinuteText.h"
#include "app/tool/RunReport.h"
#include "app/tool/Tool.h"
#include "app/tool/ValueOptions.h"
#include "app/tool/WholeNumber.h"
#include "core/DataFolders.h"
#include "programs/ProgramLibrary.h"

#include <array>
#include <string_view>

namespace krn::tool {

namespace {

// Seconds of virtual time an option may name: a week.
constexpr int kMaxSeconds = 7 * 24 * 3600;
// Zone numbers in WHEN must fit one byte.
constexpr int kMaxZone = 0xFF;
// The largest serial number an option may name: nine digits.
constexpr int kMaxSerial = 999'999'999;

bool readRow(std::string_view value, RunCommand& command) {
    const std::optional<int> row = wholeNumber(value, 0xFFFF);
    if (row)
        command.row = *row;
    return row.has_value();
}

bool readModel(std::string_view value, RunCommand& command) {
    const std::optional<int> model = wholeNumber(value, 0xFF);
    if (model)
        command.model = static_cast<std::uint8_t>(*model);
    return model.has_value();
}

bool readCycles(std::string_view value, RunCommand& command) {
    command.cycles = std::string(value);
    return true;
}

// "yes" agrees and "no" declines; any other text is refused.
bool readAnswer(std::string_view value, RunCommand& command) {
    command.agree = value == "yes";
    return value == "yes" || value == "no";
}

bool readLanguage(std::string_view value, RunCommand& command) {
    command.language = value == "en" ? Language::English : Language::Russian;
    return value == "ru" || value == "en";
}

// Zero is refused as well, so a limit runs from 1 s to one week (604800 s). Without the option the
// limit stays at RunCommand's four hours.
bool readLimit(std::string_view value, RunCommand& command) {
    const std::optional<int> limit = wholeNumber(value, kMaxSeconds);
    if (limit && *limit > 0)
        command.limit = std::chrono::seconds(*limit);
    return limit && *limit > 0;
}

bool readTelemetry(std::string_view value, RunCommand& command) {
    command.telemetry = pathFromUtf8(std::string(value));
    return true;
}

bool readUser(std::string_view value, RunCommand& command) {
    command.user = std::string(value);
    return true;
}

bool readSerial(std::string_view value, RunCommand& command) {
    const std::optional<int> serial = wholeNumber(value, kMaxSerial);
    if (serial)
        command.serial = static_cast<std::uint32_t>(*serial);
    return serial.has_value();
}

// minuteOf decides which text forms are accepted; when it gives nullopt the value is refused.
bool readClock(std::string_view value, RunCommand& command) {
    command.clock = minuteOf(value);
    return command.clock.has_value();
}

constexpr std::array<ValueOption<RunCommand>, 10> kValueOptions{{
    {"--row", "a row number", readRow},
    {"--model", "a model code from 0 to 255", readModel},
    {"--cycles", "a text", readCycles},
    {"--answer", "yes or no", readAnswer},
    {"--language", "ru or en", readLanguage},
    {"--limit", "whole seconds from 1 to 604800", readLimit},
    {"--telemetry", "a folder", readTelemetry},
    {"--user", "a name", readUser},
    {"--serial", "a serial number from 0 to 999999999", readSerial},
    {"--clock", "a date and time as yyyy-mm-ddThh:mm", readClock},
}};

// WHEN: seconds after Start ("60"), or after zone Z was first shown ("z6", "z6+10").
std::optional<preview::PreviewAction> actionAt(std::string_view when) {
    // "60" leaves the zone untouched and waits 60 s. "z6" gives zone 6 and 0 s, and "z6+10" gives
    // zone 6 and 10 s. A zone over 255 or a delay over a week gives nullopt.
    preview::PreviewAction action;
    std::string_view seconds = when;
    if (when.starts_with('z')) {
        const std::string_view rest = when.substr(1);
        const std::size_t plus = rest.find('+');
        const std::optional<int> zone = wholeNumber(rest.substr(0, plus), kMaxZone);
        if (!zone)
            return std::nullopt;
        action.zone = static_cast<std::uint8_t>(*zone);
        // Without a '+' the delay is 0, so the action fires as soon as the zone is first shown.
        seconds = plus == std::string_view::npos ? "0" : rest.substr(plus + 1);
    }
    const std::optional<int> after = wholeNumber(seconds, kMaxSeconds);
    if (!after)
        return std::nullopt;
    action.after = std::chrono::seconds(*after);
    return action;
}

// Reads the option at `i` and its values into `command`; the error text when it cannot.
std::string takeOption(std::span<const std::string> args, std::size_t& i, RunCommand& command) {
    const std::string& option = args[i];
    if (option == "--json") {
        command.json = true;
        return {};
    }
    if (option == "--at") {
        // --at needs two more words, args[i+1] and args[i+2], so i+2 must stay below the size.
        if (i + 2 >= args.size())
            return "run: --at needs WHEN and COMMAND";
        std::optional<preview::PreviewAction> action = actionAt(args[i + 1]);
        if (!action)
            return "run: --at takes WHEN as seconds after Start or as zZ[+S], not " + args[i + 1];
        action->command = args[i + 2];
        command.actions.push_back(std::move(*action));
        // Skips WHEN; the caller's ++i then moves past COMMAND.
        i += 2;
        return {};
    }
    // When the table gives nothing, the option is unknown.
    if (auto taken = takeValueOption<RunCommand>(kValueOptions, args, i, command, "run"))
        return *std::move(taken);
    return "unknown option " + option + " for run";
}

} // namespace

// --row is required even though row defaults to 0, so a missing row is never silently taken as row
// 0. The flag is set from the option name before takeOption reads the value.
RunParse parseRunCommand(std::span<const std::string> args) {
    RunCommand command;
    std::optional<std::filesystem::path> file;
    bool row = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Every option goes to takeOption. Plain words give the file, and there must be exactly
        // one.
        if (arg.starts_with("--")) {
            row = row || arg == "--row";
            if (std::string error = takeOption(args, i, command); !error.empty())
                return {std::nullopt, error};
        } else if (file) {
            return {std::nullopt, "run takes 1 file"};
        } else {
            file = arg;
        }
    }
    if (!file)
        return {std::nullopt, "run takes 1 file"};
    if (!row)
        return {std::nullopt, "run needs --row N"};
    command.file = *file;
    return {std::move(command), {}};
}

int runLayer(const RunCommand& command, const ProgramFileContent& content, std::ostream& out,
             std::ostream& err) {
    // The rows as the console holds them after loading the file.
    ProgramLibrary library;
    appendToLibrary(library, content);
    if (command.row >= library.rowCount()) {
        err << "krn-tool: run: no row " << command.row << " (the file has " << library.rowCount()
            << " layers)\n";
        return kExitUsage;
    }
    // Model and serial hold sim::ControllerIdentity's defaults unless their options set them.
    const preview::PreviewSetup setup{
        .modelCode = command.model,
        .serialNumber = command.serial,
        .language = command.language,
        .layer = library.params(command.row),
        .names = {library.massNameOf(command.row), library.layerNameOf(command.row)},
        .cycles = command.cycles,
        .agree = command.agree,
        .clockStart = command.clock,
        .telemetryFolder = command.telemetry,
        .user = command.user,
    };
    const preview::PreviewOutcome outcome =
        preview::previewRun(setup, command.actions, command.limit);
    // Action answers go to err, so out holds only the report, for example a single JSON line for
    // scripts.
    err << actionLines(outcome);
    out << (command.json ? previewJson(setup, outcome) : previewText(setup, command.row, outcome));
    // Only a preview that ended Finished gives kExitOk; every other end gives kExitCheckFailed.
    return outcome.end == preview::PreviewEnd::Finished ? kExitOk : kExitCheckFailed;
}

} // namespace krn::tool
