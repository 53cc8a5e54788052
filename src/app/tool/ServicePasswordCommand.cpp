/*
 * Parses the service-password arguments and stores the password's hash. storeServicePassword finds
 * the data folder through serviceDataFolder and takes the password from the first input line
 * through firstLine. It hashes the password with the sodium hasher and writes the hash into
 * console_parameters.ini under the stored password's section and key. ServiceRun uses the same two
 * helpers, so the service command finds its folder and reads its password the same way.
 */
#include "app/tool/ServicePasswordCommand.h"

#include "app/tool/Tool.h"
#include "core/DataFolders.h"
#include "core/IniFile.h"
#include "platform/native/SodiumPasswordHasher.h"
#include "service/ServicePassword.h"

#include <istream>

namespace krn::tool {

// Only `--data-dir` pairs are accepted, and a later one replaces an earlier one. With no
// arguments, dataDir stays empty and serviceDataFolder falls back to the program folder. For
// example, [--data-dir, x] sets x, and a lone [--data-dir] is an error.
ServicePasswordParse parseServicePasswordCommand(std::span<const std::string> args) {
    ServicePasswordCommand command;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--data-dir")
            return {std::nullopt, "unknown argument " + args[i] + " for service-password"};
        if (i + 1 >= args.size())
            return {std::nullopt, "service-password: --data-dir needs a value"};
        command.dataDir = pathFromUtf8(args[++i]);
    }
    return {command, {}};
}

std::optional<std::filesystem::path>
serviceDataFolder(const std::optional<std::filesystem::path>& dataDir,
                  const UserServices& services) {
    if (dataDir)
        return dataDir;
    if (services.programFolder)
        return services.programFolder();
    return std::nullopt;
}

// A null stream and an empty input both give nothing. A blank first line gives an empty string:
// storing refuses it, while checkOffice passes it on to the password check. The trailing carriage
// return is dropped so that a line ending in CRLF gives the same password as one ending in LF.
std::optional<std::string> firstLine(std::istream* in) {
    std::string line;
    if (!in || !std::getline(*in, line))
        return std::nullopt;
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

int storeServicePassword(const ServicePasswordCommand& command, const UserServices& services,
                         std::ostream& out, std::ostream& err) {
    const auto folder = serviceDataFolder(command.dataDir, services);
    if (!folder) {
        err << "krn-tool: service-password: this build needs --data-dir\n";
        return kExitUsage;
    }
    const std::optional<std::string> password = firstLine(services.in);
    if (!password || password->empty()) {
        err << "krn-tool: service-password: an empty password would open nothing; none stored\n";
        return kExitCheckFailed;
    }
    // A hasher that returns nothing is reported below as the file not being writable, with the
    // same exit status.
    const std::optional<std::string> hash = SodiumPasswordHasher().hash(*password);
    const std::filesystem::path file = *folder / "console_parameters.ini";
    std::error_code ignored; // a folder that cannot be made shows as the write failing
    // The folder is made first so that a new data folder needs no step of its own. Any error is
    // left to show as the ini write failing.
    std::filesystem::create_directories(*folder, ignored);
    if (!hash || !IniFile(file).writeString(StoredServicePassword::kSection,
                                            StoredServicePassword::kKey, *hash)) {
        err << "krn-tool: service-password: cannot write " << pathToUtf8(file) << "\n";
        return kExitFile;
    }
    out << "service password stored in " << pathToUtf8(file) << "\n";
    return kExitOk;
}

} // namespace krn::tool
