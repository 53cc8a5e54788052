/*
 * Parses the `logbook` command and prints a calibration logbook as text, one line per entry.
 * showLogbook reads the file line by line and hands each line to readLogbookLine. It keeps the
 * last parameter block seen for each serial, so logbookEntryLine can compare an entry with that
 * furnace's entry before. The comparison runs through changes and the kFields table, and only the
 * fields whose text differs are listed.
 */
#include "app/tool/LogbookCommand.h"

#include "app/tool/Tool.h"
#include "app/tool/ValueOptions.h"
#include "app/tool/WholeNumber.h"
#include "core/DataFolders.h"
#include "service/LogbookReader.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <map>

namespace krn::tool {

namespace {

// The largest value --serial accepts; it fits both the int that wholeNumber returns and the
// uint32_t serial.
constexpr int kMaxSerial = 999'999'999;

// Stores the serial only when wholeNumber accepts it within 0..kMaxSerial; a false result tells
// the caller the value was rejected.
bool readSerial(std::string_view value, LogbookCommand& command) {
    const std::optional<int> serial = wholeNumber(value, kMaxSerial);
    if (serial)
        command.serial = static_cast<std::uint32_t>(*serial);
    return serial.has_value();
}

// Each entry pairs an option with the text that describes its value and the reader that stores
// that value.
constexpr std::array<ValueOption<LogbookCommand>, 1> kValueOptions{{
    {"--serial", "a serial number from 0 to 999999999", readSerial},
}};

// A field of the block as the line names it and its value as text.
struct Field {
    std::string_view name;
    // Renders this field of a parameter block as text; changes compares these texts to decide
    // whether a field changed.
    std::string (*text)(const ControllerParams&);
};

// Turns a pointer to a member into a text function, so one template serves every plain numeric
// field; numberText<&ControllerParams::workTime> prints p.workTime with std::to_string.
template <auto Member> std::string numberText(const ControllerParams& p) {
    return std::to_string(p.*Member);
}

// Joins the three reper voltages into one bracketed value such as "[1, 2, 3]", so a change in any
// of them shows as one field change.
std::string voltagesText(const ControllerParams& p) {
    return "[" + std::to_string(p.reperVoltages[0]) + ", " + std::to_string(p.reperVoltages[1]) +
           ", " + std::to_string(p.reperVoltages[2]) + "]";
}

// The order of this table is the order in which fields appear on each printed line; a field that
// is not listed here is never printed or compared.
constexpr std::array<Field, 17> kFields{{
    {"workTime", numberText<&ControllerParams::workTime>},
    {"reperCount", numberText<&ControllerParams::reperCount>},
    {"thermocoupleOffset", numberText<&ControllerParams::thermocoupleOffset>},
    {"vacuumOffset", numberText<&ControllerParams::vacuumOffset>},
    {"coefficient1", numberText<&ControllerParams::coefficient1>},
    {"coefficient2", numberText<&ControllerParams::coefficient2>},
    {"reperVoltages", voltagesText},
    {"closingPulses", numberText<&ControllerParams::closingPulses>},
    {"openingPulses", numberText<&ControllerParams::openingPulses>},
    {"reperTemperature", numberText<&ControllerParams::reperTemperature>},
    {"closingSeconds", numberText<&ControllerParams::closingSeconds>},
    {"openingSeconds", numberText<&ControllerParams::openingSeconds>},
    {"ambientOffset", numberText<&ControllerParams::ambientOffset>},
    {"overheat", numberText<&ControllerParams::overheat>},
    {"vacuumCoefficient", numberText<&ControllerParams::vacuumCoefficient>},
    {"heaterCounter", numberText<&ControllerParams::heaterCounter>},
    {"correction", numberText<&ControllerParams::correction>},
}};

// Builds the text after the colon. With no earlier block it writes "first entry, " and then every
// field as "name value". Otherwise it writes only the fields whose text differs, as "name old ->
// new", joined by ", ", or "no change" when none differ. For example, closingPulses 1860 before
// and 2100 now gives "closingPulses 1860 -> 2100".
std::string changes(const ControllerParams& now, const std::optional<ControllerParams>& before) {
    std::string text;
    for (const Field& field : kFields) {
        const std::string value = field.text(now);
        std::string item = std::string(field.name) + " ";
        if (!before)
            item += value;
        else if (const std::string old = field.text(*before); old != value)
            item += old + " -> " + value;
        else
            continue;
        // The separator goes before every item except the first.
        text += (text.empty() ? "" : ", ") + item;
    }
    if (!before)
        return "first entry, " + text;
    return text.empty() ? "no change" : text;
}

} // namespace

// Takes exactly one argument that is not an option as the file, plus an optional --serial; an
// unknown "--" option, a second file or no file gives an error and no command.
LogbookParse parseLogbookCommand(std::span<const std::string> args) {
    LogbookCommand command;
    std::optional<std::filesystem::path> file;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto taken =
                takeValueOption<LogbookCommand>(kValueOptions, args, i, command, "logbook")) {
            // An engaged result that is empty means the option was taken; a non-empty one is the
            // error to report.
            if (!taken->empty())
                return {std::nullopt, *taken};
        } else if (arg.starts_with("--")) {
            return {std::nullopt, "unknown option " + arg + " for logbook"};
        } else if (file) {
            return {std::nullopt, "logbook takes 1 file"};
        } else {
            file = pathFromUtf8(arg);
        }
    }
    if (!file)
        return {std::nullopt, "logbook takes 1 file"};
    command.file = *file;
    return {std::move(command), {}};
}

