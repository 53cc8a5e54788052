#pragma once

#include "console/PasswordHasher.h"
#include "console/UserStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace krn {

// A password as typed: 1 to 9 decimal digits. Leading zeros do not count, so "0042" and "42"
// are one password.
struct Password {
    std::int32_t number = 0;

    // The text the hash is made of: the number in decimal, without leading zeros.
    std::string text() const { return std::to_string(number); }
};

std::optional<Password> parsePassword(std::string_view typed);

// What a user's stored value is. Hashes far dearer than ours are damaged: checking one could
// stall the console or exhaust its memory, so it is never run.
enum class StoredKind : std::uint8_t { Argon2id, Legacy, Missing, Damaged };

StoredKind classifyStored(const std::optional<std::string>& value, const HashCost& ours);

// The old affine scramble, in wrapping 64-bit arithmetic. Values in this form are still read,
// and rewritten as hashes on their first match; nothing writes them any more.
struct LegacyScramble {
    std::int64_t multiplier1 = 6364136223846793005;
    std::int64_t addend1 = 1442695040888963407;
    std::int64_t multiplier2 = -4658895280553007687;
    std::int64_t addend2 = -7046029254386353131;

    std::int64_t apply(std::int32_t number) const;
};

// The scramble with the store's constants where it sets them; nothing when a constant it sets
// is not a 64-bit decimal.
std::optional<LegacyScramble> legacyScrambleOf(const UserStore& store);

enum class PasswordVerdict : std::uint8_t { Ok, Incorrect, Unknown, Damaged };

struct PasswordCheck {
    PasswordVerdict verdict = PasswordVerdict::Unknown;
    bool migrated = false;      // an old scramble matched and is now stored as a hash
    bool rewriteFailed = false; // a migration or rehash the store did not take; login goes on
};

// Login's check of a typed password against the user's stored value. A match in the old form
// is rewritten as a hash at once, and a hash of other parameters is made again.
PasswordCheck checkPassword(UserStore& store, const PasswordHasher& hasher, const std::string& user,
                            const Password& password);

// Stores a new password as a hash; false when it could not be made or written.
bool storePassword(UserStore& store, const PasswordHasher& hasher, const std::string& user,
                   const Password& password);

} // namespace krn
