/*
 * Decides what a user's stored password value is and checks a typed password against it.
 * classifyStored sorts the value into missing, an argon2id hash whose parameters are within reach
 * of ours, a legacy decimal scramble, or damaged. checkPassword then verifies through the
 * PasswordHasher, or recomputes the scramble with the store's constants. A match on a legacy
 * value, or on a hash that needs new parameters, writes a fresh hash back through rewrite; a
 * failed write is reported but does not block the login.
 */
#include "console/StoredPassword.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace krn {

namespace {

// How much dearer than ours a stored hash may be and still be checked.
constexpr std::uint64_t kCostHeadroom = 4;
// Nine digits always fit an int32: the largest, 999999999, is below 2147483647.
constexpr std::size_t kMaxPasswordDigits = 9;

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isBase64(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '+' || c == '/';
    });
}

// Only a parse that uses the whole text counts, so "12a" and "" give nothing; a signed Number also
// takes a leading minus.
template <typename Number> std::optional<Number> wholeNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Takes `prefix` and the decimal number after it off the front of `text`.
std::optional<std::uint64_t> takeParameter(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return std::nullopt;
    text.remove_prefix(prefix.size());
    const std::size_t end = std::min(text.find_first_not_of("0123456789"), text.size());
    const std::string_view digits = text.substr(0, end);
    text.remove_prefix(end);
    return isDigits(digits) ? wholeNumber<std::uint64_t>(digits) : std::nullopt;
}

struct Argon2idParameters {
    std::uint64_t memoryKib = 0;
    std::uint64_t passes = 0;
    std::uint64_t lanes = 0;
};

// "$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>", the form libsodium writes.
std::optional<Argon2idParameters> argon2idParameters(std::string_view text) {
    // The fields must appear in exactly this order; if any one is missing or has no digits, the
    // whole check below fails.
    const auto version = takeParameter(text, "$argon2id$v=");
    const auto memory = takeParameter(text, "$m=");
    const auto passes = takeParameter(text, ",t=");
    const auto lanes = takeParameter(text, ",p=");
    if (!version || !memory || !passes || !lanes || !text.starts_with('$'))
        return std::nullopt;
    text.remove_prefix(1);
    // The rest must be two non-empty base64 parts split at the first '$'; a further '$' fails the
    // second part's check.
    const std::size_t split = text.find('$');
    if (split == std::string_view::npos || !isBase64(text.substr(0, split)) ||
        !isBase64(text.substr(split + 1)))
        return std::nullopt;
    return Argon2idParameters{*memory, *passes, *lanes};
}

bool isAffordable(const Argon2idParameters& parameters, const HashCost& ours) {
    // With ours at m=65536 and t=2, a stored hash may use up to 262144 KiB and 8 passes, and
    // exactly one lane.
    return parameters.lanes == 1 && parameters.memoryKib <= ours.memoryKib * kCostHeadroom &&
           parameters.passes <= ours.passes * kCostHeadroom;
}

// Writes a fresh hash of the password; false when it could not be made or written.
bool rewrite(UserStore& store, const PasswordHasher& hasher, const std::string& user,
             const Password& password) {
    const auto hashed = hasher.hash(password.text());
    return hashed && store.writePassword(user, *hashed);
}

} // namespace

std::optional<Password> parsePassword(std::string_view typed) {
    if (typed.size() > kMaxPasswordDigits || !isDigits(typed))
        return std::nullopt;
    // The check above leaves only 1 to 9 digits, so this parse cannot fail; "0042" becomes 42.
    return Password{*wholeNumber<std::int32_t>(typed)};
}

StoredKind classifyStored(const std::optional<std::string>& value, const HashCost& ours) {
    if (!value || value->empty())
        return StoredKind::Missing;
    if (value->starts_with("$argon2id$")) {
        const auto parameters = argon2idParameters(*value);
        return parameters && isAffordable(*parameters, ours) ? StoredKind::Argon2id
                                                             : StoredKind::Damaged;
    }
    return wholeNumber<std::int64_t>(*value) ? StoredKind::Legacy : StoredKind::Damaged;
}

// The int32 is widened with its sign first, so -1 enters as all ones before both multiply-add
// rounds.
std::int64_t LegacyScramble::apply(std::int32_t number) const {
    // Unsigned arithmetic wraps by definition; the result is read back as signed.
    auto value = static_cast<std::uint64_t>(static_cast<std::int64_t>(number));
    value = value * static_cast<std::uint64_t>(multiplier1) + static_cast<std::uint64_t>(addend1);
    value = value * static_cast<std::uint64_t>(multiplier2) + static_cast<std::uint64_t>(addend2);
    return static_cast<std::int64_t>(value);
}

std::optional<LegacyScramble> legacyScrambleOf(const UserStore& store) {
    LegacyScramble scramble;
    const std::array<std::pair<const char*, std::int64_t*>, 4> constants{{
        {"Multiplier1", &scramble.multiplier1},
        {"Addend1", &scramble.addend1},
        {"Multiplier2", &scramble.multiplier2},
        {"Addend2", &scramble.addend2},
    }};
    // A constant the store does not set keeps its default. One it sets that is not a whole number
    // makes the whole scramble unusable.
    for (const auto& [key, target] : constants) {
        const auto text = store.scrambleConstant(key);
        if (!text)
            continue;
        const auto value = wholeNumber<std::int64_t>(*text);
        if (!value)
            return std::nullopt;
        *target = *value;
    }
    return scramble;
}

PasswordCheck checkPassword(UserStore& store, const PasswordHasher& hasher, const std::string& user,
                            const Password& password) {
    const auto stored = store.password(user);
    switch (classifyStored(stored, hasher.cost())) {
    case StoredKind::Missing:
        return {PasswordVerdict::Unknown};
    case StoredKind::Damaged:
        return {PasswordVerdict::Damaged};
    case StoredKind::Argon2id: {
        if (!hasher.verify(*stored, password.text()))
            return {PasswordVerdict::Incorrect};
        // Only a hash that needs new parameters is rewritten, and a failed rewrite still lets the
        // login through.
        const bool rehashFailed =
            hasher.needsRehash(*stored) && !rewrite(store, hasher, user, password);
        return {PasswordVerdict::Ok, false, rehashFailed};
    }
    case StoredKind::Legacy:
        break;
    }
    // Constants that do not parse make a legacy value damaged rather than an incorrect password.
    const auto scramble = legacyScrambleOf(store);
    if (!scramble)
        return {PasswordVerdict::Damaged};
    // The stored value already parsed as a 64-bit number when it was classified as legacy.
    if (scramble->apply(password.number) != *wholeNumber<std::int64_t>(*stored))
        return {PasswordVerdict::Incorrect};
    // A match is migrated at once, so on this path migrated and rewriteFailed are always opposite.
    const bool migrated = rewrite(store, hasher, user, password);
    return {PasswordVerdict::Ok, migrated, !migrated};
}

bool storePassword(UserStore& store, const PasswordHasher& hasher, const std::string& user,
                   const Password& password) {
    return rewrite(store, hasher, user, password);
}

} // namespace krn
