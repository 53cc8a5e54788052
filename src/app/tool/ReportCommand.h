#pragma once

#include "core/Clock.h"
#include "core/TextPair.h"
#include "programs/ProgramFile.h"
#include "run/profile/GraphView.h"
#include "run/profile/ProfilePicture.h"
#include "run/report/ReportPage.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace krn::tool {

// `report FILE --pdf OUT [...]`: the report page the console prints after opening FILE with the
// telemetry view on, for layer row N, as a PDF.
struct ReportCommand {
    std::filesystem::path file;
    std::filesystem::path pdf;
    int row = 0; // over all masses, from 0, as `library show` numbers them
    Language language = Language::Russian;
    std::optional<std::string> date; // the date text; now when none
    // The furnace and the user; model, serial and user default to the file name's.
    std::optional<std::uint8_t> model;
    std::optional<std::uint32_t> serial;
    std::uint8_t firmwareMajor = 0;
    std::uint8_t firmwareMinor = 0;
    std::uint32_t heaterHours = 0;
    std::optional<std::string> user;
};

struct ReportParse {
    std::optional<ReportCommand> command;
    std::string error; // when there is no command
};

// The arguments after "report".
ReportParse parseReportCommand(std::span<const std::string> args);

// What a writer puts on the page: the texts and the graph's scene at the console's canvas size.
// It refers to the command's file content, valid while the writer runs.
struct ReportDocument {
    ReportPage page;
    const ProgParam& layer;
    GraphView view;
    ProfileRun run;
    ProfileCanvas canvas;
};

// Writes the document to the file; false when the file cannot be written.
using ReportWriter =
    std::function<bool(const ReportDocument& document, const std::filesystem::path& out)>;

// The standard console's graph canvas at a 1366x768 screen.
inline constexpr CanvasSize kConsoleGraphSize{720, 220};

// Builds the page of the command's row and has `write` put it into the PDF; returns the exit
// status. Without a writer this build cannot write PDF files.
int writeReport(const ReportCommand& command, const ProgramFileContent& content, const Clock& clock,
                const ReportWriter& write, std::ostream& out, std::ostream& err);

} // namespace krn::tool
