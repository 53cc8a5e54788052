#pragma once

#include "core/IniFile.h"

#include <functional>
#include <string>
#include <string_view>

namespace krn {

// The password that opens the office window (the controller's stored parameters and the
// procedures that rewrite them).
class ServicePassword {
public:
    virtual ~ServicePassword() = default;
    virtual bool accepts(const std::string& entered) const = 0;
};

// The service password as the console's settings keep it: "ServicePassword" in section
// "KRN SERVICE" of console_parameters.ini, read when asked so that a changed file counts at once.
// A value starting "$argon2id$" is a slow hash of the password, checked by `verifyHash` (the
// platform's libsodium); any other value is the password itself, compared exactly, and an empty
// one opens nothing. Without the key the maker's long-standing password applies.
class StoredServicePassword final : public ServicePassword {
public:
    static constexpr std::string_view kSection = "KRN SERVICE";
    static constexpr std::string_view kKey = "ServicePassword";
    static constexpr std::string_view kDefault = "gtk#wmz";
    static constexpr std::string_view kHashPrefix = "$argon2id$";

    // True when `entered` hashes to `stored`.
    using HashCheck = std::function<bool(const std::string& stored, const std::string& entered)>;

    StoredServicePassword(const IniFile& consoleParameters, HashCheck verifyHash)
        : m_settings(consoleParameters)
        , m_verifyHash(std::move(verifyHash)) {}

    bool accepts(const std::string& entered) const override;

private:
    const IniFile& m_settings;
    HashCheck m_verifyHash;
};

} // namespace krn
