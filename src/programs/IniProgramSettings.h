#pragma once

#include "core/IniFile.h"
#include "programs/ProgramSettings.h"

#include <optional>

namespace krn {

// ProgramSettings in the user's user_parameters.ini, section "KRN USER Parameters". Before a
// user logs in there is no file: reads give the defaults and writes are dropped.
class IniProgramSettings final : public ProgramSettings {
public:
    static constexpr const char* kSection = "KRN USER Parameters";
    static constexpr const char* kSettingsFileName = "user_parameters.ini";
    static constexpr const char* kLastMassKey = "LastMass";
    static constexpr const char* kLastLayerKey = "LastLayer";

    // The user's name and folder; the settings file is user_parameters.ini in that folder.
    void setUser(std::string name, std::filesystem::path folder);
    void clearUser();

    long lastMass() const override;
    long lastLayer() const override;
    void storeSelection(int mass, int layer) override;
    std::filesystem::path userMasses() const override;
    void storeUserMasses(const std::filesystem::path& file) override;
    std::filesystem::path userFolder() const override { return m_folder; }
    std::string userName() const override { return m_name; }

private:
    std::string m_name;
    std::filesystem::path m_folder;
    std::optional<IniFile> m_file;
};

} // namespace krn