std::string logbookEntryLine(const LogbookEntry& entry,
                             const std::optional<ControllerParams>& before) {
    // snprintf writes at most the buffer's size, so even unusually wide field values cannot
    // overrun these 40 bytes.
    std::array<char, 40> time{};
    const LocalDateTime& t = entry.time;
    std::snprintf(time.data(), time.size(), "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    std::string line =
        std::string(time.data()) + " #" + std::to_string(entry.serial) + " model " +
        std::to_string(entry.model) + " " + std::string(logbookName(entry.procedure)) + " " +
        std::string(logbookName(entry.result)) + " step " + std::to_string(entry.step);
    // The error code appears only when the entry carries one.
    if (entry.error)
        line += " error " + std::to_string(*entry.error);
    return line + ": " + (entry.params ? changes(*entry.params, before) : "no parameters read");
}

int showLogbook(const LogbookCommand& command, std::ostream& out, std::ostream& err) {
    // Opened in binary mode, so a CRLF file leaves a trailing "\r" on each line; a blank line of
    // that kind is skipped below.
    std::ifstream in(command.file, std::ios::binary);
    if (!in) {
        err << "krn-tool: cannot read " << pathToUtf8(command.file) << "\n";
        return kExitFile;
    }
    // The last parameters seen of each furnace.
    std::map<std::uint32_t, ControllerParams> last;
    // Counts every line, blank ones included, so the messages name the line number as it stands in
    // the file.
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line == "\r")
            continue;
        const std::optional<LogbookEntry> entry = readLogbookLine(line);
        if (!entry) {
            err << "krn-tool: " << pathToUtf8(command.file) << ":" << number
                << ": not a logbook entry\n";
            continue;
        }
        // Looked up before this entry's own parameters are stored, so the comparison is with the
        // furnace's previous entry.
        const auto found = last.find(entry->serial);
        std::optional<ControllerParams> before;
        if (found != last.end())
            before = found->second;
        if (!command.serial || *command.serial == entry->serial)
            out << logbookEntryLine(*entry, before) << "\n";
        // An entry with no parameters read leaves the stored block unchanged, so the next entry
        // compares with the last one that had parameters.
        if (entry->params)
            last[entry->serial] = *entry->params;
    }
    // Lines that are not entries are reported, but they do not change the exit status.
    return kExitOk;
}

} // namespace krn::tool
