#include "app/ToolUsers.h"

#include "platform/AppDataRoot.h"
#include "platform/QtUserStore.h"

#include <QCoreApplication>

namespace krn {

namespace {

std::filesystem::path consoleProgramFolder() {
    // The executable's folder comes from the application object; the per-user data folder is
    // named after the console, not after the tool.
    int argc = 1;
    char name[] = "krn-tool";
    char* argv[] = {name, nullptr};
    const QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Kestor");
    QCoreApplication::setApplicationName("KRN_CONSOLE");
    return resolveDataRoot(std::nullopt);
}

} // namespace

tool::UserServices consoleUserServices(std::istream& in) {
    tool::UserServices services;
    services.in = &in;
    services.openStore =
        [](const std::optional<std::filesystem::path>& file) -> std::unique_ptr<UserStore> {
        if (file)
            return std::make_unique<QtUserStore>(*file);
        return std::make_unique<QtUserStore>();
    };
    services.programFolder = consoleProgramFolder;
    return services;
}

} // namespace krn
