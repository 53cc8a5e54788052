// Feeds any bytes through the reader of a user's stored password value, as a settings store
// edited by hand or damaged on disk may hold them: the first line is the stored value, the
// second a typed password, the rest the legacy scramble's constants. Whatever the bytes, the
// check never runs the hash on a value it calls damaged or too dear, never writes for a value it
// cannot use, and a legacy value it accepts is a 64-bit number.
#include "console/StoredPassword.h"
#include "support/fakes/FakeUserStore.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

// The hash stands in for argon2id without its cost: it only records what it was asked.
class CountingHasher final : public krn::PasswordHasher {
public:
    std::optional<std::string> hash(const std::string& password) const override {
        return "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$" + password;
    }
    bool verify(const std::string& stored, const std::string& password) const override {
        ++verified;
        return stored.ends_with("$" + password);
    }
    bool needsRehash(const std::string& stored) const override {
        return !stored.starts_with("$argon2id$v=19$m=65536,t=2,p=1$");
    }
    krn::HashCost cost() const override { return {2, 65536}; }

    mutable int verified = 0;
};

bool isInt64(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string stored;
    std::string typed;
    std::getline(lines, stored);
    std::getline(lines, typed);
    krn::test::FakeUserStore store;
    store.passwords["user"] = stored;
    for (const char* key : {"Multiplier1", "Addend1", "Multiplier2", "Addend2"}) {
        std::string constant;
        if (std::getline(lines, constant))
            store.constants[key] = constant;
    }
    CountingHasher hasher;
    const krn::StoredKind kind = krn::classifyStored(stored, hasher.cost());
    if (kind == krn::StoredKind::Legacy)
        require(isInt64(stored));

    const auto password = krn::parsePassword(typed);
    if (!password)
        return 0;
    require(password->number >= 0);
    const krn::PasswordCheck check = krn::checkPassword(store, hasher, "user", *password);
    switch (kind) {
    case krn::StoredKind::Missing:
    case krn::StoredKind::Damaged:
        require(hasher.verified == 0 && store.writes == 0 && !check.migrated);
        require(check.verdict == (kind == krn::StoredKind::Missing
                                      ? krn::PasswordVerdict::Unknown
                                      : krn::PasswordVerdict::Damaged));
        break;
    case krn::StoredKind::Argon2id:
        require(hasher.verified == 1 && !check.migrated);
        break;
    case krn::StoredKind::Legacy:
        // A legacy match leaves a hash and never the old form.
        require(hasher.verified == 0);
        if (check.migrated)
            require(store.passwords["user"].starts_with("$argon2id$"));
        break;
    }
    return 0;
}
