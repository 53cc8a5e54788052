/*
 * Parses the `program` command and prints the controller step program built from one layer row for
 * a given model, as JSON words or as a table. showProgram loads the file's rows into a
 * ProgramLibrary and picks pressingStepProgram or firingStepProgram by the layer's kind. It warns
 * on `err` when values were held at a limit, then formats the words. The table reads the header
 * words first, then a step word and a parameter word for each step.
 */
#include "app/tool/ProgramCommand.h"

#include "app/tool/Tool.h"
#include "app/tool/WholeNumber.h"
#include "link/programming/StepProgram.h"
#include "programs/ProgramLibrary.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace krn::tool {

namespace {

// Reads one "--row N" or "--model CODE" pair into `command`; the error text when it cannot.
std::string takeValue(std::string_view option, std::span<const std::string> args, std::size_t& i,
                      ProgramShow& command) {
    // An option given as the last argument has no value to take.
    if (i + 1 >= args.size())
        return "program: " + std::string(option) + " needs a value";
    // Moves i onto the value, so the parser's loop resumes after it.
    const std::string& text = args[++i];
    const bool row = option == "--row";
    // Rows go up to 0xFFFF and model codes up to 0xFF, so the cast to uint8_t below cannot wrap.
    const std::optional<int> value = wholeNumber(text, row ? 0xFFFF : 0xFF);
    if (!value)
        return "program: " + std::string(option) + " takes " +
               (row ? "a row number" : "a model code from 0 to 255") + ", not " + text;
    if (row)
        command.row = *value;
    else
        command.model = static_cast<std::uint8_t>(*value);
    return {};
}

std::string_view kindName(unsigned kind) {
    // Names indexed by the top four bits of a step word; kinds 13 to 15 fall outside the table and
    // print as "unknown".
    static constexpr std::array<std::string_view, 13> kNames{
        "-",    "open table", "opening time", "table lift", "heat",     "hold", "firing end",
        "cool", "end",        "kind 9",       "kind 10",    "continue", "press"};
    return kind < kNames.size() ? kNames[kind] : "unknown";
}

std::string json(const StepProgram& program) {
    // Words are printed in stored order as decimal numbers, header words first.
    std::string out = program.kind == StepProgram::Kind::Firing ? "{\"kind\": \"firing\", "
                                                                : "{\"kind\": \"pressing\", ";
    out += "\"words\": [";
    for (std::size_t i = 0; i < program.words.size(); ++i)
        out += (i == 0 ? "" : ", ") + std::to_string(program.words[i]);
    return out + "]}\n";
}

std::string table(const StepProgram& program) {
    const auto& w = program.words;
    char line[128];
    // Reads the first four words as the header: the first two are printed as the vacuum on and off
    // stages, and the next two as plain numbers.
    std::snprintf(line, sizeof line,
                  "header: vacuum on at stage %u, off at stage %u; words 2, 3: %u, %u\n", w[0],
                  w[1], w[2], w[3]);
    std::string out = line;
    out += "step  step word  parameter  kind\n";
    for (std::size_t step = 0; step < StepProgram::kStepCount; ++step) {
        // Each step takes two words after the header, the step word and then its parameter; step 2
        // reads words kHeaderWords+4 and kHeaderWords+5.
        const std::uint16_t word = w[StepProgram::kHeaderWords + 2 * step];
        const std::uint16_t parameter = w[StepProgram::kHeaderWords + 2 * step + 1];
        // The step word splits into a kind in its top 4 bits and a 12-bit value; 0x4123 is kind 4,
        // "heat", with value 291.
        std::snprintf(line, sizeof line, "%4zu  0x%04X     %9u  %s (value %u)\n", step,
                      unsigned{word}, unsigned{parameter}, kindName(word >> 12).data(),
                      unsigned{word & 0x0FFFu});
        out += line;
    }
    return out;
}

} // namespace

ProgramParse parseProgramCommand(std::span<const std::string> args) {
    ProgramShow command;
    std::optional<std::filesystem::path> file;
    bool row = false;
    bool model = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            command.json = true;
        } else if (arg == "--row" || arg == "--model") {
            // The option's flag is set only after its value was read, and both flags must be set
            // before a command is returned.
            if (std::string error = takeValue(arg, args, i, command); !error.empty())
                return {std::nullopt, error};
            (arg == "--row" ? row : model) = true;
        } else if (arg.starts_with("--")) {
            return {std::nullopt, "unknown option " + arg + " for program"};
        } else if (file) {
            return {std::nullopt, "program takes 1 file"};
        } else {
            file = arg;
        }
    }
    if (!file)
        return {std::nullopt, "program takes 1 file"};
    if (!row || !model)
        return {std::nullopt, "program needs --row N and --model CODE"};
    command.file = *file;
    return {command, {}};
}

int showProgram(const ProgramShow& command, const ProgramFileContent& content, std::ostream& out,
                std::ostream& err) {
    // The rows as the console holds them after loading the file.
    ProgramLibrary library;
    appendToLibrary(library, content);
    // A row past the end is a usage error, and the message gives the file's layer count.
    if (command.row >= library.rowCount()) {
        err << "krn-tool: program: no row " << command.row << " (the file has "
            << library.rowCount() << " layers)\n";
        return kExitUsage;
    }
    const ProgParam& layer = library.params(command.row);
    // The layer's own kind picks the builder; both builders receive the model code.
    const StepProgram program = layer.isPressing() ? pressingStepProgram(layer, command.model)
                                                   : firingStepProgram(layer, command.model);
    // Values held at the limit only cause a warning; the program is still printed and the status
    // stays ok.
    if (program.valuesLimited)
        err << "krn-tool: program: a value of row " << command.row
            << " exceeds what the controller's words carry and is held at the limit\n";
    if (command.json) {
        out << json(program);
        return kExitOk;
    }
    // takesTimeInParameterWord decides, for each model, which word of a step the heading says
    // holds the time.
    out << "row " << command.row << ": " << library.massNameOf(command.row) << " / "
        << library.layerNameOf(command.row) << ", " << (layer.isPressing() ? "pressing" : "firing")
        << " program for model " << int{command.model} << " (times in the "
        << (takesTimeInParameterWord(command.model) ? "parameter word" : "step word") << ")\n"
        << table(program);
    return kExitOk;
}

} // namespace krn::tool
