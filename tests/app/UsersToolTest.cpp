/*
 * Runs the users commands of krn-tool against a temporary data folder and a FakeUserStore handed
 * in through ToolServices. The fixture makes three user folders and a plain file under Users; bob
 * gets a password in the old scrambled form and dave a value of no known form. Each run appends
 * --data-dir and --json, feeds the given text as stdin and returns status and both streams. Tests
 * cover list, add, verify with its migration of the old form, delete with its removal of folder
 * and password, and usage errors.
 */
#include "app/tool/Tool.h"
#include "support/TempFolder.h"
#include "support/Unremovable.h"
#include "support/fakes/FakeUserStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace krn {
namespace {

namespace fs = std::filesystem;
using namespace tool;

// 42 under the old scramble's default constants.
constexpr const char* kLegacy42 = "-295578422444998914";

// Hands the command the test's store, which outlives every command run.
class StoreView final : public UserStore {
public:
    // Every override forwards unchanged, so what a command writes lands in the fixture's store,
    // where the test can inspect it after the run.
    explicit StoreView(UserStore& store)
        : m_store(store) {}
    std::optional<std::string> password(const std::string& user) const override {
        return m_store.password(user);
    }
    bool writePassword(const std::string& user, const std::string& value) override {
        return m_store.writePassword(user, value);
    }
    bool removePassword(const std::string& user) override { return m_store.removePassword(user); }
    std::optional<std::string> scrambleConstant(const std::string& key) const override {
        return m_store.scrambleConstant(key);
    }

private:
    UserStore& m_store;
};

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class UsersToolTest : public ::testing::Test {
protected:
    // bob and dave have store entries, carol has a folder only, and notes is a file, not a folder.
    UsersToolTest() {
        for (const char* name : {"bob", "carol", "dave"})
            fs::create_directories(users() / name);
        store.passwords = {{"bob", kLegacy42}, {"dave", "xyz"}};
        std::ofstream(users() / "notes") << "not a user";
    }

    // The Users folder under the temporary data root.
    fs::path users() const { return data / "Users"; }

    // `users ACTION [NAME] --json` against the test's folder and store, stdin given.
    Outcome run(const std::vector<std::string>& words, const std::string& input = "") {
        std::vector<std::string> args{"users"};
        args.insert(args.end(), words.begin(), words.end());
        // Options go after the words, so every run targets this fixture's folder and prints JSON.
        args.insert(args.end(), {"--data-dir", data.path().string(), "--json"});
        std::istringstream in(input);
        UserServices services;
        services.in = &in;
        // The command must not ask for a store file of its own; each call returns a new view onto
        // the one shared store.
        services.openStore = [this](const std::optional<fs::path>& file) {
            EXPECT_FALSE(file);
            return std::make_unique<StoreView>(store);
        };
        std::ostringstream out;
        std::ostringstream err;
        // Only the users services are supplied; writeReport and openFurnace are left empty.
        const int status = runTool(
            args, out, err, ToolServices{.users = services, .writeReport = {}, .openFurnace = {}});
        return {status, out.str(), err.str()};
    }

    // Builds the one-line JSON answer that add and delete print.
    std::string result(const std::string& user, const char* result) const {
        return "{\"user\": \"" + user + "\", \"result\": \"" + result + "\"}\n";
    }

    test::TempFolder data;
    test::FakeUserStore store;
};

// list works from the folders. lastEnter comes from a user's user_parameters.ini and is null
// without one, and password gives the form of the store value. The file notes is left out, and Zed
// comes after dave, so the order ignores case.
TEST_F(UsersToolTest, listShowsEachUsersLastLoginAndPasswordForm) {
    std::ofstream(users() / "bob" / "user_parameters.ini", std::ios::binary)
        << "[KRN USER Parameters]\r\nLastEnter=13.12.2026 8:02:03\r\n";
    store.passwords["Zed"] = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA";
    fs::create_directory(users() / "Zed");
    const Outcome list = run({"list"});
    EXPECT_EQ(list.status, kExitOk);
    EXPECT_EQ(list.out, "{\"users\": ["
                        "{\"name\": \"bob\", \"lastEnter\": \"13.12.2026 8:02:03\", "
                        "\"password\": \"legacy\"}, "
                        "{\"name\": \"carol\", \"lastEnter\": null, \"password\": \"none\"}, "
                        "{\"name\": \"dave\", \"lastEnter\": null, \"password\": \"damaged\"}, "
                        "{\"name\": \"Zed\", \"lastEnter\": null, \"password\": \"argon2id\"}]}\n");
}

// Names are trimmed before use. Existence is checked without regard to case: АННА clashes with
// Анна, Notes with the file notes. A separator or a device name is invalid. Ten digits, empty
// stdin or an inner space are refused as passwords.
TEST_F(UsersToolTest, addMakesTheFolderAndAHashedPasswordOrSaysWhyNot) {
    const struct {
        const char* name;
        const char* input;
        const char* shown;
        const char* result;
        int status;
    } cases[] = {
        {"  Анна ", "0042\n", "Анна", "added", kExitOk},
        {"АННА", "42\n", "АННА", "exists", kExitCheckFailed},
        {"Notes", "42\n", "Notes", "exists", kExitCheckFailed},
        {"a/b", "42\n", "a/b", "invalid-name", kExitCheckFailed},
        {"lpt1", "42\n", "lpt1", "invalid-name", kExitCheckFailed},
        {"Борис", "1234567890\n", "Борис", "invalid-password", kExitCheckFailed},
        {"Борис", "", "Борис", "invalid-password", kExitCheckFailed},
        {"Борис", "12 3\n", "Борис", "invalid-password", kExitCheckFailed},
    };
    for (const auto& c : cases) {
        const Outcome add = run({"add", c.name}, c.input);
        EXPECT_EQ(add.status, c.status) << c.name;
        EXPECT_EQ(add.out, result(c.shown, c.result)) << c.name;
    }
    // Only the first case succeeds: its folder exists but holds no files, its store value is
    // argon2id, and the refusals leave no Борис folder. Its password, given as 0042, later
    // verifies as 42 with a CR LF line end.
    EXPECT_TRUE(fs::is_directory(users() / "Анна"));
    EXPECT_TRUE(fs::is_empty(users() / "Анна")); // no login records
    EXPECT_TRUE(store.passwords["Анна"].starts_with("$argon2id$"));
    EXPECT_FALSE(fs::exists(users() / "Борис"));
    EXPECT_EQ(run({"verify", "Анна"}, "42\r\n").status, kExitOk);
}

// When the store refuses the write, add reports failed with kExitFile and no folder remains.
TEST_F(UsersToolTest, addThatCannotWriteLeavesNoUserBehind) {
    store.refuseWrites = true;
    const Outcome refused = run({"add", "Анна"}, "42\n");
    EXPECT_EQ(refused.status, kExitFile);
    EXPECT_EQ(refused.out, result("Анна", "failed"));
    EXPECT_FALSE(fs::exists(users() / "Анна"));

    store.refuseWrites = false;
    // A plain file in place of the Users folder makes the user's folder impossible to create,
    // which is also reported as failed.
    fs::remove_all(users());
    std::ofstream(users()) << "a file where the users folder should be";
    EXPECT_EQ(run({"add", "Анна"}, "42\n").out, result("Анна", "failed"));
}

// Every refusal gives status 1 and ok gives 0. Bob with a capital B is not found, so lookup here
// is case-sensitive. bob's old form migrates on the first correct entry, 042; the later 42 finds
// the new form already stored, so migrated is false and the case order matters.
TEST_F(UsersToolTest, verifyAnswersAsALoginWouldAndMigratesTheOldForm) {
    const struct {
        const char* name;
        const char* input;
        const char* json;
        int status;
    } cases[] = {
        {"bob", "43\n", R"({"user": "bob", "result": "incorrect", "migrated": false})", 1},
        {"carol", "42\n", R"({"user": "carol", "result": "unknown", "migrated": false})", 1},
        {"dave", "42\n", R"({"user": "dave", "result": "damaged", "migrated": false})", 1},
        {"notes", "42\n", R"({"user": "notes", "result": "not-found", "migrated": false})", 1},
        {"Bob", "42\n", R"({"user": "Bob", "result": "not-found", "migrated": false})", 1},
        {"bob", "4x\n", R"({"user": "bob", "result": "invalid-password", "migrated": false})", 1},
        {"bob", "042\n", R"({"user": "bob", "result": "ok", "migrated": true})", 0},
        {"bob", "42\n", R"({"user": "bob", "result": "ok", "migrated": false})", 0},
    };
    for (const auto& c : cases) {
        const Outcome verify = run({"verify", c.name}, c.input);
        EXPECT_EQ(verify.status, c.status) << c.json;
        EXPECT_EQ(verify.out, std::string(c.json) + "\n");
    }
    EXPECT_TRUE(store.passwords["bob"].starts_with("$argon2id$"));
}

// When the migrated hash cannot be stored, the login still succeeds: migrated is false, err warns,
// and the old value stays as it was.
TEST_F(UsersToolTest, verifyWhoseMigrationCannotBeWrittenStillLetsIn) {
    store.refuseWrites = true;
    const Outcome verify = run({"verify", "bob"}, "42\n");
    EXPECT_EQ(verify.status, kExitOk);
    EXPECT_EQ(verify.out, "{\"user\": \"bob\", \"result\": \"ok\", \"migrated\": false}\n");
    EXPECT_NE(verify.err.find("could not be rewritten"), std::string::npos);
    EXPECT_EQ(store.passwords["bob"], kLegacy42);
}

// A hidden subfolder holding a file makes delete remove nested and hidden content. Every refusal
// leaves folder and password in place; a name climbing out through .. is not found, and a second
// delete of bob finds nothing.
TEST_F(UsersToolTest, deleteRemovesFolderThenPasswordOnlyOnAMatch) {
    fs::create_directories(users() / "bob" / ".скрытая");
    std::ofstream(users() / "bob" / ".скрытая" / "файл") << "x";
    const struct {
        const char* name;
        const char* input;
        const char* result;
        int status;
    } cases[] = {
        {"bob", "43\n", "incorrect", kExitCheckFailed},
        {"carol", "42\n", "unknown", kExitCheckFailed},
        {"dave", "42\n", "damaged", kExitCheckFailed},
        {"notes", "42\n", "not-found", kExitCheckFailed},
        {"../Users/bob", "42\n", "not-found", kExitCheckFailed},
        {"bob", "\n", "invalid-password", kExitCheckFailed},
        {"bob", "42\n", "deleted", kExitOk},
        {"bob", "42\n", "not-found", kExitCheckFailed},
    };
    for (const auto& c : cases) {
        const Outcome removal = run({"delete", c.name}, c.input);
        EXPECT_EQ(removal.status, c.status) << c.name << " " << c.result;
        EXPECT_EQ(removal.out, result(c.name, c.result));
    }
    EXPECT_FALSE(fs::exists(users() / "bob"));
    EXPECT_FALSE(store.passwords.contains("bob"));
    EXPECT_TRUE(fs::exists(users() / "carol"));
    EXPECT_TRUE(fs::exists(users() / "dave"));
}

// Unremovable keeps one file in place, so the folder cannot be fully removed. delete then fails
// with kExitFile, names the file in err and keeps carol's password. The test is skipped where no
// such hold can be made.
TEST_F(UsersToolTest, deleteThatLeavesSomethingKeepsThePassword) {
    store.passwords["carol"] = kLegacy42;
    std::ofstream(users() / "carol" / "stays.txt") << "x";
    {
        const test::Unremovable lock(users() / "carol" / "stays.txt");
        if (!lock.holds())
            GTEST_SKIP() << "nothing here can keep a file from being removed";
        const Outcome removal = run({"delete", "carol"}, "42\n");
        EXPECT_EQ(removal.status, kExitFile);
        EXPECT_EQ(removal.out, result("carol", "failed"));
        EXPECT_NE(removal.err.find("stays.txt"), std::string::npos);
    }
    EXPECT_TRUE(store.passwords.contains("carol"));

    store.refuseWrites = true; // the folder goes; the value cannot
    // With the lock released the folder can be removed, but the store keeps the value, so the
    // result is still failed.
    const Outcome removal = run({"delete", "carol"}, "42\n");
    EXPECT_EQ(removal.status, kExitFile);
    EXPECT_EQ(removal.out, result("carol", "failed"));
    EXPECT_FALSE(fs::exists(users() / "carol"));
}

// Each list is malformed, so runTool, called without test services, must give kExitUsage and print
// nothing on out.
TEST(UsersTool, wrongUsageIsRefusedBeforeAnythingIsTouched) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"users"},
             {"users", "frob"},
             {"users", "add"},
             {"users", "delete", "a", "b"},
             {"users", "list", "a"},
             {"users", "list", "--data-dir"},
             {"users", "list", "--verbose"},
         }) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runTool(args, out, err), kExitUsage) << args.back();
        EXPECT_TRUE(out.str().empty());
    }
    std::ostringstream out;
    std::ostringstream err;
    // A well-formed list without --data-dir or test services gets past parsing and fails with
    // kExitFile instead.
    EXPECT_EQ(runTool({"users", "list"}, out, err), kExitFile);
}

} // namespace
} // namespace krn
