#pragma once

#include <optional>
#include <string>

namespace krn {

// Where the users' passwords are kept: one string value per user name, and the constants of the
// old scramble that stored passwords may still be in. Writes report whether they reached the
// store, so a failed one is never taken for done.
class UserStore {
public:
    virtual ~UserStore() = default;

    // The user's stored value; nothing when the user has none.
    virtual std::optional<std::string> password(const std::string& user) const = 0;
    virtual bool writePassword(const std::string& user, const std::string& value) = 0;
    // True when the value is gone afterwards (also when there was none).
    virtual bool removePassword(const std::string& user) = 0;

    // A constant of the old scramble by its key ("Multiplier1", "Addend1", ...); nothing when
    // the store does not set it.
    virtual std::optional<std::string> scrambleConstant(const std::string& key) const = 0;
};

} // namespace krn
