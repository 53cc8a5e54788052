/*
 * Implements the users command. parseUsersCommand maps the first word through kActions and splits
 * the rest into options and name operands. runUsers opens the user store from the services and
 * runs one UsersRun action against it and the Users folder under the data directory or program
 * folder. list reads folder names, each user's LastEnter and the kind of stored password. add,
 * verify and delete read one password line from the services' input. Every action but list ends in
 * report, which prints one text or JSON line and maps the result word to the exit status.
 */
#include "app/tool/UsersCommand.h"

#include "app/tool/JsonText.h"
#include "app/tool/Tool.h"
#include "console/ConsoleSettings.h"
#include "console/StoredPassword.h"
#include "console/UserCreation.h"
#include "console/UserNames.h"
#include "core/DataFolders.h"
#include "core/IniFile.h"
#include "core/TextCase.h"
#include "platform/native/SodiumPasswordHasher.h"
#include "platform/native/UserFolderRemoval.h"
#include "programs/IniProgramSettings.h"

#include <algorithm>
#include <array>

namespace krn::tool {

namespace {

using Args = std::span<const std::string>;
namespace fs = std::filesystem;

struct ActionName {
    const char* word;
    UsersCommand::Action action;
};

// Lookup table for the first argument; find_if matches the exact word, so "List" or "del" is an
// unknown command.
constexpr std::array<ActionName, 4> kActions{{
    {"list", UsersCommand::Action::List},
    {"add", UsersCommand::Action::Add},
    {"verify", UsersCommand::Action::Verify},
    {"delete", UsersCommand::Action::Delete},
}};

// Takes one option, with its value where it has one; the error text when it cannot.
std::string takeOption(Args args, std::size_t& i, UsersCommand& command) {
    const std::string& option = args[i];
    if (option == "--json") {
        command.json = true;
        return {};
    }
    // Both path options share the value handling below. A missing value is an error, but, unlike
    // user-settings, a next word starting with "--" is taken as the path.
    if (option != "--data-dir" && option != "--user-store")
        return "unknown option " + option + " for users";
    if (i + 1 >= args.size())
        return "users: " + option + " needs a path";
    const fs::path value = pathFromUtf8(args[++i]);
    (option == "--data-dir" ? command.dataDir : command.userStore) = value;
    return {};
}

// Damaged breaks out to the shared return, so an out-of-range value also reads "damaged".
const char* kindName(StoredKind kind) {
    switch (kind) {
    case StoredKind::Argon2id:
        return "argon2id";
    case StoredKind::Legacy:
        return "legacy";
    case StoredKind::Missing:
        return "none";
    case StoredKind::Damaged:
        break;
    }
    return "damaged";
}

// As in kindName, Damaged and any out-of-range value fall through to "damaged".
const char* verdictName(PasswordVerdict verdict) {
    switch (verdict) {
    case PasswordVerdict::Ok:
        return "ok";
    case PasswordVerdict::Incorrect:
        return "incorrect";
    case PasswordVerdict::Unknown:
        return "unknown";
    case PasswordVerdict::Damaged:
        break;
    }
    return "damaged";
}

// added, ok and deleted succeed and failed is a file error. Any other word, such as exists,
// incorrect, not-found or invalid-password, is a check failure.
int statusOf(std::string_view result) {
    if (result == "added" || result == "ok" || result == "deleted")
        return kExitOk;
    return result == "failed" ? kExitFile : kExitCheckFailed;
}

// The "LastEnter" of the user's settings file; nothing when it has none.
std::optional<std::string> lastEnterOf(const fs::path& userFolder) {
    const IniFile file(userFolder / IniProgramSettings::kSettingsFileName);
    for (const auto& [key, value] : file.readSection(IniProgramSettings::kSection)) {
        // The key is matched ignoring case, and the first match in the section wins.
        if (equalsIgnoreCase(key, settings::kLastEnterKey))
            return value;
    }
    return std::nullopt;
}

// One command's run against the store and the users folder.
class UsersRun {
public:
    UsersRun(const UsersCommand& command, const UserServices& services, UserStore& store,
             std::ostream& out, std::ostream& err)
        : m_command(command)
        , m_services(services)
        , m_store(store)
        , m_out(out)
        , m_err(err)
        , m_users((command.dataDir ? *command.dataDir : services.programFolder()) / "Users") {}

