/*
 * Parses the simulator's command line into SimRunOptions and writes its --help text, both from one
 * table of OptionSpec entries. Each entry carries a setter that checks its value text and, on
 * success, writes into the options. A numeric entry gets its setter and the range shown in help
 * from the same pair of bounds, so the two cannot disagree. parseSimOptions looks each argument up
 * in the table. simUsage prints the table grouped under its headings, then the controller's error
 * numbers and the trainer commands.
 */
#include "sim/SimOptions.h"

#include "core/texts/LinkTexts.h"
#include "sim/NumberText.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <type_traits>
#include <vector>

namespace krn::sim {

namespace {

// The seconds become a double duration converted to SimDuration, and duration_cast truncates any
// fraction of a tick.
SimDuration fromSeconds(double seconds) {
    return std::chrono::duration_cast<SimDuration>(std::chrono::duration<double>(seconds));
}

// Numbers joined by `separator`, exactly `count` of them; empty when malformed.
std::optional<std::vector<int>> parseParts(std::string_view text, char separator,
                                           std::size_t count) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // npos as the length makes substr take the rest of the text, which is the last part.
        const std::size_t length = end == std::string_view::npos ? end : end - start;
        // Each part must parse as a number 0..9999, otherwise the whole text is rejected.
        const auto part = parseNumber<int>(text.substr(start, length), 0, 9999);
        if (!part)
            return std::nullopt;
        parts.push_back(*part);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (parts.size() != count)
        return std::nullopt;
    return parts;
}

using Setter = std::function<bool(SimRunOptions&, std::string_view)>;

// One option of the command line: how it is read and how --help describes it. A flag has no
// value and its setter ignores the text.
struct OptionSpec {
    std::string_view group; // the help's heading; the table lists each group's options together
    std::string_view name;
    std::string_view value; // the value's placeholder; empty for a flag
    std::string_view help;
    std::string range;     // the values the setter accepts, when they are a range of numbers
    std::string_view note; // after the range: the default
    // Returns false to reject the value, which parseSimOptions reports as a bad value for the
    // option.
    Setter set;
};

// Floating bounds print with up to 15 significant digits and no trailing zeros, so 0.01 shows as
// 0.01 and 1000.0 as 1000, and integers go through to_string.
template <typename Number> std::string numberText(Number value) {
    if constexpr (std::is_floating_point_v<Number>) {
        char text[32];
        std::snprintf(text, sizeof text, "%.15g", value);
        return text;
    } else {
        return std::to_string(value);
    }
}

// A number within [low, high]: the setter checks the bounds and the help shows them.
struct NumberOption {
    Setter set;
    std::string range;
};

template <typename Number>
NumberOption number(Number low, Number high, std::function<void(SimRunOptions&, Number)> apply) {
    // The bounds and apply are captured by value, so the setter stays usable after this call
    // returns. apply runs only for a value within the bounds.
    return {[=](SimRunOptions& o, std::string_view text) {
                const auto value = parseNumber<Number>(text, low, high);
                if (value)
                    apply(o, *value);
                return value.has_value();
            },
            numberText(low) + ".." + numberText(high)};
}

// Moves the range and setter out of the NumberOption into the spec.
OptionSpec numeric(std::string_view group, std::string_view name, std::string_view value,
                   std::string_view help, std::string_view note, NumberOption option) {
    return {group, name, value, help, std::move(option.range), note, std::move(option.set)};
}

// No range is shown, so the note alone describes the value, and the setter checks the format
// itself.
OptionSpec formatted(std::string_view group, std::string_view name, std::string_view value,
                     std::string_view help, std::string_view note, Setter set) {
    return {group, name, value, help, {}, note, std::move(set)};
}

// The value placeholder stays empty, and that alone makes parseSimOptions treat the option as a
// flag that takes no argument.
OptionSpec flag(std::string_view group, std::string_view name, std::string_view help,
                std::function<void(SimRunOptions&)> apply) {
    return {group,
            name,
            {},
            help,
            {},
            {},
            [apply = std::move(apply)](SimRunOptions& o, std::string_view) {
                // The text is always empty for a flag and is not read.
                apply(o);
                return true;
            }};
}

// "2.15" gives major 2 and minor 15. The parts' 0..9999 range is narrowed here to 255 and 99, so
// the casts to uint8_t keep the whole value.
bool setFirmware(SimRunOptions& o, std::string_view text) {
    const auto parts = parseParts(text, '.', 2);
    if (!parts || (*parts)[0] > 255 || (*parts)[1] > 99)
        return false;
    o.config.identity.firmwareMajor = static_cast<std::uint8_t>((*parts)[0]);
    o.config.identity.firmwareMinor = static_cast<std::uint8_t>((*parts)[1]);
    return true;
}

// Three parts in day, month, year order, checked as day 1..31, month 1..12 and a two-digit year
// 0..99.
bool setBuildDate(SimRunOptions& o, std::string_view text) {
    const auto parts = parseParts(text, '.', 3);
    if (!parts || (*parts)[0] < 1 || (*parts)[0] > 31 || (*parts)[1] < 1 || (*parts)[1] > 12 ||
        (*parts)[2] > 99)
        return false;
    o.config.identity.buildDay = static_cast<std::uint8_t>((*parts)[0]);
    o.config.identity.buildMonth = static_cast<std::uint8_t>((*parts)[1]);
    o.config.identity.buildYear = static_cast<std::uint8_t>((*parts)[2]);
    return true;
}

// "YYYY-MM-DDTHH:MM:SS".
bool setClock(SimRunOptions& o, std::string_view text) {
    // Splits at the first 'T' into a '-' date and a ':' time of three numbers each, and accepts
    // only years 2000..2099.
    const std::size_t t = text.find('T');
    if (t == std::string_view::npos)
        return false;
    const auto date = parseParts(text.substr(0, t), '-', 3);
    const auto time = parseParts(text.substr(t + 1), ':', 3);
    if (!date || !time || (*date)[0] < 2000 || (*date)[0] > 2099)
        return false;
    o.config.clockStart = {(*date)[0], (*date)[1], (*date)[2], (*time)[0], (*time)[1], (*time)[2]};
    // Set only once the text is accepted, so a rejected --clock leaves clockGiven as it was.
    o.clockGiven = true;
    return true;
}

// The heading doubles as the group key. simUsage starts a new heading whenever the group changes,
// so each group's options must stay together in the table.
constexpr std::string_view kIdentity = "Identity:";
constexpr std::string_view kTime = "Time and physics:";
constexpr std::string_view kFaults = "Faults:";
constexpr std::string_view kRunning = "Running:";

const std::vector<OptionSpec>& optionTable() {
    using O = SimRunOptions;
    // Built once on first use as a function-local static and shared by findOption and simUsage.
    // The order here is the help's order.
    static const std::vector<OptionSpec> options{
        numeric(kIdentity, "--model", "N", "model code", "(default 23)",
                number<int>(1, 255,
                            [](O& o, int v) {
                                // The 1..255 bounds fit uint8_t, so the cast loses nothing.
                                o.config.identity.modelCode = static_cast<std::uint8_t>(v);
                            })),
        formatted(kIdentity, "--firmware", "A.B", "firmware version", "(default 2.15)",
                  setFirmware),
        formatted(kIdentity, "--build-date", "D.M.YY", "controller build date", "(default 14.3.24)",
                  setBuildDate),
        numeric(kIdentity, "--serial", "N", "serial number", "(default 230417)",
                number<std::uint32_t>(
                    0, 999'999, [](O& o, std::uint32_t v) { o.config.identity.serialNumber = v; })),
        numeric(kTime, "--speed", "F", "simulated seconds per real second", "(default 1)",
                number<double>(0.01, 1000.0, [](O& o, double v) { o.speed = v; })),
        flag(kTime, "--unpaced", "send reply bytes at once instead of at 9600 baud",
             [](O& o) { o.config.timing.paced = false; }),
        formatted(kTime, "--clock", "YYYY-MM-DDTHH:MM:SS", "controller clock at start",
                  "(default: this computer's time)", setClock),
        numeric(kTime, "--ambient", "C", "room temperature", "(default 22)",
                number<double>(-20.0, 60.0, [](O& o, double v) { o.config.thermal.ambient = v; })),
        numeric(kTime, "--start-temperature", "C", "muffle temperature at power-on",
                "(default: the room's)",
                number<double>(-20.0, 1200.0, [](O& o, double v) { o.startTemperature = v; })),
        numeric(kTime, "--support-temperature", "C", "idle temperature", "(default 400)",
                number<int>(0, 400,
                            [](O& o, int v) {
                                // The 0..400 bounds fit uint16_t, so the cast loses nothing.
                                o.config.supportTemperature = static_cast<std::uint16_t>(v);
                            })),
        numeric(
            kTime, "--end-hold", "S", "seconds on the end step before finish",
            "(default 5; 0: at once)",
            number<double>(0.0, 60.0, [](O& o, double v) { o.config.endHold = fromSeconds(v); })),
        // At a high --speed the finish before an armed stand-by would pass between two polls.
        numeric(kTime, "--standby-delay", "S", "seconds in finish before an armed stand-by",
                "(default 5)",
                number<double>(0.0, 600.0,
                               [](O& o, double v) { o.config.standbyDelay = fromSeconds(v); })),
        numeric(kTime, "--seed", "N", "seed for every random choice", "(default 1)",
                number<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max(),
                                      [](O& o, std::uint64_t v) { o.config.seed = v; })),
        numeric(kFaults, "--drop", "SHARE", "share of replies lost", {},
                number<double>(0.0, 1.0, [](O& o, double v) { o.config.faults.dropShare = v; })),
        numeric(kFaults, "--corrupt", "SHARE", "share of replies with a flipped bit", {},
                number<double>(0.0, 1.0, [](O& o, double v) { o.config.faults.corruptShare = v; })),
        numeric(kFaults, "--delay", "MS", "delay before every reply", {},
                number<int>(0, 60'000,
                            [](O& o, int v) {
                                // Parsed as an int of milliseconds, unlike the trainer's delay
                                // command, which parses a double.
                                o.config.faults.replyDelay = std::chrono::milliseconds(v);
                            })),
        flag(kFaults, "--silent", "answer nothing", [](O& o) { o.config.faults.silent = true; }),
        numeric(
            kFaults, "--error", "N", "start in error mode with error number N",
            "(the numbers follow)",
            number<int>(0, 255, [](O& o, int v) { o.startError = static_cast<std::uint8_t>(v); })),
        numeric(kFaults, "--unplug-after", "S", "pull the cable after S simulated seconds", {},
                number<double>(0.0, 1e6, [](O& o, double v) { o.unplugAfterSeconds = v; })),
        numeric(kFaults, "--unplug-for", "S", "plug it back in after S more seconds", {},
                number<double>(0.1, 1e6, [](O& o, double v) { o.unplugForSeconds = v; })),
        formatted(kRunning, "--link", "PATH",
                  "keep a symbolic link to the port at PATH (an existing link is replaced)", {},
                  [](O& o, std::string_view v) {
                      // The path is stored even when empty, but an empty path is then rejected as
                      // a bad value.
                      o.linkPath = std::string(v);
                      return !v.empty();
                  }),
        numeric(
            kRunning, "--parent-pid", "PID",
            "end when the process PID is no longer this one's parent", {},
            number<int>(1, std::numeric_limits<int>::max(), [](O& o, int v) { o.parentPid = v; })),
        flag(kRunning, "--no-control", "do not read trainer commands from standard input",
             [](O& o) { o.control = false; }),
        flag(kRunning, "--verbose", "log every command with its argument bytes in hex",
             [](O& o) { o.verbose = true; }),
    };
    return options;
}

// A linear search for the exact name. nullptr for a name the table lacks, which parseSimOptions
// reports as an unknown option.
const OptionSpec* findOption(std::string_view name) {
    const auto& table = optionTable();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const OptionSpec& o) { return o.name == name; });
    return found == table.end() ? nullptr : &*found;
}

