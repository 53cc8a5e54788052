/*
 * Carries out a parsed krn-tool command. runTool parses the arguments and answers usage errors,
 * help and version itself. Otherwise it loads the named file and hands the content to that
 * command's own function. load reads and validates the file once and reports why it cannot be
 * used, so the file commands share the same messages and the file status. show, check and convert
 * are the library commands handled here, and the passed-in services reach only the users, report
 * and service commands.
 */
#include "app/tool/Tool.h"

#include "KrnVersion.h"
#include "app/tool/FieldTexts.h"
#include "app/tool/LibraryEdit.h"
#include "app/tool/LibraryReport.h"
#include "app/tool/LibraryWrite.h"
#include "app/tool/ServiceRun.h"
#include "app/tool/ToolCommand.h"
#include "core/Clock.h"
#include "core/DataFolders.h"
#include "programs/LayerCheck.h"
#include "programs/ProgramFile.h"
#include "programs/ProgramLibrary.h"

#include <optional>

namespace krn::tool {

namespace {

// The Ok case returns an empty text; load only asks for a problem when the status is not Ok.
const char* readProblem(FileReadStatus status) {
    switch (status) {
    case FileReadStatus::Missing:
        return "no such file";
    case FileReadStatus::Unreadable:
        return "not a readable file";
    case FileReadStatus::TooLarge:
        return "too large for a program file";
    case FileReadStatus::Ok:
        break;
    }
    return "";
}

// The file's content, or nothing after telling why it cannot be read.
std::optional<ProgramFileContent> load(const std::filesystem::path& file, std::ostream& err) {
    ProgramFileRead read = readProgramFile(file);
    if (read.status != FileReadStatus::Ok) {
        err << "krn-tool: cannot read " << pathToUtf8(file) << ": " << readProblem(read.status)
            << "\n";
        return std::nullopt;
    }
    // The console would open such a file as an empty library; the tool says what it is.
    if (!read.content.hasMassSection) {
        err << "krn-tool: " << pathToUtf8(file)
            << " is not a program or telemetry file (it has no [Mass] section)\n";
        return std::nullopt;
    }
    // Layers past the eleventh are dropped while reading. This is only a warning and loading goes
    // on, but check still fails such a file.
    if (read.content.skippedLayers > 0)
        err << "krn-tool: " << pathToUtf8(file) << ": " << read.content.skippedLayers
            << " layer(s) beyond the eleventh of a mass cannot be loaded\n";
    return std::move(read.content);
}

int show(const LibraryShow& command, std::ostream& out, std::ostream& err) {
    const auto content = load(command.file, err);
    if (!content)
        return kExitFile;
    out << (command.json ? libraryJson(*content) : libraryText(*content, FieldTexts()));
    return kExitOk;
}

// Numbers layers as rows counted over all masses from 0, the numbering --row uses, while the layer
// number in each message counts from 1 within its mass.
int check(const LibraryCheck& command, std::ostream& out, std::ostream& err) {
    const auto content = load(command.file, err);
    if (!content)
        return kExitFile;
    const FieldTexts texts;
    int row = 0;
    int refused = 0;
    for (const ProgramFileContent::Mass& mass : content->masses) {
        for (std::size_t index = 0; index < mass.layers.size(); ++index) {
            const ProgramFileContent::Layer& layer = mass.layers[index];
            // checkLayer gives nothing for an acceptable layer and otherwise the reason, which
            // FieldTexts turns into the message.
            if (const auto broken = checkLayer(layer.params)) {
                out << "row " << row << ", layer " << index + 1 << " '" << layer.name
                    << "' of mass '" << mass.name << "': " << texts.failure(layer.params, *broken)
                    << "\n";
                ++refused;
            }
            ++row;
        }
    }
    // A file with masses but no layer, or with no mass at all, cannot pass a check.
    if (row == 0) {
        out << "no layers to check: the file holds " << content->masses.size()
            << (content->masses.size() == 1 ? " mass" : " masses") << " and no layer\n";
        return kExitCheckFailed;
    }
    out << row << " layers checked, " << refused << " refused\n";
    // Skipped layers fail the check even when every loaded layer passed, because the file holds
    // layers that could not be loaded.
    return refused == 0 && content->skippedLayers == 0 ? kExitOk : kExitCheckFailed;
}

int convert(const LibraryConvert& command, std::ostream& out, std::ostream& err) {
    const auto content = load(command.in, err);
    if (!content)
        return kExitFile;
    // The content goes through a ProgramLibrary and back, so the output is laid out the way
    // contentOf produces it from a library.
    ProgramLibrary library;
    appendToLibrary(library, *content);
    ProgramFileContent written = contentOf(library);
    // The offsets and the telemetry samples are taken from the input, so a telemetry file keeps
    // its recorded run after conversion.
    written.delta = content->delta;
    written.telemetry = content->telemetry;
    if (!writeLibraryFile(command.out, written, err))
        return kExitFile;
    out << "wrote " << pathToUtf8(command.out) << ": " << library.massCount() << " masses, "
        << library.rowCount() << " layers\n";
    return kExitOk;
}

} // namespace

// Uses value-initialised services, so the users, report and service commands get those defaults.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runTool(args, out, err, ToolServices{});
}

