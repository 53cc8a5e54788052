/*
 * Checks which entered text StoredServicePassword accepts for each form the ServicePassword
 * setting can take in console_parameters.ini. The setting can be absent, plain text, empty, a hash
 * or a malformed hash. Each case writes the setting through store(), then asks accepts(); hashed
 * values go through the verifier lambda, which calls the sodium hasher.
 */
#include "service/ServicePassword.h"

#include "platform/native/SodiumPasswordHasher.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace krn {
namespace {

// The setting as console_parameters.ini holds it; nothing: no such key.
enum class Stored : std::uint8_t { None, Plain, Empty, Hash, BrokenHash };

struct PasswordCase {
    const char* name;
    Stored stored;
    std::string entered;
    bool accepted;
};

class ServicePasswordTest : public ::testing::TestWithParam<PasswordCase> {
protected:
    // The hash is made once, in a function-local static, and shared by every case.
    static const std::string& hashOfOpenSesame() {
        static const std::string hash = SodiumPasswordHasher().hash("open sesame").value();
        return hash;
    }

    // None writes a key in another section, so the file exists but holds no password.
    void store(Stored stored) {
        switch (stored) {
        case Stored::None:
            ASSERT_TRUE(settings.writeString("KRN SERVER", "ServiceServer", "example.org"));
            return;
        case Stored::Plain:
            ASSERT_TRUE(settings.writeString("KRN SERVICE", "ServicePassword", "Тест#42"));
            return;
        case Stored::Empty:
            ASSERT_TRUE(settings.writeString("KRN SERVICE", "ServicePassword", ""));
            return;
        case Stored::Hash:
            ASSERT_TRUE(settings.writeString("KRN SERVICE", "ServicePassword", hashOfOpenSesame()));
            return;
        case Stored::BrokenHash:
            ASSERT_TRUE(settings.writeString("KRN SERVICE", "ServicePassword", "$argon2id$v=19$"));
            return;
        }
    }

    test::TempFolder folder;
    IniFile settings{folder / "console_parameters.ini"};
    SodiumPasswordHasher hasher;
    // settings and hasher are declared above password, so both are built before it uses them.
    StoredServicePassword password{settings,
                                   [this](const std::string& stored, const std::string& entered) {
                                       return hasher.verify(stored, entered);
                                   }};
};

TEST_P(ServicePasswordTest, acceptsOnlyTheStoredPassword) {
    store(GetParam().stored);
    EXPECT_EQ(password.accepts(GetParam().entered), GetParam().accepted);
}

// A stored value, even an empty one, takes the place of the default, and the plain and default
// passwords must match exactly, case and blanks included.
INSTANTIATE_TEST_SUITE_P(
    Settings, ServicePasswordTest,
    ::testing::Values(PasswordCase{"defaultMatches", Stored::None, "gtk#wmz", true},
                      PasswordCase{"defaultIsCaseSensitive", Stored::None, "GTK#WMZ", false},
                      PasswordCase{"defaultWithABlank", Stored::None, "gtk#wmz ", false},
                      PasswordCase{"defaultPrefix", Stored::None, "gtk#wm", false},
                      PasswordCase{"nothingEntered", Stored::None, "", false},
                      PasswordCase{"plainMatches", Stored::Plain, "Тест#42", true},
                      PasswordCase{"plainIsCaseSensitive", Stored::Plain, "тест#42", false},
                      PasswordCase{"plainReplacesTheDefault", Stored::Plain, "gtk#wmz", false},
                      PasswordCase{"emptyOpensNothing", Stored::Empty, "", false},
                      PasswordCase{"emptyLeavesNoDefault", Stored::Empty, "gtk#wmz", false},
                      PasswordCase{"hashMatches", Stored::Hash, "open sesame", true},
                      PasswordCase{"hashMisses", Stored::Hash, "open Sesame", false},
                      PasswordCase{"hashReplacesTheDefault", Stored::Hash, "gtk#wmz", false},
                      PasswordCase{"brokenHashOpensNothing", Stored::BrokenHash, "", false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ServicePasswordTest, theHashItselfIsNoPassword) {
    store(Stored::Hash);
    // Entering the stored hash text itself is refused, because a hashed setting is checked through
    // the verifier rather than by comparing the text.
    EXPECT_FALSE(password.accepts(hashOfOpenSesame()));
}

TEST_F(ServicePasswordTest, aHashWithoutAVerifierOpensNothing) {
    store(Stored::Hash);
    // With no verifier, a hashed setting accepts nothing, not even its own password.
    EXPECT_FALSE(StoredServicePassword(settings, nullptr).accepts("open sesame"));
}

} // namespace
} // namespace krn