// "  --model N  model code, 1..255 (default 23)", the description in a column of its own.
std::string optionLine(const OptionSpec& option) {
    // A name with its placeholder shorter than 25 characters is padded out to column 25, and a
    // longer one gets two spaces instead. "  --model N" is 11 characters, so 14 spaces follow it.
    constexpr std::size_t kColumn = 25;
    std::string line = "  " + std::string(option.name);
    if (!option.value.empty())
        line += " " + std::string(option.value);
    line += std::string(line.size() < kColumn ? kColumn - line.size() : 2, ' ');
    line += option.help;
    if (!option.range.empty())
        line += ", " + option.range;
    if (!option.note.empty())
        line += " " + std::string(option.note);
    return line + "\n";
}

// The controller's error numbers with the first line of the text the console shows for each.
std::string errorNumbersText() {
    // When a text that starts with '#' has no newline, find returns npos, and npos + 1 wraps to 0.
    // min then removes nothing and the text stays whole.
    const auto firstLine = [](std::string_view text) {
        // The texts start with their number line ("#4"), which the list shows anyway.
        if (text.starts_with('#'))
            text.remove_prefix(std::min(text.find('\n') + 1, text.size()));
        return std::string(text.substr(0, text.find('\n')));
    };
    const auto& errors = texts::link::kFurnaceErrors;
    std::string out = "Error numbers (--error, and error N and error-at S E below), as the console "
                      "shows them:\n";
    // Numbers below the table's size take their own text, and every number from the size up to 255
    // shares the generic text.
    for (std::size_t number = 0; number < errors.size(); ++number)
        out += "  " + std::to_string(number) + "  " + firstLine(errors[number].en) + "\n";
    out += "  " + std::to_string(errors.size()) + "..255  " +
           firstLine(texts::link::kOtherFurnaceError.en) + "\n";
    return out;
}

