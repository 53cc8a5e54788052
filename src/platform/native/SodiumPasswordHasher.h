#pragma once

#include "console/PasswordHasher.h"

namespace krn {

// argon2id through libsodium at its interactive cost: a login waits a fraction of a second.
class SodiumPasswordHasher final : public PasswordHasher {
public:
    SodiumPasswordHasher();

    std::optional<std::string> hash(const std::string& password) const override;
    bool verify(const std::string& stored, const std::string& password) const override;
    bool needsRehash(const std::string& stored) const override;
    HashCost cost() const override;

private:
    bool m_ready = false; // the library initialised
};

} // namespace krn
