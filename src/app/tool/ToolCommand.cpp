/*
 * Turns the whole argument list of krn-tool into one ToolCommand alternative, or into a UsageError
 * with its message. parseToolCommand handles help and version first. It then looks up the first
 * argument in a table of group names and passes the rest to that group's parser. The library group
 * has its own table of four subcommands; three have simple shapes checked with split and
 * checkShape. Every other group, and library edit, delegates to a parser that returns a command or
 * an error text, and the wrappers below turn that into the variant. usageText is the text printed
 * for help and after each usage error.
 */
#include "app/tool/ToolCommand.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace krn::tool {

namespace {

using Args = std::span<const std::string>;

// Only a double dash marks an option, so "-x" and "-" count as operands.
bool isOption(const std::string& arg) {
    return arg.starts_with("--");
}

// The arguments that are not options, and whether every option is one of `known`.
struct Split {
    // The non-option arguments in their original order, so "library convert IN OUT" keeps IN
    // first.
    std::vector<std::string> operands;
    // The options in their order, duplicates kept; nothing in split checks them against a known
    // list.
    std::vector<std::string> options;
};

// Options and operands are separated without regard to position, so "library show --json FILE" and
// "library show FILE --json" give the same result.
Split split(Args args) {
    Split result;
    // Each argument goes to exactly one of the two lists, chosen by whether it starts with a
    // double dash.
    for (const std::string& arg : args)
        (isOption(arg) ? result.options : result.operands).push_back(arg);
    return result;
}

// Checks options before counting operands, so a call with both an unknown option and a wrong
// operand count reports the option. The count must match exactly: "library convert IN" gives
// "library convert takes 2 files", and a count of one is spelt "1 file".
std::optional<UsageError> checkShape(const Split& split, std::size_t operands,
                                     std::initializer_list<std::string_view> known,
                                     std::string_view command) {
    for (const std::string& option : split.options) {
        // known is a plain list compared by exact text, and an option given twice is accepted both
        // times.
        if (std::find(known.begin(), known.end(), option) == known.end())
            return UsageError{"unknown option " + option + " for " + std::string(command)};
    }
    if (split.operands.size() != operands)
        return UsageError{std::string(command) + " takes " + std::to_string(operands) +
                          (operands == 1 ? " file" : " files")};
    return std::nullopt;
}

// True when the option appears anywhere among the options, however often.
bool has(const Split& split, std::string_view option) {
    return std::find(split.options.begin(), split.options.end(), option) != split.options.end();
}

ToolCommand parseShow(Args args) {
    const Split parts = split(args);
    if (auto error = checkShape(parts, 1, {"--json"}, "library show"))
        return *error;
    // checkShape has ensured exactly one operand, so operands[0] exists. --json only switches the
    // output form.
    return LibraryShow{parts.operands[0], has(parts, "--json")};
}

ToolCommand parseCheck(Args args) {
    const Split parts = split(args);
    // No option is known here, so any double-dash word is refused.
    if (auto error = checkShape(parts, 1, {}, "library check"))
        return *error;
    return LibraryCheck{parts.operands[0]};
}

ToolCommand parseConvert(Args args) {
    const Split parts = split(args);
    if (auto error = checkShape(parts, 2, {}, "library convert"))
        return *error;
    // The first operand is the file read and the second the file written.
    return LibraryConvert{parts.operands[0], parts.operands[1]};
}

// edit takes a variable list of steps after IN and OUT, so it uses its own parser instead of split
// and checkShape; its error text becomes the usage message unchanged.
ToolCommand parseEdit(Args args) {
    LibraryEditParse parsed = parseLibraryEdit(args);
    if (!parsed.command)
        return UsageError{parsed.error};
    return std::move(*parsed.command);
}

// Pairs a command word with the parser for the arguments after it; a plain function pointer keeps
// the tables below constexpr.
struct Subcommand {
    std::string_view name;
    ToolCommand (*parse)(Args);
};

ToolCommand parseLibrary(Args args) {
    // Searched in order by exact text. The names are all different, so the order only decides
    // which entry is tried first.
    static constexpr std::array<Subcommand, 4> kCommands{{
        {"show", parseShow},
        {"check", parseCheck},
        {"convert", parseConvert},
        {"edit", parseEdit},
    }};
    // "krn-tool library" alone names the subcommands it expects.
    if (args.empty())
        return UsageError{"library needs a command: show, check, convert or edit"};
    for (const Subcommand& command : kCommands) {
        // subspan(1) drops the subcommand word, so each parser sees only its own arguments.
        // Matching is case-sensitive, so "Show" is reported as unknown.
        if (args[0] == command.name)
            return command.parse(args.subspan(1));
    }
    return UsageError{"unknown library command " + args[0]};
}

// Each group parser below follows one shape: its result holds either a command or an error text,
// and a missing command becomes a UsageError carrying that text as it is.
ToolCommand parseProgram(Args args) {
    ProgramParse parsed = parseProgramCommand(args);
    if (!parsed.command)
        return UsageError{parsed.error};
    return *parsed.command;
}

ToolCommand parseProfile(Args args) {
    ProfileParse parsed = parseProfileCommand(args);
    if (!parsed.command)
        return UsageError{parsed.error};
    return std::move(*parsed.command);
}

ToolCommand parseReport(Args args) {
    ReportParse parsed = parseReportCommand(args);
    if (!parsed.command)
        return UsageError{parsed.error};
    return std::move(*parsed.command);
}

ToolCommand parseRun(Args args) {
    RunParse parsed = parseRunCommand(args);
    if (!parsed.command)
        return UsageError{parsed.error};
    return std::move(*parsed.command);
}

// parseStepsCommand requires one file and --row, and its messages, such as "steps needs --row N",
// come back through this wrapper.
ToolCommand parseSteps(Args args) {
    StepsParse parsed = parseStepsCommand(args);
    if (!parsed.command)
        return UsageError{parsed.error};
    return std::move(*parsed.command);
}

// The telemetry parser's errors, such as a missing show or export word, pass through unchanged.
ToolCommand parseTelemetry(Args args) {
    TelemetryParse parsed = parseTelemetryCommand(args);
    if (!parsed.command)
        return UsageError{parsed.error};
    return std::move(*parsed.command);
}

ToolCommand parseUserSettings(Args args) {
    UserSettingsParse parsed = parseUserSettingsCommand(args);
    if (!parsed.command)
        return UsageError{parsed.error};
    return *parsed.command;
}

ToolCommand parseUsers(Args args) {
    UsersParse parsed = parseUsersCommand(args);
    if (!parsed.command)
        return UsageError{parsed.error};
    return *parsed.command;
}

ToolCommand parseLogbook(Args args) {
    LogbookParse parsed = parseLogbookCommand(args);
    if (!parsed.command)
        return UsageError{parsed.error};
    return std::move(*parsed.command);
}

ToolCommand parseServicePassword(Args args) {
    ServicePasswordParse parsed = parseServicePasswordCommand(args);
    if (!parsed.command)
        return UsageError{parsed.error};
    return std::move(*parsed.command);
}

// The service group's grammar, including its COMMAND words, is left entirely to
// parseServiceCommand.
ToolCommand parseService(Args args) {
    ServiceParse parsed = parseServiceCommand(args);
    if (!parsed.command)
        return UsageError{parsed.error};
    return std::move(*parsed.command);
}

} // namespace

