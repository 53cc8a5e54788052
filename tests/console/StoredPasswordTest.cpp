/*
 * Checks the numeric login password: how typed digits are parsed, how a stored value is classed by
 * its form, the legacy scramble built from the store's constants, and checkPassword and
 * storePassword against a fake store. checkPassword runs the hasher only on a value that
 * classifies as Legacy or Argon2id. A matching legacy value is rewritten as a hash, and so is a
 * matching hash made with other parameters. A write that fails is reported through rewriteFailed
 * while the login still succeeds. CountingHasher wraps the real sodium hasher so a test can prove
 * that no check ran.
 */
#include "console/StoredPassword.h"

#include "platform/native/SodiumPasswordHasher.h"
#include "support/fakes/FakeUserStore.h"

#include <gtest/gtest.h>
#include <sodium.h>

namespace krn {
namespace {

using test::FakeUserStore;

// Our interactive cost, as the real hasher reports it.
const HashCost kOurs{2, 65536};

// The real hasher, counting the checks it runs, so a test can see one was never started.
class CountingHasher final : public PasswordHasher {
public:
    std::optional<std::string> hash(const std::string& password) const override {
        // Hashing and the other calls go straight to the real hasher. Only verify is counted.
        return m_real.hash(password);
    }
    bool verify(const std::string& stored, const std::string& password) const override {
        // The count goes up before the real check, so a failing verify is counted as well.
        ++verifies;
        return m_real.verify(stored, password);
    }
    bool needsRehash(const std::string& stored) const override {
        return m_real.needsRehash(stored);
    }
    HashCost cost() const override { return m_real.cost(); }

    // Mutable because verify is const in the PasswordHasher interface.
    mutable int verifies = 0;

private:
    SodiumPasswordHasher m_real;
};

// A well-formed hash string whose salt and digest are never checked by the tests using it.
std::string argon2idWith(const std::string& parameters) {
    // Only the parameter field between the version and the salt changes between callers. The fixed
    // salt and digest just keep the string well formed.
    return "$argon2id$v=19$" + parameters +
           "$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g";
}

// Up to nine ASCII digits are read as one number. The limit is on characters, not on value, so
// "0000000042" fails while "42" passes. Signs, spaces and non-ASCII digits are refused.
TEST(Password, typedDigitsReadAsOneNumber) {
    const struct {
        const char* typed;
        std::optional<std::int32_t> number;
    } cases[] = {
        {"42", 42},
        {"0042", 42},
        {"999999999", 999999999},
        {"000000000", 0},
        {"7", 7},
        {"", std::nullopt},
        {"1234567890", std::nullopt},
        {"0000000042", std::nullopt},
        {"12a", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"١", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto password = parsePassword(c.typed);
        ASSERT_EQ(password.has_value(), c.number.has_value()) << c.typed;
        if (password) {
            EXPECT_EQ(password->number, *c.number) << c.typed;
        }
    }
    // text() gives the number without leading zeros, so "0042" and "42" yield the same text, and
    // hence the same hash.
    EXPECT_EQ(parsePassword("0042")->text(), "42");
    EXPECT_EQ(parsePassword("000")->text(), "0");
}

// The value is classed by its form alone. Missing or empty gives Missing. Any decimal that fits a
// signed 64-bit integer, down to both exact limits, is Legacy. An Argon2id string is accepted only
// with m, t and p in that order, m up to 262144, t up to 8, p exactly 1, and a non-empty base64
// salt and digest. Everything else is Damaged, argon2i included.
TEST(StoredValue, classifiedByItsForm) {
    const struct {
        std::optional<std::string> value;
        StoredKind kind;
    } cases[] = {
        {std::nullopt, StoredKind::Missing},
        {"", StoredKind::Missing},
        {"-295578422444998914", StoredKind::Legacy},
        {"5611746547514382636", StoredKind::Legacy},
        {"9223372036854775807", StoredKind::Legacy},
        {"-9223372036854775808", StoredKind::Legacy},
        {"9223372036854775808", StoredKind::Damaged},
        {"-9223372036854775809", StoredKind::Damaged},
        {"12x", StoredKind::Damaged},
        {" 12", StoredKind::Damaged},
        {"-", StoredKind::Damaged},
        {argon2idWith("m=65536,t=2,p=1"), StoredKind::Argon2id},
        {argon2idWith("m=262144,t=8,p=1"), StoredKind::Argon2id}, // four times ours
        {argon2idWith("m=8,t=1,p=1"), StoredKind::Argon2id},
        {argon2idWith("m=262145,t=2,p=1"), StoredKind::Damaged},
        {argon2idWith("m=65536,t=9,p=1"), StoredKind::Damaged},
        {argon2idWith("m=65536,t=2,p=2"), StoredKind::Damaged},
        {argon2idWith("m=65536,t=2,p=0"), StoredKind::Damaged},
        {argon2idWith("m=99999999999999999999999,t=2,p=1"), StoredKind::Damaged},
        {argon2idWith("m=65536,p=1,t=2"), StoredKind::Damaged},
        {"$argon2id$v=19$m=65536,t=2,p=1$c2FsdA", StoredKind::Damaged},
        {"$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$", StoredKind::Damaged},
        {"$argon2id$v=19$m=65536,t=2,p=1$c2F*dA$aGFzaA", StoredKind::Damaged},
        {"$argon2i$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA", StoredKind::Damaged},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyStored(c.value, kOurs), c.kind) << c.value.value_or("(none)");
}

TEST(LegacyScramble, wrapsInSixtyFourBitsWithTheStoresConstants) {
    FakeUserStore store;
    // With no constants in the store, every constant takes its default.
    const auto defaults = legacyScrambleOf(store);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->apply(0), 5611746547514382636);
    // Results wrap around in 64 bits, so even small inputs give large and sometimes negative
    // values.
    EXPECT_EQ(defaults->apply(42), -295578422444998914);
    EXPECT_EQ(defaults->apply(999999999), -967660120433925465);

    // Each constant that is absent falls back to its own default on its own, so setting two of
    // them leaves the other two at their defaults.
    store.constants = {{"Multiplier1", "3"}, {"Addend1", "-5"}};
    const auto mixed = legacyScrambleOf(store);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->multiplier1, 3);
    EXPECT_EQ(mixed->addend1, -5);
    EXPECT_EQ(mixed->multiplier2, -4658895280553007687);
    EXPECT_EQ(mixed->addend2, -7046029254386353131);

