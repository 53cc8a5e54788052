#pragma once

#include "programs/ProgParam.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krn {

class ProgramLibrary;

// The content of a program file (.krn) or telemetry file (.tmt) as read, before it becomes a
// library. Names are UTF-8.
struct ProgramFileContent {
    struct Layer {
        std::string name;
        ProgParam params; // all zeros when the file's structure was missing or damaged
    };
    struct Mass {
        std::string name;
        std::vector<Layer> layers;
    };
    using ZoneDelta = std::array<std::int16_t, 9>;

    std::vector<Mass> masses;
    // Whether the bytes held a [Mass] section at all: text or bytes without one are no program
    // or telemetry file, though they read as an empty library.
    bool hasMassSection = false;
    // Layers beyond the eleventh of a mass, which a library cannot hold; they still count in
    // the file's row numbering.
    int skippedLayers = 0;
    // Telemetry files only: the per-zone time offsets (zeros when the structure is damaged) and
    // the recorded samples (none when they cannot be read).
    std::optional<ZoneDelta> delta;
    std::optional<std::vector<std::uint16_t>> telemetry;
};

enum class FileReadStatus : std::uint8_t {
    Ok,
    Missing,    // no such file: an empty library
    Unreadable, // exists but cannot be read (a folder, no permission)
    TooLarge,   // larger than any program or telemetry file can be
};

struct ProgramFileRead {
    FileReadStatus status = FileReadStatus::Missing;
    ProgramFileContent content;
};

// Program files are small; anything bigger is not one and is not read into memory.
inline constexpr std::uintmax_t kMaxProgramFileBytes = 4 * 1024 * 1024;

// Reads the bytes of a program file in any encoding the console accepts (Windows-1251, UTF-8,
// UTF-16LE with BOM). Damaged content never fails: what cannot be read is left out or zero.
ProgramFileContent parseProgramFile(std::string_view bytes);
ProgramFileRead readProgramFile(const std::filesystem::path& path);

// The file's bytes: private-profile text with CR LF line ends, in Windows-1251 as the console
// writes it on Windows, or UTF-16LE with BOM when a name has no Windows-1251 form or its
// Windows-1251 bytes would read as UTF-8. Nothing when
// a name cannot be stored (a mass name that is no valid key, an empty layer name or one with a
// line break or U+0001), because writing it would shift later layers onto other layers' values.
std::optional<std::string> serializeProgramFile(const ProgramFileContent& content);

enum class FileWriteStatus : std::uint8_t { Ok, UnstorableName, WriteFailed };
// Writes the file atomically: an interrupted or failed write leaves the old file as it was.
FileWriteStatus writeProgramFile(const std::filesystem::path& path,
                                 const ProgramFileContent& content);

// Between files and libraries. Loading appends the masses after the library's own and numbers
// the new rows (row + 1); the file's own row numbering chose their parameters.
void appendToLibrary(ProgramLibrary& library, const ProgramFileContent& content);
ProgramFileContent contentOf(const ProgramLibrary& library);

} // namespace krn
