#pragma once

#include "core/TextPair.h"
#include "programs/ProgramFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace krn::tool {

// `steps FILE --row N [--language ru|en] [--zone Z] [--json]`: the quick console's table of
// steps for one layer row of a file, with its row colours and, for a zone, the rows a run that
// has passed zones 0 to Z in order leaves ticked and selected.
struct StepsShow {
    std::filesystem::path file;
    int row = 0; // over all masses, from 0, as `library show` numbers them
    Language language = Language::Russian;
    std::optional<std::uint8_t> zone;
    bool json = false;
};

struct StepsParse {
    std::optional<StepsShow> command;
    std::string error; // when there is no command
};

// The arguments after "steps".
StepsParse parseStepsCommand(std::span<const std::string> args);

// Prints the table of the row of `content`; returns the exit status.
int showSteps(const StepsShow& command, const ProgramFileContent& content, std::ostream& out,
              std::ostream& err);

} // namespace krn::tool