// A failure in which neither help nor version was asked for.
ParsedOptions failed(std::string error) {
    return {std::nullopt, std::move(error), false, false};
}

} // namespace

// Arguments are read left to right, and a repeated option overwrites the earlier value. --help or
// --version returns at once, so anything after it is not read.
ParsedOptions parseSimOptions(std::span<const std::string_view> args) {
    SimRunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h")
            return {std::nullopt, {}, true, false};
        if (arg == "--version")
            return {std::nullopt, {}, false, true};
        const OptionSpec* option = findOption(arg);
        if (!option)
            return failed("unknown option " + std::string(arg));
        // A flag's setter gets empty text and always accepts it.
        if (option->value.empty()) {
            option->set(options, {});
            continue;
        }
        // The value is simply the next argument, even one that starts with "--".
        if (i + 1 >= args.size())
            return failed(std::string(arg) + " needs a value");
        // ++i consumes the value so the loop resumes after it, and args[i] in the message is that
        // value.
        if (!option->set(options, args[++i]))
            return failed("bad value for " + std::string(arg) + ": " + std::string(args[i]));
    }
    // Done after every option is read, so --ambient and --start-temperature may come in either
    // order. Without --start-temperature the muffle starts at room temperature.
    options.config.thermal.initialTemperature =
        options.startTemperature.value_or(options.config.thermal.ambient);
    return {options, {}, false, false};
}

