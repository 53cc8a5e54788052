#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace krn {

// The work one hash of ours takes: passes over memory and memory in KiB.
struct HashCost {
    std::uint64_t passes = 0;
    std::uint64_t memoryKib = 0;
};

// The slow password hash (argon2id), kept behind an interface so that the logic deciding what
// a stored value means does not depend on the library that computes it.
class PasswordHasher {
public:
    virtual ~PasswordHasher() = default;

    // The self-describing hash string of the password text; nothing when it cannot be made.
    virtual std::optional<std::string> hash(const std::string& password) const = 0;
    virtual bool verify(const std::string& stored, const std::string& password) const = 0;
    // True when the stored hash was made with other parameters than ours.
    virtual bool needsRehash(const std::string& stored) const = 0;
    virtual HashCost cost() const = 0;
};

} // namespace krn
