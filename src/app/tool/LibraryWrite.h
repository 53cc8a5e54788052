#pragma once

#include "programs/ProgramFile.h"

#include <filesystem>
#include <ostream>

namespace krn::tool {

// Writes a library file as the console saves one; on failure tells why and returns false.
bool writeLibraryFile(const std::filesystem::path& file, const ProgramFileContent& content,
                      std::ostream& err);

} // namespace krn::tool
