/*
 * Turns the words after "report" into a ReportCommand, then renders that command's layer row as a
 * PDF report page. Each value option in the table has its own reader, which checks the text and
 * stores it. parseReportCommand walks the arguments, lets the table take options and keeps the one
 * file name. writeReport loads the file content into a ProgramLibrary as the console does and
 * picks the row. It merges the furnace details from the options with those read from the file's
 * name and hands page, layer and profile scene to the writer.
 */
#include "app/tool/ReportCommand.h"

#include "app/tool/ProfileCommand.h"
#include "app/tool/TelemetryReport.h"
#include "app/tool/Tool.h"
#include "app/tool/ValueOptions.h"
#include "app/tool/WholeNumber.h"
#include "core/DataFolders.h"
#include "core/texts/ReportTexts.h"
#include "link/wire/FurnaceTables.h"
#include "programs/ProgramLibrary.h"

#include <array>
#include <charconv>
#include <limits>

namespace krn::tool {

namespace {

// The largest heater work time in hours the controller's counter (thousandths of an hour) holds.
constexpr std::uint32_t kMostHeaterHours = std::numeric_limits<std::uint32_t>::max() / 1000;

// Parses the whole text as an unsigned decimal no greater than max. Trailing characters, a sign,
// an empty text or overflow give nullopt; for example "255x" fails because the parse stops before
// the 'x'.
std::optional<std::uint32_t> number(std::string_view text, std::uint32_t max) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value > max)
        return std::nullopt;
    return value;
}

// An empty file name is refused, though the path is stored before the check.
bool readPdf(std::string_view text, ReportCommand& command) {
    command.pdf = pathFromUtf8(std::string(text));
    return !text.empty();
}

bool readRow(std::string_view text, ReportCommand& command) {
    const std::optional<int> row = wholeNumber(text, 0xFFFF);
    if (row)
        command.row = *row;
    return row.has_value();
}

// Only the exact texts "ru" and "en" pass; any other text leaves the language as it was.
bool readLanguage(std::string_view text, ReportCommand& command) {
    if (text != "ru" && text != "en")
        return false;
    command.language = text == "en" ? Language::English : Language::Russian;
    return true;
}

// Kept as free text; writeReport later puts it after the localized date label, in place of the
// page's own date line.
bool readDate(std::string_view text, ReportCommand& command) {
    command.date = std::string(text);
    return true;
}

bool readModel(std::string_view text, ReportCommand& command) {
    const auto model = number(text, std::numeric_limits<std::uint8_t>::max());
    if (model)
        command.model = static_cast<std::uint8_t>(*model);
    return model.has_value();
}

bool readSerial(std::string_view text, ReportCommand& command) {
    const auto serial = number(text, std::numeric_limits<std::uint32_t>::max());
    if (serial)
        command.serial = static_cast<std::uint32_t>(*serial);
    return serial.has_value();
}

// "M.NN": the major version and two digits of the minor one.
bool readFirmware(std::string_view text, ReportCommand& command) {
    const std::size_t dot = text.find('.');
    // The part after the dot must be exactly two characters. "1.05" gives major 1 and minor 5,
    // while "1.5" and "1.050" are refused before any number is read.
    if (dot == std::string_view::npos || text.size() - dot != 3)
        return false;
    const auto major = number(text.substr(0, dot), std::numeric_limits<std::uint8_t>::max());
    const auto minor = number(text.substr(dot + 1), 99);
    if (!major || !minor)
        return false;
    command.firmwareMajor = static_cast<std::uint8_t>(*major);
    command.firmwareMinor = static_cast<std::uint8_t>(*minor);
    return true;
}

// The cap keeps heaterHours * 1000 within 32 bits. The cap is 4294967 hours, and 4294967000 still
// fits, so furnaceOf forms the counter without wrapping.
bool readHeaterWorktime(std::string_view text, ReportCommand& command) {
    const auto hours = number(text, kMostHeaterHours);
    if (hours)
        command.heaterHours = static_cast<std::uint32_t>(*hours);
    return hours.has_value();
}

bool readUser(std::string_view text, ReportCommand& command) {
    command.user = std::string(text);
    return true;
}

constexpr std::array<ValueOption<ReportCommand>, 9> kValueOptions{{
    {"--pdf", "a file name", readPdf},
    {"--row", "a row number", readRow},
    {"--language", "ru or en", readLanguage},
    {"--date", "a text", readDate},
    {"--model", "a model code 0 to 255", readModel},
    {"--serial", "a serial number", readSerial},
    {"--firmware", "M.NN", readFirmware},
    {"--heater-worktime", "whole hours", readHeaterWorktime},
    {"--user", "a name", readUser},
}};

