#pragma once

#include "programs/ProgramFile.h"
#include "run/profile/GraphView.h"
#include "run/profile/GraphZoom.h"
#include "run/profile/PlotFrame.h"
#include "run/profile/ProfilePicture.h"
#include "run/profile/ProgressOverlay.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace krn::tool {

struct ProfileZoom {
    ZoomDirection direction = ZoomDirection::In;
    Point click;
};

// `profile FILE --row N [options]`: the thermo-profile graph of one layer row as a console draws
// it, with text metrics of 7 by 13 pixels a character.
struct ProfileShow {
    std::filesystem::path file;
    int row = 0; // over all masses, from 0, as `library show` numbers them
    bool json = false;
    CanvasSize size{1000, 400};
    MarginRule console = MarginRule::Standard;
    // The telemetry view, with the file's zone deltas and samples.
    bool telemetry = false;
    // A program of the layer's kind runs, this far.
    std::optional<RunProgress> run;
    // Applied in order from the full view.
    std::vector<ProfileZoom> zooms;
    std::optional<Point> pointer;
};

struct ProfileParse {
    std::optional<ProfileShow> command;
    std::string error; // when there is no command
};

// The arguments after "profile".
ProfileParse parseProfileCommand(std::span<const std::string> args);

// The graph's window and run as a console shows `layer` of `content` after opening the file, the
// telemetry view on or off: in the view, the file's offsets and samples (they stay in `content`).
struct ProfileScene {
    GraphView view;
    ProfileRun run;
};
ProfileScene profileScene(const ProgParam& layer, const ProgramFileContent& content,
                          bool telemetry);

// Prints the graph of the row of `content`; returns the exit status.
int showProfile(const ProfileShow& command, const ProgramFileContent& content, std::ostream& out,
                std::ostream& err);

} // namespace krn::tool
