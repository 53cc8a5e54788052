#pragma once

#include "console/UserStore.h"

#include <map>
#include <string>

namespace krn::test {

// The password store in memory. With `refuseWrites` every write and removal fails and leaves
// the values as they were, as a store on a read-only medium would.
class FakeUserStore final : public UserStore {
public:
    std::optional<std::string> password(const std::string& user) const override {
        return find(passwords, user);
    }
    bool writePassword(const std::string& user, const std::string& value) override {
        if (refuseWrites)
            return false;
        passwords[user] = value;
        ++writes;
        return true;
    }
    bool removePassword(const std::string& user) override {
        if (refuseWrites)
            return false;
        passwords.erase(user);
        return true;
    }
    std::optional<std::string> scrambleConstant(const std::string& key) const override {
        return find(constants, key);
    }

    std::map<std::string, std::string> passwords;
    std::map<std::string, std::string> constants;
    bool refuseWrites = false;
    int writes = 0;

private:
    static std::optional<std::string> find(const std::map<std::string, std::string>& values,
                                           const std::string& key) {
        const auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

} // namespace krn::test
