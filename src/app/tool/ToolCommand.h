#pragma once

#include "app/tool/LibraryEdit.h"
#include "app/tool/LogbookCommand.h"
#include "app/tool/ProfileCommand.h"
#include "app/tool/ProgramCommand.h"
#include "app/tool/ReportCommand.h"
#include "app/tool/RunCommand.h"
#include "app/tool/ServiceCommand.h"
#include "app/tool/ServicePasswordCommand.h"
#include "app/tool/StepsCommand.h"
#include "app/tool/TelemetryCommand.h"
#include "app/tool/UserSettingsCommand.h"
#include "app/tool/UsersCommand.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace krn::tool {

// krn-tool's commands, parsed from the command line. Commands are grouped by their first word
// ("library"); further groups slot into the same dispatch.
struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    std::string message;
};
struct LibraryShow {
    std::filesystem::path file;
    bool json = false;
};
struct LibraryCheck {
    std::filesystem::path file;
};
struct LibraryConvert {
    std::filesystem::path in;
    std::filesystem::path out;
};

using ToolCommand =
    std::variant<ShowHelp, ShowVersion, UsageError, LibraryShow, LibraryCheck, LibraryConvert,
                 LibraryEdit, ProgramShow, ProfileShow, ReportCommand, RunCommand, StepsShow,
                 TelemetryCommand, UserSettingsCommand, UsersCommand, LogbookCommand,
                 ServicePasswordCommand, ServiceCommand>;

// The arguments after the program name.
ToolCommand parseToolCommand(const std::vector<std::string>& args);

// The usage text printed by --help and after a usage error.
const char* usageText();

} // namespace krn::tool