// The furnace the page names: what the command gives, else what the file's name says.
FurnaceStatus furnaceOf(const ReportCommand& command, const std::optional<TelemetryName>& name) {
    FurnaceStatus furnace;
    // The file name's model and serial count only when they fit the furnace fields. Otherwise each
    // falls back to 0 unless an option gives it.
    const bool named = name && name->model <= std::numeric_limits<std::uint8_t>::max() &&
                       name->serial <= std::numeric_limits<std::uint32_t>::max();
    // An option wins over the file name: --model 12 with a name carrying model 7 gives 12.
    furnace.modelCode = command.model.value_or(named ? static_cast<std::uint8_t>(name->model) : 0);
    furnace.serialNumber =
        command.serial.value_or(named ? static_cast<std::uint32_t>(name->serial) : 0);
    furnace.firmwareMajor = command.firmwareMajor;
    furnace.firmwareMinor = command.firmwareMinor;
    // The controller counts thousandths of an hour, little-endian from offset 0.
    const std::uint32_t counter = command.heaterHours * 1000;
    // Writes the counter into the first four parameter bytes, low byte first. For 2 hours the
    // counter is 2000 = 0x07D0, giving bytes D0 07 00 00.
    for (std::size_t i = 0; i < 4; ++i)
        furnace.controllerParams[i] = static_cast<std::uint8_t>(counter >> (8 * i));
    return furnace;
}

} // namespace

ReportParse parseReportCommand(std::span<const std::string> args) {
    ReportCommand command;
    std::optional<std::filesystem::path> file;
    bool pdf = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // `arg` is bound before takeValueOption may advance i, so it still names the option when
        // it is checked against "--pdf". A non-empty text coming back from the table is an error
        // and ends the parse.
        if (auto taken =
                takeValueOption<ReportCommand>(kValueOptions, args, i, command, "report")) {
            if (!taken->empty())
                return {std::nullopt, *taken};
            // The pdf path alone cannot show whether --pdf was given, so this flag records it.
            pdf = pdf || arg == "--pdf";
        } else if (arg.starts_with("--")) {
            return {std::nullopt, "unknown option " + arg + " for report"};
        } else if (file) {
            return {std::nullopt, "report takes 1 file"};
        } else {
            file = pathFromUtf8(arg);
        }
    }
    // A missing file is checked before a missing --pdf, so with neither present the file message
    // is the one shown.
    if (!file)
        return {std::nullopt, "report takes 1 file"};
    if (!pdf)
        return {std::nullopt, "report needs --pdf OUT"};
    command.file = *file;
    return {std::move(command), {}};
}

int writeReport(const ReportCommand& command, const ProgramFileContent& content, const Clock& clock,
                const ReportWriter& write, std::ostream& out, std::ostream& err) {
    ProgramLibrary library;
    // Builds the rows as the console numbers them after loading the file, across all masses.
    appendToLibrary(library, content);
    // The row is checked before the writer, so a bad row is a usage error even in a build that
    // cannot write PDF files.
    if (command.row >= library.rowCount()) {
        err << "krn-tool: report: no row " << command.row << " (the file has " << library.rowCount()
            << " layers)\n";
        return kExitUsage;
    }
    if (!write) {
        err << "krn-tool: report: this build cannot write PDF files\n";
        return kExitFile;
    }
    // Only the file name, not its folder, is parsed for model, serial and user.
    const std::optional<TelemetryName> name = telemetryNameOf(pathToUtf8(command.file.filename()));
    const FurnaceStatus furnace = furnaceOf(command, name);
    // `layer` refers into the local library, which lives until after the write call below, as
    // ReportDocument needs.
    const ProgParam& layer = library.params(command.row);
    // The user comes from --user, else from the file name, else is empty.
    const ReportInputs inputs{
        furnacePanelText(FurnacePanel::Model, furnace, command.language).value_or(""),
        furnace,
        command.user.value_or(name ? name->user : ""),
        clock.localNow(),
        {library.massNameOf(command.row), library.layerNameOf(command.row)},
        layer};
    ReportPage page = reportPage(inputs, command.language);
    // --date replaces the date line that reportPage built from the clock, keeping the localized
    // label in front.
    if (command.date)
        page.dateLine =
            std::string(texts::report::kReportDate.in(command.language)) + " " + *command.date;
    auto [view, run] = profileScene(layer, content, true);
    // A false return from the writer means the file could not be written and gives kExitFile; only
    // on success does the "wrote" line go to out.
    if (!write({std::move(page), layer, view, run, {kConsoleGraphSize, MarginRule::Standard}},
               command.pdf)) {
        err << "krn-tool: cannot write " << pathToUtf8(command.pdf) << "\n";
        return kExitFile;
    }
    out << "wrote " << pathToUtf8(command.pdf) << "\n";
    return kExitOk;
}

} // namespace krn::tool