int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const ToolServices& services) {
    const ToolCommand command = parseToolCommand(args);
    // A usage error prints the message, a blank line and the full usage text to err.
    if (const auto* error = std::get_if<UsageError>(&command)) {
        err << "krn-tool: " << error->message << "\n\n" << usageText();
        return kExitUsage;
    }
    if (std::holds_alternative<ShowHelp>(command)) {
        out << usageText();
        return kExitOk;
    }
    if (std::holds_alternative<ShowVersion>(command)) {
        out << "krn-tool " << kVersion << "\n";
        return kExitOk;
    }
    if (const auto* c = std::get_if<LibraryShow>(&command))
        return show(*c, out, err);
    if (const auto* c = std::get_if<LibraryCheck>(&command))
        return check(*c, out, err);
    if (const auto* c = std::get_if<LibraryEdit>(&command)) {
        const auto content = load(c->in, err);
        return content ? editLibrary(*c, *content, out, err) : kExitFile;
    }
    if (const auto* c = std::get_if<UserSettingsCommand>(&command))
        return runUserSettings(*c, out, err);
    if (const auto* c = std::get_if<UsersCommand>(&command))
        return runUsers(*c, services.users, out, err);
    if (const auto* c = std::get_if<ProgramShow>(&command)) {
        const auto content = load(c->file, err);
        return content ? showProgram(*c, *content, out, err) : kExitFile;
    }
    if (const auto* c = std::get_if<StepsShow>(&command)) {
        const auto content = load(c->file, err);
        return content ? showSteps(*c, *content, out, err) : kExitFile;
    }
    if (const auto* c = std::get_if<ProfileShow>(&command)) {
        const auto content = load(c->file, err);
        return content ? showProfile(*c, *content, out, err) : kExitFile;
    }
    if (const auto* c = std::get_if<ReportCommand>(&command)) {
        const auto content = load(c->file, err);
        // The system clock supplies report's default date of now.
        const SystemClock clock;
        return content ? writeReport(*c, *content, clock, services.writeReport, out, err)
                       : kExitFile;
    }
    if (const auto* c = std::get_if<TelemetryCommand>(&command)) {
        const auto content = load(c->file, err);
        return content ? runTelemetry(*c, *content, out, err) : kExitFile;
    }
    if (const auto* c = std::get_if<RunCommand>(&command)) {
        // A file that cannot be run is a wrong argument to scripts that run layers.
        const auto content = load(c->file, err);
        // Unlike the other file commands, a file that cannot be loaded here gives the usage status
        // 2.
        return content ? runLayer(*c, *content, out, err) : kExitUsage;
    }
    if (const auto* c = std::get_if<LogbookCommand>(&command))
        return showLogbook(*c, out, err);
    if (const auto* c = std::get_if<ServicePasswordCommand>(&command))
        return storeServicePassword(*c, services.users, out, err);
    if (const auto* c = std::get_if<ServiceCommand>(&command))
        return runService(*c, services.openFurnace, services.users, out, err);
    // Every other alternative has a branch above, so LibraryConvert is the one left. A new
    // alternative without its own branch would make std::get throw std::bad_variant_access.
    return convert(std::get<LibraryConvert>(command), out, err);
}

} // namespace krn::tool
