#pragma once

#include "app/tool/FieldTexts.h"
#include "programs/ProgramFile.h"

#include <string>

namespace krn::tool {

// What `library show` prints of a file's content: JSON for programs, text for people. Rows are
// numbered over all masses as the console numbers them; "number" is the program number stored
// in the file and "check" the whole-layer check's verdict. The text names every value's field
// and unit.
std::string libraryJson(const ProgramFileContent& content);
std::string libraryText(const ProgramFileContent& content, const FieldTexts& texts);

} // namespace krn::tool