// Options print in table order under a heading each time the group changes. --help and --version
// follow by hand because the table does not hold them and parseSimOptions handles them first.
std::string simUsage() {
    std::string out = R"(krn-furnace-sim: a simulated KRN furnace controller on a pseudo-terminal.
The first line on standard output is the port path; a new line follows whenever the cable
is plugged in again. Log lines go to standard error.
)";
    // Starts empty so the first option always prints its heading.
    std::string_view group;
    for (const OptionSpec& option : optionTable()) {
        if (option.group != group) {
            group = option.group;
            out += "\n" + std::string(group) + "\n";
        }
        out += optionLine(option);
    }
    out += "  --help                 this text\n"
           "  --version              the version of this build\n\n";
    out += errorNumbersText();
    out += R"(
Trainer commands on standard input (one a line): help, status, error N, clear,
drop SHARE, corrupt SHARE, delay MS, silent on|off, unplug [S], replug,
panel-start [NUMBER], panel-pause (the panel's key: pauses or resumes the running
program), status also says "standby armed" after a StandBy during a program,
library, quit.
The vacuum system (status lists what is in force):
  vacuum-fault on|off     report a vacuum system fault (state bit 0x10)
  low-vacuum on|off       report a low vacuum level (state bit 0x80)
  leak PERCENT            the pump reaches at most PERCENT of vacuum, 0..100; 100 seals it
Named faults, each striking exactly where named (status lists the armed ones):
  no-reply N once|always  no reply to command N, the next time or until disarmed
  refuse-record K         refuse record K of a library transfer (from 1, in each transfer)
  repeat-chunk K          answer 3 to chunk K of the newer transfer (from 1, in each transfer)
  bad-checksum            a wrong checksum on the next reply
  error-at S E            error E at second S of a running program
  disarm KIND|all         KIND: no-reply, refuse-record, repeat-chunk, bad-checksum, error-at
)";
    return out;
}

} // namespace krn::sim
