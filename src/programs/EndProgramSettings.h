#pragma once

#include "core/IniFile.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace krn {

// What one user chose for the end of a firing or pressing program: the sound that calls the
// operator back and whether the report question is asked. Loaded at login and changed in memory
// by the program settings window; only its Save writes them back.
struct EndProgramSettings {
    static constexpr std::string_view kSoundsSection = "KRN SOUNDS";
    static constexpr std::string_view kSoundKey = "EndProg";
    static constexpr std::string_view kProgramSection = "KRN PROG Parameters";
    static constexpr std::string_view kWindowKey = "EndProgWindow";

    // The console's own chime instead of a file of the user's.
    bool systemSound = true;
    // The user's file; kept while the system sound is on, so that unticking it shows the file
    // again.
    std::filesystem::path soundFile;
    // Ask at the end of a program whether to print the report.
    bool window = true;

    // What "EndProg" stores: nothing while the system sound is on.
    std::filesystem::path storedSoundFile() const;

    bool operator==(const EndProgramSettings&) const = default;
};

// The user's settings from user_parameters.ini: an empty or absent "EndProg" is the system sound;
// the window is on for every "EndProgWindow" but exactly "0". A missing file gives the defaults.
EndProgramSettings loadEndProgramSettings(const IniFile& userParameters);
// Writes "EndProg" and "EndProgWindow" ("1"/"0") in one go; false when the file could not be
// written (it is then unchanged).
bool storeEndProgramSettings(IniFile& userParameters, const EndProgramSettings& settings);

// Why the end-of-program sound is the system sound although the user chose a file of their own.
enum class EndSoundFallback : std::uint8_t {
    None,       // it plays what the user chose
    NotChosen,  // the system sound is off but no file was ever chosen
    Missing,    // the file is gone
    Unplayable, // the file is not a WAVE file the player can loop
};

struct EndSound {
    std::filesystem::path file;
    EndSoundFallback fallback = EndSoundFallback::None;
};

// The file looped at the end of a program: `systemSound` (the console's chime) when the user
// chose it or when the user's own file cannot be played, else the user's file.
EndSound resolveEndSound(const EndProgramSettings& settings,
                         const std::filesystem::path& systemSound);

} // namespace krn
