#pragma once

#include "programs/ProgramFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace krn::tool {

// `program FILE --row N --model CODE [--json]`: the 88-byte step program the console sends for
// one layer row of a file to a controller of that model code.
struct ProgramShow {
    std::filesystem::path file;
    int row = 0; // over all masses, from 0, as `library show` numbers them
    std::uint8_t model = 0;
    bool json = false;
};

struct ProgramParse {
    std::optional<ProgramShow> command;
    std::string error; // when there is no command
};

// The arguments after "program".
ProgramParse parseProgramCommand(std::span<const std::string> args);

// Prints the step program of the row of `content`; returns the exit status.
int showProgram(const ProgramShow& command, const ProgramFileContent& content, std::ostream& out,
                std::ostream& err);

} // namespace krn::tool
