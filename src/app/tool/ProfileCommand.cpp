/*
 * Parses the `profile` command and draws one layer row of a program file as a console would,
 * printing the picture as JSON or as text. parseProfileCommand fills a ProfileShow from flags and
 * value options. showProfile loads the file's rows into a ProgramLibrary, builds the view and run
 * with profileScene, and replays the zoom clicks in order. It then draws the picture and formats
 * it.
 */
#include "app/tool/ProfileCommand.h"

#include "app/tool/ProfileReport.h"
#include "app/tool/Tool.h"
#include "app/tool/ValueOptions.h"
#include "app/tool/WholeNumber.h"
#include "programs/ProgramLibrary.h"

#include <array>

namespace krn::tool {

namespace {

// Pixel positions a click or pointer can be given at: far enough off any canvas.
constexpr long kFarPixel = 1'000'000;

// Parses "X,Y" into a point, with each coordinate within ±kFarPixel; "12,-5" gives Point{12, -5}.
std::optional<Point> point(std::string_view text) {
    const auto xy = wholeNumbers(text, ',', 2, -kFarPixel, kFarPixel);
    if (!xy)
        return std::nullopt;
    return Point{static_cast<int>((*xy)[0]), static_cast<int>((*xy)[1])};
}

bool readRow(std::string_view text, ProfileShow& command) {
    // Rows up to 0xFFFF are accepted here; showProfile later checks the row against the file's
    // layer count.
    const std::optional<int> row = wholeNumber(text, 0xFFFF);
    if (row)
        command.row = *row;
    return row.has_value();
}

bool readSize(std::string_view text, ProfileShow& command) {
    // Parses "WxH" with each side in 0..0xFFFF, for example "800x300".
    const auto size = wholeNumbers(text, 'x', 2, 0, 0xFFFF);
    if (size)
        command.size = {static_cast<int>((*size)[0]), static_cast<int>((*size)[1])};
    return size.has_value();
}

bool readConsole(std::string_view text, ProfileShow& command) {
    // Any text other than the two names is rejected.
    if (text != "standard" && text != "quick")
        return false;
    command.console = text == "quick" ? MarginRule::Quick : MarginRule::Standard;
    return true;
}

bool readRun(std::string_view text, ProfileShow& command) {
    // Three comma-separated values, each 0..0xFFFF, with the zone further limited to 0xFF so it
    // fits a uint8_t; "3,120,850" is zone 3, zone time 120, temperature 850.
    const auto values = wholeNumbers(text, ',', 3, 0, 0xFFFF);
    if (!values || (*values)[0] > 0xFF)
        return false;
    command.run = RunProgress{static_cast<std::uint8_t>((*values)[0]),
                              static_cast<std::uint16_t>((*values)[1]),
                              static_cast<std::uint16_t>((*values)[2])};
    return true;
}

bool readZoom(std::string_view text, ProfileShow& command) {
    const std::size_t colon = text.find(':');
    const std::string_view direction = text.substr(0, colon);
    // With no colon, direction is the whole text; the npos test rejects that case whatever the
    // text is.
    if (colon == std::string_view::npos || (direction != "in" && direction != "out"))
        return false;
    const auto click = point(text.substr(colon + 1));
    // Each accepted --zoom is appended, so repeated options are replayed in command-line order.
    if (click)
        command.zooms.push_back(
            {direction == "in" ? ZoomDirection::In : ZoomDirection::Out, *click});
    return click.has_value();
}

bool readPointer(std::string_view text, ProfileShow& command) {
    // A bad value also clears the pointer; a later good --pointer replaces an earlier one.
    command.pointer = point(text);
    return command.pointer.has_value();
}

constexpr std::array<ValueOption<ProfileShow>, 6> kValueOptions{{
    {"--row", "a row number", readRow},
    {"--size", "WxH in pixels", readSize},
    {"--console", "standard or quick", readConsole},
    {"--run", "ZONE,ZONETIME,TEMPERATURE", readRun},
    {"--zoom", "in:X,Y or out:X,Y", readZoom},
    {"--pointer", "X,Y", readPointer},
}};

} // namespace

ProfileParse parseProfileCommand(std::span<const std::string> args) {
    ProfileShow command;
    std::optional<std::filesystem::path> file;
    bool row = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json" || arg == "--telemetry") {
            (arg == "--json" ? command.json : command.telemetry) = true;
        } else if (auto taken =
                       takeValueOption<ProfileShow>(kValueOptions, args, i, command, "profile")) {
            if (!taken->empty())
                return {std::nullopt, *taken};
            // Tracks whether --row was given apart from its value, because row 0 is also the
            // default.
            row = row || arg == "--row";
        } else if (arg.starts_with("--")) {
            return {std::nullopt, "unknown option " + arg + " for profile"};
        } else if (file) {
            return {std::nullopt, "profile takes 1 file"};
        } else {
            file = arg;
        }
    }
    if (!file)
        return {std::nullopt, "profile takes 1 file"};
    if (!row)
        return {std::nullopt, "profile needs --row N"};
    command.file = *file;
    return {command, {}};
}

ProfileScene profileScene(const ProgParam& layer, const ProgramFileContent& content,
                          bool telemetry) {
    ProfileScene scene;
    if (telemetry) {
        // Zone deltas and samples apply only to the telemetry view; without it the run keeps its
        // defaults.
        scene.run.zoneDelta = content.delta.value_or(ZoneDeltas{});
        if (content.telemetry)
            scene.run.samples = *content.telemetry;
    }
    scene.view.telemetryView = telemetry;
    // Runs after zoneDelta and telemetryView are set, since it takes both into account.
    TotalScale(scene.view, layer, scene.run.zoneDelta);
    return scene;
}

int showProfile(const ProfileShow& command, const ProgramFileContent& content, std::ostream& out,
                std::ostream& err) {
    // The rows as the console holds them after loading the file.
    ProgramLibrary library;
    appendToLibrary(library, content);
    // The row is never negative, because the parser accepts only 0..0xFFFF.
    if (command.row >= library.rowCount()) {
        err << "krn-tool: profile: no row " << command.row << " (the file has "
            << library.rowCount() << " layers)\n";
        return kExitUsage;
    }
    const ProgParam& layer = library.params(command.row);
    auto [view, run] = profileScene(layer, content, command.telemetry);
    // The --run progress, or its absence, replaces whatever profileScene left in the run.
    run.progress = command.run;
    const FixedTextMetrics metrics;
    const ProfileCanvas canvas{command.size, command.console};
    const int margin = leftMargin(command.console, metrics);
    // Each zoom uses the frame of the view as it stands after the previous zoom, so the order of
    // the clicks changes the result.
    for (const ProfileZoom& step : command.zooms)
        zoom(view, plotFrame(command.size, margin, view), step.direction, step.click);
    const ProfilePicture picture = drawProfile(layer, view, run, canvas, metrics, command.pointer);
    out << (command.json ? profileJson(picture, view)
                         : profileText(picture, view, library.massNameOf(command.row),
                                       library.layerNameOf(command.row)));
    return kExitOk;
}

} // namespace krn::tool
