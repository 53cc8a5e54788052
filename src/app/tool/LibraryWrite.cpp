/*
 * Turns the status of writing a program file into true or false, and names on `err` why a write
 * failed; a name that cannot be stored gets its own message.
 */
#include "app/tool/LibraryWrite.h"

#include "core/DataFolders.h"

namespace krn::tool {

bool writeLibraryFile(const std::filesystem::path& file, const ProgramFileContent& content,
                      std::ostream& err) {
    switch (writeProgramFile(file, content)) {
    case FileWriteStatus::Ok:
        return true;
    case FileWriteStatus::UnstorableName:
        err << "krn-tool: a mass or layer name cannot be stored in " << pathToUtf8(file) << "\n";
        return false;
    // WriteFailed leaves the switch and gets the general message, as does any status the switch
    // does not list.
    case FileWriteStatus::WriteFailed:
        break;
    }
    err << "krn-tool: cannot write " << pathToUtf8(file) << "\n";
    return false;
}

} // namespace krn::tool
