/*
 * Moves the end-of-program choices between user_parameters.ini and an EndProgramSettings value,
 * and picks the sound file that is actually looped. Loading and storing each work on a whole
 * IniDocument, so a store keeps every other key of the file. resolveEndSound checks the chosen
 * file on each call rather than trusting what was stored.
 */
#include "programs/EndProgramSettings.h"

#include "core/DataFolders.h"
#include "core/WaveCheck.h"

namespace krn {

std::filesystem::path EndProgramSettings::storedSoundFile() const {
    // An empty stored value is what a load reads back as the system sound, so the two functions
    // round-trip.
    return systemSound ? std::filesystem::path() : soundFile;
}

EndProgramSettings loadEndProgramSettings(const IniFile& userParameters) {
    const IniDocument document = userParameters.load();
    EndProgramSettings settings;
    settings.soundFile = pathFromUtf8(
        document.value(EndProgramSettings::kSoundsSection, EndProgramSettings::kSoundKey)
            .value_or(""));
    // Only an empty path turns the system sound on, so after a load soundFile is empty exactly
    // when systemSound is true.
    settings.systemSound = settings.soundFile.empty();
    // An absent key gives an empty optional, which compares unequal to "0", so the window stays
    // on.
    settings.window =
        document.value(EndProgramSettings::kProgramSection, EndProgramSettings::kWindowKey) != "0";
    return settings;
}

bool storeEndProgramSettings(IniFile& userParameters, const EndProgramSettings& settings) {
    // The whole document is loaded first so that the other sections and keys of the file survive
    // the store.
    IniDocument document = userParameters.load();
    document.setValue(EndProgramSettings::kSoundsSection, EndProgramSettings::kSoundKey,
                      pathToUtf8(settings.storedSoundFile()));
    document.setValue(EndProgramSettings::kProgramSection, EndProgramSettings::kWindowKey,
                      settings.window ? "1" : "0");
    return userParameters.store(document);
}

EndSound resolveEndSound(const EndProgramSettings& settings,
                         const std::filesystem::path& systemSound) {
    if (settings.systemSound)
        return {systemSound, EndSoundFallback::None};
    // A load never gives this case; it arises only when the settings are changed in memory with
    // the tick off and no file.
    if (settings.soundFile.empty())
        return {systemSound, EndSoundFallback::NotChosen};
    // The error_code overload makes an unreadable path count as missing instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(settings.soundFile, error))
        return {systemSound, EndSoundFallback::Missing};
    if (!isPlayableWaveFile(settings.soundFile))
        return {systemSound, EndSoundFallback::Unplayable};
    return {settings.soundFile, EndSoundFallback::None};
}

} // namespace krn
