/*
 * Turns the arguments after `steps` into a StepsShow and prints one layer row's step table.
 * parseStepsCommand walks the arguments once. It hands --row, --zone and --language to takeValue,
 * which consumes the argument after the option, and it insists on exactly one file and a --row.
 * showSteps loads the file's content into a ProgramLibrary, checks the row against its row count
 * and gets that row's step texts in the chosen language. It then renders them with json or text,
 * and with a zone both ask stepProgress for the ticked and selected rows.
 */
#include "app/tool/StepsCommand.h"

#include "app/tool/JsonText.h"
#include "app/tool/Tool.h"
#include "app/tool/WholeNumber.h"
#include "programs/ProgramLibrary.h"
#include "run/StepTable.h"

#include <string_view>
#include <vector>

namespace krn::tool {

namespace {

// The highest zone --zone accepts and the bound handed to wholeNumber for it. It also keeps the
// value within the std::uint8_t of StepsShow::zone.
constexpr int kLastZone = 31;

// Reads the value of `option` at args[i + 1] into `command`; the error text when it cannot.
std::string takeValue(std::string_view option, std::span<const std::string> args, std::size_t& i,
                      StepsShow& command) {
    // The option is the last argument, so there is nothing to read as its value.
    if (i + 1 >= args.size())
        return "steps: " + std::string(option) + " needs a value";
    // Advancing i here makes the caller's loop step over the value, so it is not read again as the
    // file.
    const std::string& text = args[++i];
    if (option == "--language") {
        // Only the exact lowercase words are taken, so "EN" or "english" are refused.
        if (text != "ru" && text != "en")
            return "steps: --language takes ru or en, not " + text;
        command.language = text == "en" ? Language::English : Language::Russian;
        return {};
    }
    const bool row = option == "--row";
    // --row is bounded by 0xFFFF here; whether the file really has that row is checked later by
    // showSteps.
    const std::optional<int> value = wholeNumber(text, row ? 0xFFFF : kLastZone);
    if (!value)
        return "steps: " + std::string(option) + " takes " +
               (row ? "a row number" : "a zone from 0 to 31") + ", not " + text;
    if (row)
        command.row = *value;
    else
        command.zone = static_cast<std::uint8_t>(*value);
    return {};
}

std::string json(const StepsShow& command, const ProgParam& layer,
                 const std::vector<std::string>& rows) {
    std::string out = layer.isPressing() ? "{\"kind\": \"pressing\", " : "{\"kind\": \"firing\", ";
    out +=
        command.language == Language::English ? "\"language\": \"en\", " : "\"language\": \"ru\", ";
    out += "\"rows\": [";
    // Rows and colours are two arrays of equal length, and index i of each describes the same row;
    // a row without a colour gets null.
    for (std::size_t i = 0; i < rows.size(); ++i)
        out += (i == 0 ? "" : ", ") + jsonString(rows[i]);
    out += "], \"colours\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::optional<std::uint32_t> colour = stepRowColour(layer, i);
        out += (i == 0 ? "" : ", ") + (colour ? std::to_string(*colour) : std::string("null"));
    }
    out += "]";
    // With --zone 3, for example, the object gains "zone": 3, the indices of the ticked rows and
    // the selected row's index.
    if (command.zone) {
        const QuickTableState table = stepProgress(layer, *command.zone);
        std::vector<std::size_t> ticked;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rowTicked(table, i))
                ticked.push_back(i);
        out += ", \"zone\": " + std::to_string(*command.zone) +
               ", \"ticked\": " + jsonArray(ticked) +
               ", \"selected\": " + std::to_string(table.selected);
    }
    return out + "}\n";
}

// One row a line; with a zone each row says whether it is ticked ("[x]") and the selected row
// is marked with ">".
std::string text(const StepsShow& command, const ProgParam& layer,
                 const std::vector<std::string>& rows) {
    std::string out;
    const std::optional<QuickTableState> table =
        command.zone ? std::optional(stepProgress(layer, *command.zone)) : std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The prefix appears only with a zone. If row 2 is selected and ticked, its line starts ">
        // [x] ", and a row that is neither starts with two spaces and "[ ] ".
        if (table)
            out += std::string(table->selected == i ? "> " : "  ") +
                   (rowTicked(*table, i) ? "[x] " : "[ ] ");
        out += rows[i] + "\n";
    }
    return out;
}

} // namespace

StepsParse parseStepsCommand(std::span<const std::string> args) {
    StepsShow command;
    std::optional<std::filesystem::path> file;
    // StepsShow::row defaults to 0, so this flag is what tells a missing --row apart from an
    // explicit --row 0.
    bool row = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            command.json = true;
        } else if (arg == "--row" || arg == "--zone" || arg == "--language") {
            // The first bad option ends parsing; a repeated option simply overwrites the earlier
            // value.
            if (std::string error = takeValue(arg, args, i, command); !error.empty())
                return {std::nullopt, error};
            row = row || arg == "--row";
        } else if (arg.starts_with("--")) {
            return {std::nullopt, "unknown option " + arg + " for steps"};
        } else if (file) {
            return {std::nullopt, "steps takes 1 file"};
        } else {
            file = arg;
        }
    }
    if (!file)
        return {std::nullopt, "steps takes 1 file"};
    if (!row)
        return {std::nullopt, "steps needs --row N"};
    command.file = *file;
    return {command, {}};
}

int showSteps(const StepsShow& command, const ProgramFileContent& content, std::ostream& out,
              std::ostream& err) {
    ProgramLibrary library;
    appendToLibrary(library, content);
    // Rows are counted over all masses. A file of 5 layers accepts --row 0 to 4, and --row 5
    // prints the error and exits with the usage status.
    if (command.row >= library.rowCount()) {
        err << "krn-tool: steps: no row " << command.row << " (the file has " << library.rowCount()
            << " layers)\n";
        return kExitUsage;
    }
    const ProgParam& layer = library.params(command.row);
    const std::vector<std::string> rows = stepTexts(layer, command.language);
    out << (command.json ? json(command, layer, rows) : text(command, layer, rows));
    return kExitOk;
}

} // namespace krn::tool
