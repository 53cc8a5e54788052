#pragma once

#include "console/UserStore.h"

#include <filesystem>
#include <memory>

class QSettings;

namespace krn {

// The password store in QSettings: group "Users", one string value per user, and the old
// scramble's constants in group "LegacyScramble". By default it is the console's own settings
// (the registry on Windows, an INI file on Linux); a given INI file stands in for it.
class QtUserStore final : public UserStore {
public:
    QtUserStore();
    explicit QtUserStore(const std::filesystem::path& iniFile);
    ~QtUserStore() override;

    std::optional<std::string> password(const std::string& user) const override;
    bool writePassword(const std::string& user, const std::string& value) override;
    bool removePassword(const std::string& user) override;
    std::optional<std::string> scrambleConstant(const std::string& key) const override;

private:
    std::optional<std::string> read(const char* group, const std::string& key) const;
    // Writes the settings out; true when they reached the store.
    bool commit();

    std::unique_ptr<QSettings> m_settings;
};

} // namespace krn