    store.constants = {
        {"Multiplier1", "1"}, {"Addend1", "0"}, {"Multiplier2", "1"}, {"Addend2", "0"}};
    // With both multipliers 1 and both addends 0, apply returns its input unchanged.
    EXPECT_EQ(legacyScrambleOf(store)->apply(-7), -7);

    // A single constant that is empty, not a number, above the signed 64-bit range or a fraction
    // makes the whole scramble unavailable.
    for (const char* broken : {"", "x", "18446744073709551615", "1.5"}) {
        store.constants = {{"Addend2", broken}};
        EXPECT_FALSE(legacyScrambleOf(store)) << broken;
    }
}

// Every check is for the one test user, so the store's passwords map is keyed by that name.
class PasswordCheckTest : public ::testing::Test {
protected:
    PasswordCheck check(const char* typed) {
        // The typed text is dereferenced after parsing, so it must be valid digits.
        return checkPassword(store, hasher, "Анна", *parsePassword(typed));
    }

    FakeUserStore store;
    CountingHasher hasher;
};

TEST_F(PasswordCheckTest, noValueMeansAnUnknownUserAndNothingIsRun) {
    // Both a missing key and an empty string class as Missing and give Unknown.
    for (const std::optional<std::string>& value : {std::optional<std::string>(), {""}}) {
        store.passwords.clear();
        if (value)
            store.passwords["Анна"] = *value;
        EXPECT_EQ(check("42").verdict, PasswordVerdict::Unknown);
    }
    // Neither case reaches the hasher.
    EXPECT_EQ(hasher.verifies, 0);
}

// These are not a number, a hash with too much memory, a hash with too many passes and a hash with
// p=4. All of them are Damaged.
TEST_F(PasswordCheckTest, damagedValuesAreNeverRun) {
    for (const std::string& value :
         {std::string("abc"), argon2idWith("m=1048576,t=2,p=1"), argon2idWith("m=65536,t=40,p=1"),
          argon2idWith("m=65536,t=2,p=4")}) {
        store.passwords["Анна"] = value;
        EXPECT_EQ(check("42").verdict, PasswordVerdict::Damaged) << value;
        EXPECT_EQ(store.passwords["Анна"], value);
    }
    // A Damaged value is neither verified nor rewritten.
    EXPECT_EQ(hasher.verifies, 0);
    EXPECT_EQ(store.writes, 0);
}

TEST_F(PasswordCheckTest, aStoredHashMatchesTheNumberWhateverItsLeadingZeros) {
    // The hash is made from the number's text, so the nine-digit entry with leading zeros stores
    // the same hash that "42" checks against.
    ASSERT_TRUE(storePassword(store, hasher, "Анна", *parsePassword("000000042")));
    const std::string stored = store.passwords["Анна"];
    EXPECT_EQ(classifyStored(stored, kOurs), StoredKind::Argon2id);
    // The counter is cleared so that only writes made by the checks below are counted.
    store.writes = 0;

    const PasswordCheck right = check("42");
    EXPECT_EQ(right.verdict, PasswordVerdict::Ok);
    EXPECT_FALSE(right.migrated);
    EXPECT_FALSE(right.rewriteFailed);
    EXPECT_EQ(check("420").verdict, PasswordVerdict::Incorrect);
    // needsRehash is false for a hash with our parameters, so a match causes no write.
    EXPECT_EQ(store.writes, 0); // our own parameters: nothing to rehash
    EXPECT_EQ(store.passwords["Анна"], stored);
}

// A wrong number gives Incorrect with no write. The right one gives Ok with migrated set, and the
// stored value becomes an Argon2id hash of the number's text.
TEST_F(PasswordCheckTest, aLegacyValueMatchesOnceAndIsRewrittenAsAHash) {
    store.passwords["Анна"] = "-967660120433925465"; // 999999999 under the default constants
    EXPECT_EQ(check("999999998").verdict, PasswordVerdict::Incorrect);
    EXPECT_EQ(store.writes, 0);

    const PasswordCheck match = check("999999999");
    EXPECT_EQ(match.verdict, PasswordVerdict::Ok);
    EXPECT_TRUE(match.migrated);
    EXPECT_FALSE(match.rewriteFailed);
    const std::string rewritten = store.passwords["Анна"];
    EXPECT_EQ(classifyStored(rewritten, kOurs), StoredKind::Argon2id);
    EXPECT_TRUE(hasher.verify(rewritten, "999999999"));
}

TEST_F(PasswordCheckTest, aLegacyValueUsesTheStoresConstantsAndLeadingZerosDoNotCount) {
    store.constants = {
        {"Multiplier1", "1"}, {"Addend1", "0"}, {"Multiplier2", "1"}, {"Addend2", "1000"}};
    store.passwords["Анна"] = "1042";
    // When the migration write is refused, migrated stays false and rewriteFailed is set, but the
    // verdict is still Ok.
    store.refuseWrites = true; // the rewrite fails; the login goes on and is told
    const PasswordCheck match = check("0042");
    EXPECT_EQ(match.verdict, PasswordVerdict::Ok);
    EXPECT_FALSE(match.migrated);
    EXPECT_TRUE(match.rewriteFailed);
    EXPECT_EQ(store.passwords["Анна"], "1042");

    // With Addend2 at 1000, the scramble of 1042 is 2042, not the stored 1042, so typing the
    // stored value itself does not match.
    EXPECT_EQ(check("1042").verdict, PasswordVerdict::Incorrect);
    // An unreadable constant makes even a well-formed legacy value Damaged, because no scramble
    // can be built.
    store.constants["Addend2"] = "thousand";
    EXPECT_EQ(check("42").verdict, PasswordVerdict::Damaged);
}

// libsodium is called with 3 passes instead of our 2 to make a valid hash with other parameters. A
// match rewrites it with our own, and migrated stays false because the value was not legacy.
TEST_F(PasswordCheckTest, aHashOfOtherParametersIsMadeAgainOnAMatch) {
    char older[crypto_pwhash_STRBYTES];
    // crypto_pwhash_str_alg returns 0 on success and writes a null-terminated string into the
    // buffer.
    ASSERT_EQ(crypto_pwhash_str_alg(older, "42", 2, 3, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                    crypto_pwhash_ALG_ARGON2ID13),
              0);
    store.passwords["Анна"] = older;
    ASSERT_TRUE(hasher.needsRehash(older));

    const PasswordCheck match = check("42");
    EXPECT_EQ(match.verdict, PasswordVerdict::Ok);
    EXPECT_FALSE(match.migrated);
    EXPECT_FALSE(match.rewriteFailed);
    const std::string renewed = store.passwords["Анна"];
    EXPECT_NE(renewed, older);
    EXPECT_FALSE(hasher.needsRehash(renewed));
    EXPECT_TRUE(hasher.verify(renewed, "42"));

    // The old hash is put back and writes are refused, so the second match cannot renew the hash
    // and reports rewriteFailed instead.
    store.passwords["Анна"] = older;
    store.refuseWrites = true;
    const PasswordCheck refused = check("42");
    EXPECT_EQ(refused.verdict, PasswordVerdict::Ok);
    EXPECT_TRUE(refused.rewriteFailed);
    EXPECT_EQ(store.passwords["Анна"], older);
}

TEST_F(PasswordCheckTest, aNewPasswordThatCannotBeWrittenIsReported) {
    store.refuseWrites = true;
    // storePassword returns false when the store refuses the write, and nothing is left stored.
    EXPECT_FALSE(storePassword(store, hasher, "Анна", *parsePassword("7")));
    EXPECT_TRUE(store.passwords.empty());
}

} // namespace
} // namespace krn
