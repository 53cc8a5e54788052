/*
 * Keeps the logged-in user's name and folder and reads and writes their program selection through
 * their user_parameters.ini. setUser opens the file and clearUser resets all three members, so
 * nothing of the previous user stays behind.
 */
#include "programs/IniProgramSettings.h"

#include "core/DataFolders.h"

namespace krn {

void IniProgramSettings::setUser(std::string name, std::filesystem::path folder) {
    m_name = std::move(name);
    m_folder = std::move(folder);
    // emplace replaces the file of any previous user without clearUser having to run first.
    m_file.emplace(m_folder / kSettingsFileName);
}

void IniProgramSettings::clearUser() {
    m_name.clear();
    m_folder.clear();
    m_file.reset();
}

long IniProgramSettings::lastMass() const {
    return m_file ? m_file->readInt(kSection, kLastMassKey, 0) : 0;
}

long IniProgramSettings::lastLayer() const {
    // With no file the default -1 is returned, as for a missing key.
    return m_file ? m_file->readInt(kSection, kLastLayerKey, -1) : -1;
}

void IniProgramSettings::storeSelection(int mass, int layer) {
    if (!m_file)
        return;
    // The two keys are written by separate calls, each going to the file on its own.
    m_file->writeInt(kSection, kLastMassKey, mass);
    m_file->writeInt(kSection, kLastLayerKey, layer);
}

std::filesystem::path IniProgramSettings::userMasses() const {
    return m_file ? pathFromUtf8(m_file->readString(kSection, "UserMasses", ""))
                  : std::filesystem::path();
}

void IniProgramSettings::storeUserMasses(const std::filesystem::path& file) {
    if (m_file)
        m_file->writeString(kSection, "UserMasses", pathToUtf8(file));
}

} // namespace krn
