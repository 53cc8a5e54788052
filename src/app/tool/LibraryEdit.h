#pragma once

#include "programs/ProgramFile.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace krn::tool {

// One step of `library edit`: the command word, the mass and layer positions it selects (from 0)
// and the name it types, if any.
struct EditStep {
    std::string word;
    std::vector<int> positions;
    std::optional<std::string> name;
};

// `library edit IN OUT STEP...`: the console's editor commands run on a library file one by one,
// as an operator would select and click, answering Yes to every question; OUT gets the result.
struct LibraryEdit {
    std::filesystem::path in;
    std::filesystem::path out;
    std::vector<EditStep> steps;
};

struct LibraryEditParse {
    std::optional<LibraryEdit> command;
    std::string error; // when there is no command
};

// The arguments after "library edit".
LibraryEditParse parseLibraryEdit(std::span<const std::string> args);

// Runs the steps on the content of IN and writes OUT; prints each message-log line of the
// editor. A refused step stops the run before anything is written. Returns the exit status.
int editLibrary(const LibraryEdit& command, const ProgramFileContent& content, std::ostream& out,
                std::ostream& err);

} // namespace krn::tool