    int list() {
        const std::vector<std::string> users = listUsers(m_users);
        if (m_command.json)
            m_out << "{\"users\": [";
        for (std::size_t i = 0; i < users.size(); ++i) {
            const std::string& name = users[i];
            const auto lastEnter = lastEnterOf(m_users / pathFromUtf8(name));
            const char* kind = kindName(classifyStored(m_store.password(name), m_hasher.cost()));
            if (m_command.json)
                m_out << (i == 0 ? "" : ", ") << "{\"name\": " << jsonString(name)
                      << ", \"lastEnter\": " << (lastEnter ? jsonString(*lastEnter) : "null")
                      << ", \"password\": \"" << kind << "\"}";
            else
                m_out << name << "  last entered " << lastEnter.value_or("unknown") << "  password "
                      << kind << "\n";
        }
        if (m_command.json)
            m_out << "]}\n";
        return kExitOk;
    }

    int add() {
        // The trimmed name is checked and created. An invalid name is reported as typed, while
        // "exists" and later results use the trimmed form.
        const std::string name = trimUserName(m_command.name);
        switch (checkNewUserName(name, m_users)) {
        case NewUserName::Invalid:
            return report(m_command.name, "invalid-name");
        case NewUserName::Exists:
            return report(name, "exists");
        case NewUserName::Ok:
            break;
        }
        // The password is read only after the name passes, so a rejected name consumes no input
        // line.
        const auto password = readPassword();
        if (!password)
            return report(name, "invalid-password");
        // Folder and password failures both report "failed", exiting with kExitFile, with the
        // cause written to err.
        switch (createUser(m_users, name, m_store, m_hasher, *password)) {
        case UserCreation::FolderFailed:
            m_err << "krn-tool: cannot create " << pathToUtf8(m_users / pathFromUtf8(name)) << "\n";
            return report(name, "failed");
        case UserCreation::PasswordFailed:
            m_err << "krn-tool: cannot write the password of " << name << "\n";
            return report(name, "failed");
        case UserCreation::Created:
            break;
        }
        return report(name, "added");
    }

    int verify() {
        // When checkListed returns nothing, it has already reported the cause and set m_status.
        const auto check = checkListed();
        if (!check)
            return m_status;
        return report(m_command.name, verdictName(check->verdict), check->migrated);
    }

    int remove() {
        const auto check = checkListed();
        if (!check)
            return m_status;
        // delete needs the correct password; any other verdict is reported and nothing is removed.
        if (check->verdict != PasswordVerdict::Ok)
            return report(m_command.name, verdictName(check->verdict));
        // NotAUser reports not-found. Otherwise, entries that could not be removed are listed on
        // err before the result is judged.
        const UserFolderRemoval removal = removeUserFolder(m_users, m_command.name);
        if (removal.result == FolderRemoval::NotAUser)
            return report(m_command.name, "not-found");
        for (const std::string& entry : removal.leftOver)
            m_err << "krn-tool: cannot remove " << pathToUtf8(m_users / pathFromUtf8(entry))
                  << "\n";
        // The password goes only with the folder, so a user left behind can still log in.
        if (removal.result != FolderRemoval::Removed)
            return report(m_command.name, "failed");
        // Reached only once the folder is gone. If removal fails here, the user is left with a
        // password but no folder, and "failed" is reported.
        if (!m_store.removePassword(m_command.name)) {
            m_err << "krn-tool: cannot remove the password of " << m_command.name << "\n";
            return report(m_command.name, "failed");
        }
        return report(m_command.name, "deleted");
    }

private:
    std::optional<Password> readPassword() const {
        std::string line;
        // No input stream, or end of input, counts as an invalid password. A trailing CR from a
        // CRLF line is dropped before parsing.
        if (m_services.in == nullptr || !std::getline(*m_services.in, line))
            return std::nullopt;
        if (line.ends_with('\r'))
            line.pop_back();
        return parsePassword(line);
    }

