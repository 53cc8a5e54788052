#include "sim/SimOptions.h"

#include "sim/NumberText.h"

#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace krn::sim {

namespace {

// Numbers joined by `separator`, exactly `count` of them; empty when malformed.
std::optional<std::vector<int>> parseParts(std::string_view text, char separator,
                                           std::size_t count) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        const std::size_t length = end == std::string_view::npos ? end : end - start;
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

template <typename Number>
Setter number(Number low, Number high, std::function<void(SimRunOptions&, Number)> apply) {
    return [=](SimRunOptions& o, std::string_view text) {
        const auto value = parseNumber<Number>(text, low, high);
        if (value)
            apply(o, *value);
        return value.has_value();
    };
}

bool setFirmware(SimRunOptions& o, std::string_view text) {
    const auto parts = parseParts(text, '.', 2);
    if (!parts || (*parts)[0] > 255 || (*parts)[1] > 99)
        return false;
    o.config.identity.firmwareMajor = static_cast<std::uint8_t>((*parts)[0]);
    o.config.identity.firmwareMinor = static_cast<std::uint8_t>((*parts)[1]);
    return true;
}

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
    const std::size_t t = text.find('T');
    if (t == std::string_view::npos)
        return false;
    const auto date = parseParts(text.substr(0, t), '-', 3);
    const auto time = parseParts(text.substr(t + 1), ':', 3);
    if (!date || !time || (*date)[0] < 2000 || (*date)[0] > 2099)
        return false;
    o.config.clockStart = {(*date)[0], (*date)[1], (*date)[2], (*time)[0], (*time)[1], (*time)[2]};
    o.clockGiven = true;
    return true;
}

const std::map<std::string_view, Setter>& valueOptions() {
    using O = SimRunOptions;
    static const std::map<std::string_view, Setter> options{
        {"--model", number<int>(1, 255,
                                [](O& o, int v) {
                                    o.config.identity.modelCode = static_cast<std::uint8_t>(v);
                                })},
        {"--firmware", setFirmware},
        {"--build-date", setBuildDate},
        {"--serial",
         number<std::uint32_t>(0, 999'999,
                               [](O& o, std::uint32_t v) { o.config.identity.serialNumber = v; })},
        {"--speed", number<double>(0.01, 1000.0, [](O& o, double v) { o.speed = v; })},
        {"--seed", number<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max(),
                                         [](O& o, std::uint64_t v) { o.config.seed = v; })},
        {"--drop", number<double>(0.0, 1.0, [](O& o, double v) { o.config.faults.dropShare = v; })},
        {"--corrupt",
         number<double>(0.0, 1.0, [](O& o, double v) { o.config.faults.corruptShare = v; })},
        {"--delay", number<int>(0, 60'000,
                                [](O& o, int v) {
                                    o.config.faults.replyDelay = std::chrono::milliseconds(v);
                                })},
        {"--error",
         number<int>(0, 255, [](O& o, int v) { o.startError = static_cast<std::uint8_t>(v); })},
        {"--unplug-after",
         number<double>(0.0, 1e6, [](O& o, double v) { o.unplugAfterSeconds = v; })},
        {"--unplug-for", number<double>(0.1, 1e6, [](O& o, double v) { o.unplugForSeconds = v; })},
        {"--ambient",
         number<double>(-20.0, 60.0, [](O& o, double v) { o.config.thermal.ambient = v; })},
        {"--start-temperature",
         number<double>(-20.0, 1200.0, [](O& o, double v) { o.startTemperature = v; })},
        {"--support-temperature", number<int>(0, 400,
                                              [](O& o, int v) {
                                                  o.config.supportTemperature =
                                                      static_cast<std::uint16_t>(v);
                                              })},
        {"--clock", setClock},
        {"--link",
         [](O& o, std::string_view v) {
             o.linkPath = std::string(v);
             return !v.empty();
         }},
    };
    return options;
}

const std::map<std::string_view, std::function<void(SimRunOptions&)>>& flagOptions() {
    using O = SimRunOptions;
    static const std::map<std::string_view, std::function<void(SimRunOptions&)>> flags{
        {"--unpaced",
         [](O& o) {
             o.config.timing.paced = false;
         }},
        {"--silent",
         [](O& o) {
             o.config.faults.silent = true;
         }},
        {"--no-control",
         [](O& o) {
             o.control = false;
         }},
        {"--verbose",
         [](O& o) {
             o.verbose = true;
         }},
    };
    return flags;
}

} // namespace

ParsedOptions parseSimOptions(std::span<const std::string_view> args) {
    SimRunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h")
            return {std::nullopt, {}, true};
        if (const auto flag = flagOptions().find(arg); flag != flagOptions().end()) {
            flag->second(options);
            continue;
        }
        const auto option = valueOptions().find(arg);
        if (option == valueOptions().end())
            return {std::nullopt, "unknown option " + std::string(arg), false};
        if (i + 1 >= args.size())
            return {std::nullopt, std::string(arg) + " needs a value", false};
        if (!option->second(options, args[++i]))
            return {std::nullopt, "bad value for " + std::string(arg) + ": " + std::string(args[i]),
                    false};
    }
    options.config.thermal.initialTemperature =
        options.startTemperature.value_or(options.config.thermal.ambient);
    return {options, {}, false};
}

std::string simUsage() {
    return R"(krn-furnace-sim: a simulated KRN furnace controller on a pseudo-terminal.
The first line on standard output is the port path; a new line follows whenever the cable
is plugged in again. Log lines go to standard error.

Identity:
  --model N              model code (default 23)
  --firmware A.B         firmware version (default 2.15)
  --build-date D.M.YY    controller build date (default 14.3.24)
  --serial N             serial number, 0..999999 (default 230417)
Time and physics:
  --speed F              simulated seconds per real second, 0.01..1000 (default 1)
  --unpaced              send reply bytes at once instead of at 9600 baud
  --clock YYYY-MM-DDTHH:MM:SS  controller clock at start (default: this computer's time)
  --ambient C            room temperature (default 22)
  --start-temperature C  muffle temperature at power-on (default: the room's)
  --support-temperature C  idle temperature, 0..400 (default 400)
  --seed N               seed for every random choice (default 1)
Faults:
  --drop SHARE           share of replies lost, 0..1
  --corrupt SHARE        share of replies with a flipped bit, 0..1
  --delay MS             delay before every reply
  --silent               answer nothing
  --error N              start in error mode with error number N
  --unplug-after S       pull the cable after S simulated seconds
  --unplug-for S         plug it back in after S more seconds
Running:
  --link PATH            keep a symbolic link to the port at PATH (an existing link is replaced)
  --no-control           do not read trainer commands from standard input
  --verbose              log every command
  --help                 this text

Trainer commands on standard input (one a line): help, status, error N, clear,
drop SHARE, corrupt SHARE, delay MS, silent on|off, unplug [S], replug,
panel-start [NUMBER], library, quit.
Named faults, each striking exactly where named (status lists the armed ones):
  no-reply N once|always  no reply to command N, the next time or until disarmed
  refuse-record K         refuse record K of a library transfer (from 1, in each transfer)
  repeat-chunk K          answer 3 to chunk K of the newer transfer (from 1, in each transfer)
  bad-checksum            a wrong checksum on the next reply
  error-at S E            error E at second S of a running program
  disarm KIND|all         KIND: no-reply, refuse-record, repeat-chunk, bad-checksum, error-at
)";
}

} // namespace krn::sim