ToolCommand parseToolCommand(const std::vector<std::string>& args) {
    // Twelve groups are matched by the exact first argument. "service" and "service-password" are
    // separate entries, and exact matching keeps one from being taken for the other.
    static constexpr std::array<Subcommand, 12> kGroups{{
        {"library", parseLibrary},
        {"logbook", parseLogbook},
        {"program", parseProgram},
        {"profile", parseProfile},
        {"report", parseReport},
        {"run", parseRun},
        {"service", parseService},
        {"service-password", parseServicePassword},
        {"steps", parseSteps},
        {"telemetry", parseTelemetry},
        {"user-settings", parseUserSettings},
        {"users", parseUsers},
    }};
    // An empty command line is a usage error, which runTool answers with the usage text and status
    // 2.
    if (args.empty())
        return UsageError{"no command given"};
    // Help is recognised only as the first argument. "krn-tool library show --help" reaches the
    // library parser and is refused as an unknown option.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help")
        return ShowHelp{};
    // Only the long form requests the version; "-v" falls through to the unknown-command error.
    if (args[0] == "--version")
        return ShowVersion{};
    // A span over the vector lets each group parser receive the arguments after the group name
    // without copying them.
    const Args all(args);
    for (const Subcommand& group : kGroups) {
        if (args[0] == group.name)
            return group.parse(all.subspan(1));
    }
    // A first argument that is some other option, such as --json, also ends here as an unknown
    // command.
    return UsageError{"unknown command " + args[0]};
}