    // Login's check of the named user's password; nothing after reporting why there is none.
    std::optional<PasswordCheck> checkListed() {
        const std::vector<std::string> users = listUsers(m_users);
        // Unlike add, the name is matched exactly as typed, untrimmed and case-sensitive, against
        // the listed folder names.
        if (std::find(users.begin(), users.end(), m_command.name) == users.end()) {
            m_status = report(m_command.name, "not-found");
            return std::nullopt;
        }
        const auto password = readPassword();
        if (!password) {
            m_status = report(m_command.name, "invalid-password");
            return std::nullopt;
        }
        // checkPassword may rewrite the stored entry, reported as migrated. If that rewrite fails,
        // the verdict still stands and only a warning goes to err.
        const PasswordCheck check = checkPassword(m_store, m_hasher, m_command.name, *password);
        if (check.rewriteFailed)
            m_err << "krn-tool: the stored password of " << m_command.name
                  << " could not be rewritten; it stays as it was\n";
        return check;
    }

    // verify always says whether it migrated; the other commands never do.
    int report(const std::string& name, std::string_view result, bool migrated = false) {
        // JSON example: {"user": "bob", "result": "ok", "migrated": true}; text example: "bob: ok
        // (migrated)".
        if (m_command.json) {
            m_out << "{\"user\": " << jsonString(name) << ", \"result\": \"" << result << "\"";
            if (m_command.action == UsersCommand::Action::Verify)
                m_out << ", \"migrated\": " << (migrated ? "true" : "false");
            m_out << "}\n";
        } else {
            m_out << name << ": " << result << (migrated ? " (migrated)" : "") << "\n";
        }
        return statusOf(result);
    }

    const UsersCommand& m_command;
    const UserServices& m_services;
    UserStore& m_store;
    std::ostream& m_out;
    std::ostream& m_err;
    const fs::path m_users;
    // Owned by the run and used for cost checks in list, for hashing in add, and for password
    // checks.
    const SodiumPasswordHasher m_hasher;
    // Set by checkListed when it reports early; verify and remove return it in that case.
    int m_status = kExitOk;
};

} // namespace

UsersParse parseUsersCommand(Args args) {
    if (args.empty())
        return {std::nullopt, "users needs a command: list, add, verify or delete"};
    const auto* found = std::find_if(kActions.begin(), kActions.end(),
                                     [&](const ActionName& a) { return args[0] == a.word; });
    if (found == kActions.end())
        return {std::nullopt, "unknown users command " + args[0]};
    UsersCommand command;
    command.action = found->action;
    std::vector<std::string> operands;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (!args[i].starts_with("--"))
            operands.push_back(args[i]);
        else if (std::string error = takeOption(args, i, command); !error.empty())
            return {std::nullopt, error};
    }
    const std::size_t wanted = command.action == UsersCommand::Action::List ? 0 : 1;
    if (operands.size() != wanted)
        return {std::nullopt, std::string("users ") + found->word +
                                  (wanted == 0 ? " takes no name" : " takes 1 name")};
    if (wanted == 1)
        command.name = operands[0];
    return {command, {}};
}

int runUsers(const UsersCommand& command, const UserServices& services, std::ostream& out,
             std::ostream& err) {
    // Without a store opener, or with neither --data-dir nor a program folder, no users can be
    // located. The command fails before reading any input.
    if (!services.openStore || (!command.dataDir && !services.programFolder)) {
        err << "krn-tool: this build has no access to the console's users\n";
        return kExitFile;
    }
    // The --user-store path is passed as given, and is empty when the option is absent.
    const std::unique_ptr<UserStore> store = services.openStore(command.userStore);
    UsersRun run(command, services, *store, out, err);
    switch (command.action) {
    case UsersCommand::Action::List:
        return run.list();
    case UsersCommand::Action::Add:
        return run.add();
    case UsersCommand::Action::Verify:
        return run.verify();
    case UsersCommand::Action::Delete:
        break;
    }
    // Delete breaks out of the switch to remove, so every path returns a status.
    return run.remove();
}

} // namespace krn::tool
