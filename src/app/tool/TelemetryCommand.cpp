/*
 * Parses `telemetry show` and `telemetry export` and carries them out on a file's already loaded
 * content. parseTelemetryCommand reads the action word, then takeArguments reads the options and
 * the one file. runTelemetry builds a TelemetryFile from the content and either renders it as JSON
 * or text, or turns its samples into CSV. That CSV is printed or written to --out.
 */
#include "app/tool/TelemetryCommand.h"

#include "app/tool/TelemetryReport.h"
#include "app/tool/Tool.h"
#include "core/DataFolders.h"
#include "core/IniFile.h"

namespace krn::tool {

namespace {

// Reads the arguments after the action's name into `command`; the error text when it cannot.
std::string takeArguments(std::span<const std::string> args, TelemetryCommand& command, bool& csv) {
    // Which options are accepted depends on the action: --json only for show, and --csv and --out
    // only for export. Any other double-dash word falls through to the unknown-option error.
    const bool show = command.action == TelemetryCommand::Action::Show;
    const std::string name = show ? "telemetry show" : "telemetry export";
    std::optional<std::filesystem::path> file;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (show && arg == "--json") {
            command.json = true;
        } else if (!show && arg == "--csv") {
            csv = true;
        } else if (!show && arg == "--out") {
            if (i + 1 >= args.size())
                return name + ": --out needs a value";
            command.out = pathFromUtf8(args[++i]);
        } else if (arg.starts_with("--")) {
            return "unknown option " + arg + " for " + name;
        } else if (file) {
            return name + " takes 1 file";
        } else {
            file = pathFromUtf8(arg);
        }
    }
    if (!file)
        return name + " takes 1 file";
    command.file = *file;
    return {};
}

} // namespace

TelemetryParse parseTelemetryCommand(std::span<const std::string> args) {
    if (args.empty())
        return {std::nullopt, "telemetry needs a command: show or export"};
    TelemetryCommand command;
    // The action defaults to Show, so only export needs setting; any word other than show or
    // export is refused.
    if (args[0] == "export")
        command.action = TelemetryCommand::Action::ExportCsv;
    else if (args[0] != "show")
        return {std::nullopt, "unknown telemetry command " + args[0]};
    // --csv is not stored in the command, only required: export without it is refused, because CSV
    // is the only export form.
    bool csv = false;
    if (std::string error = takeArguments(args.subspan(1), command, csv); !error.empty())
        return {std::nullopt, error};
    if (command.action == TelemetryCommand::Action::ExportCsv && !csv)
        return {std::nullopt, "telemetry export needs --csv"};
    return {std::move(command), {}};
}

int runTelemetry(const TelemetryCommand& command, const ProgramFileContent& content,
                 std::ostream& out, std::ostream& err) {
    // Only the file name, without folders, is passed, so the name pattern is matched against the
    // bare name.
    const std::optional<TelemetryFile> file =
        telemetryFileOf(pathToUtf8(command.file.filename()), content);
    if (!file) {
        err << "krn-tool: " << pathToUtf8(command.file)
            << " holds no recorded run (no [Telemetry] section or no layer)\n";
        return kExitFile;
    }
    if (command.action == TelemetryCommand::Action::Show) {
        out << (command.json ? telemetryJson(*file) : telemetryText(*file));
        return kExitOk;
    }
    const std::string csv = telemetryCsv(file->samples);
    // Without --out the CSV goes to standard output, like show's output.
    if (!command.out) {
        out << csv;
        return kExitOk;
    }
    // A failed write gives the file status, and the success line with the sample count is printed
    // only after the write succeeded.
    if (!writeFileAtomically(*command.out, csv)) {
        err << "krn-tool: cannot write " << pathToUtf8(*command.out) << "\n";
        return kExitFile;
    }
    out << "wrote " << pathToUtf8(*command.out) << ": " << file->samples.size() << " samples\n";
    return kExitOk;
}

} // namespace krn::tool