// Returns a pointer to a string literal, which lives for the whole program, so callers may keep
// it. Its exit-status paragraph matches the ExitStatus values: 1 for failed checks, 2 for usage, 3
// for files, and 4 and 5 for service.
const char* usageText() {
    return "Usage: krn-tool COMMAND ...\n"
           "\n"
           "Program library files (.krn) and telemetry files (.tmt) of KRN CONSOLE:\n"
           "  krn-tool library show FILE [--json]  masses, layers and parameter values\n"
           "  krn-tool library check FILE          check every layer as the console does\n"
           "                                       before a start\n"
           "  krn-tool library convert IN OUT      read IN and write it to OUT as the console\n"
           "                                       saves a library\n"
           "  krn-tool library edit IN OUT STEP...\n"
           "                                       edit the library of IN as the console's\n"
           "                                       editor does, answering Yes to every\n"
           "                                       question, and write it to OUT (may be IN);\n"
           "                                       prints the editor's log lines. Steps, with\n"
           "                                       mass M and layer L counted from 0:\n"
           "                                         add-mass NAME, add-layer M NAME,\n"
           "                                         add-pressing-layer M NAME,\n"
           "                                         rename-mass M NAME, rename-layer M L NAME,\n"
           "                                         delete-mass M, delete-layer M L,\n"
           "                                         mass-up M, mass-down M, layer-up M L,\n"
           "                                         layer-down M L, copy M L, paste M L\n"
           "  krn-tool program FILE --row N --model CODE [--json]\n"
           "                                       the step program the console sends for\n"
           "                                       layer row N to a furnace of model CODE\n"
           "  krn-tool steps FILE --row N [--language ru|en] [--zone Z] [--json]\n"
           "                                       the quick console's table of steps of\n"
           "                                       layer row N, with the rows a run leaves\n"
           "                                       ticked after zones 0 to Z (0-31)\n"
           "  krn-tool profile FILE --row N [--json] [--size WxH] [--console standard|quick]\n"
           "                   [--telemetry] [--run ZONE,ZONETIME,TEMPERATURE]\n"
           "                   [--zoom in:X,Y|out:X,Y]... [--pointer X,Y]\n"
           "                                       the thermo-profile graph of layer row N as\n"
           "                                       a console draws it (text 7x13 pixels a\n"
           "                                       character; canvas 1000x400 unless --size):\n"
           "                                       --telemetry shows the file's recorded run,\n"
           "                                       --run a program of the layer's kind that\n"
           "                                       runs, --zoom clicks in order from the full\n"
           "                                       view, --pointer the read-out\n"
           "  krn-tool report FILE --pdf OUT [--row N] [--language ru|en] [--date TEXT]\n"
           "                  [--model CODE] [--serial N] [--firmware M.NN]\n"
           "                  [--heater-worktime N] [--user NAME]\n"
           "                                       the report page the console prints of layer\n"
           "                                       row N (0) with the file's recorded run, as\n"
           "                                       an A4 PDF; model, serial and user default to\n"
           "                                       the file name's, the date to now, the heater\n"
           "                                       work time (whole hours) to 0\n"
           "  krn-tool run FILE --row N [--model CODE] [--cycles TEXT] [--answer yes|no]\n"
           "               [--at WHEN COMMAND]... [--language ru|en] [--limit SECONDS] [--json]\n"
           "               [--telemetry DIR [--user NAME]] [--serial N]\n"
           "               [--clock yyyy-mm-ddThh:mm]\n"
           "                                       run layer row N as the console runs it, on\n"
           "                                       the simulated furnace of model CODE (23) in\n"
           "                                       virtual time; Start is pressed 3 s after the\n"
           "                                       furnace is identified. --cycles ticks the\n"
           "                                       cyclic box and types TEXT; --answer answers\n"
           "                                       every question (no), OK boxes are closed.\n"
           "                                       --at runs a trainer COMMAND of the simulator\n"
           "                                       (or \"console stop\", the Stop button) WHEN\n"
           "                                       seconds after Start, or zZ[+S]: S seconds\n"
           "                                       after zone Z was first shown. It ends when\n"
           "                                       the last run ends, or SECONDS after Start\n"
           "                                       (14400). --telemetry saves each run's\n"
           "                                       telemetry file into DIR as the console\n"
           "                                       does, under user NAME; --serial is the\n"
           "                                       furnace's serial number, --clock where the\n"
           "                                       furnace's and the console's clocks start\n"
           "  krn-tool telemetry show FILE [--json]\n"
           "                                       the recorded run of a telemetry file: its\n"
           "                                       name's furnace, minute and user, the layer,\n"
           "                                       the offsets and the zones of its samples\n"
           "  krn-tool telemetry export FILE --csv [--out OUT]\n"
           "                                       its samples as CSV (second,zone,\n"
           "                                       temperature), into OUT or printed\n"
           "  krn-tool --help                      this text\n"
           "  krn-tool --version                   the version of this build\n"
           "\n"
           "A user's end-of-program settings in their user_parameters.ini:\n"
           "  krn-tool user-settings show FILE [--json]\n"
           "                                       the sound, the report question, the last\n"
           "                                       mass and layer, as a login reads them\n"
           "  krn-tool user-settings set FILE [--end-sound WAV | --system-sound]\n"
           "                                  [--end-window on|off]\n"
           "                                       write them as the program settings window\n"
           "                                       saves them; what is left out stays\n"
           "\n"
           "The console's users (folders in D/Users, passwords in the console's store or in\n"
           "FILE); the password is the first line of standard input, 1 to 9 digits:\n"
           "  krn-tool users list [--data-dir D] [--user-store FILE] [--json]\n"
           "                                       names, last logins, password forms\n"
           "  krn-tool users add NAME [...]        a new user with folder and password\n"
           "  krn-tool users verify NAME [...]     check the password as a login does\n"
           "  krn-tool users delete NAME [...]     check the password, then remove the user\n"
           "                                       D defaults to the console's program folder\n"
           "\n"
           "Service (the furnace on PATH; D is the console's program folder unless given):\n"
           "  krn-tool service-password [--data-dir D]\n"
           "                                       store the argon2id hash of the password on\n"
           "                                       standard input as D's service password\n"
           "  krn-tool logbook FILE [--serial N]   the calibration logbook, each entry with the\n"
           "                                       parameters it changed (\"old -> new\")\n"
           "  krn-tool service --port PATH [--data-dir D] [--json] COMMAND\n"
           "    params                             the furnace's settings and parameters\n"
           "    set FIELD VALUE                    an office parameter, by its logbook name\n"
           "    reset-counter                      the heater worktime counter to 0\n"
           "                                       (set and reset-counter read the service\n"
           "                                       password from standard input)\n"
           "    correction N                       the temperature correction, -299 to 300\n"
           "    support-temperature N              the idle temperature, 0 to 400\n"
           "    clock YYYY-MM-DD HH:MM             the furnace's clock\n"
           "    economy off|91..95|max             the vacuum pump control\n"
           "    cooler on|off, valve on|off        the cooler, the pressure valve\n"
           "    run PROCEDURE                      autotest, drive-calibration,\n"
           "                                       vacuum-calibration, temperature-correction,\n"
           "                                       overheat-adjustment or heater-firing, to its\n"
           "                                       end; Ctrl+C cancels it; progress on stderr\n"
           "  service exits 0 ok, 1 an error or an aborted procedure, 2 wrong usage (an\n"
           "  impossible date too), 4 no furnace, 5 refused (the password, a value below\n"
           "  its limit, vacuum of 3 % or more, a busy furnace); a refused command sends\n"
           "  nothing.\n"
           "\n"
           "Exit status: 0 success; 1 a layer fails its check, or the file holds no layer to\n"
           "check, an edit step is refused, WAV is not a PCM WAVE file (nothing is written\n"
           "then), the last run of `run` did not finish, or a users command is refused;\n"
           "2 wrong usage, and for `run` a FILE or row N that cannot be run, for `report` a\n"
           "row N the file does not have; 3 a file cannot\n"
           "be read or written, or is not a program or telemetry file (it has no [Mass]\n"
           "section), a telemetry command's FILE holds no recorded run, or a user cannot be\n"
           "added or deleted in full.\n";
}

} // namespace krn::tool
