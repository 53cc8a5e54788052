/*
 * Parses and runs the user-settings command. parseUserSettingsCommand reads the show or set word,
 * parseOptions collects one file operand and the options into a UserSettingsCommand, and
 * runUserSettings dispatches to show or set. show reads the end-of-program settings plus the last
 * mass and layer from the INI file, and prints them as text or as one JSON line. set loads the
 * current settings, overlays only the options given, and stores them back. A new sound file is
 * checked as a playable WAVE before anything is written.
 */
#include "app/tool/UserSettingsCommand.h"

#include "app/tool/JsonText.h"
#include "app/tool/Tool.h"
#include "core/DataFolders.h"
#include "core/IniFile.h"
#include "core/WaveCheck.h"
#include "programs/EndProgramSettings.h"
#include "programs/IniProgramSettings.h"

#include <string_view>

namespace krn::tool {

namespace {

using Args = std::span<const std::string>;

// The option's value after it; moves `i` onto it. Empty when there is none.
std::optional<std::string> valueOf(Args args, std::size_t& i) {
    // A following word that starts with "--" is not taken as a value. So `--end-sound --end-window
    // on` reports a missing WAVE file rather than taking "--end-window" as the file name.
    if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
        return std::nullopt;
    return args[++i];
}

// One option of `set` into `command`; the error text when it cannot be taken.
std::string takeSetOption(Args args, std::size_t& i, UserSettingsCommand& command) {
    const std::string& option = args[i];
    if (option == "--system-sound") {
        command.systemSound = true;
        return {};
    }
    if (option == "--end-sound") {
        const auto wave = valueOf(args, i);
        if (!wave)
            return "user-settings set: --end-sound needs a WAVE file";
        command.sound = pathFromUtf8(*wave);
        return {};
    }
    if (option == "--end-window") {
        const auto state = valueOf(args, i);
        // A missing value gives nullopt, which compares unequal to both words, so it is rejected
        // just like a wrong word such as "yes".
        if (state != "on" && state != "off")
            return "user-settings set: --end-window takes on or off";
        command.window = state == "on";
        return {};
    }
    return "unknown option " + option + " for user-settings set";
}

UserSettingsParse parseOptions(Args args, UserSettingsCommand command) {
    const std::string name = command.action == UserSettingsCommand::Action::Show
                                 ? "user-settings show"
                                 : "user-settings set";
    std::optional<std::string> file;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Any word not starting with "--" is the file, wherever it appears. A second one fails,
        // e.g. `show a.ini b.ini` gives "user-settings show takes 1 file".
        if (!arg.starts_with("--")) {
            if (file)
                return {std::nullopt, name + " takes 1 file"};
            file = arg;
        } else if (command.action == UserSettingsCommand::Action::Show) {
            if (arg != "--json")
                return {std::nullopt, "unknown option " + arg + " for " + name};
            command.json = true;
        } else if (std::string error = takeSetOption(args, i, command); !error.empty()) {
            return {std::nullopt, error};
        }
    }
    if (!file)
        return {std::nullopt, name + " takes 1 file"};
    // Checked after the loop, so the order of --end-sound and --system-sound does not matter.
    if (command.sound && command.systemSound)
        return {std::nullopt,
                "user-settings set: --end-sound and --system-sound exclude each other"};
    command.file = pathFromUtf8(*file);
    return {command, {}};
}

const char* onOff(bool on) {
    return on ? "on" : "off";
}

int show(const UserSettingsCommand& command, std::ostream& out) {
    const IniFile file(command.file);
    const EndProgramSettings settings = loadEndProgramSettings(file);
    // Absent keys give 0 for the last mass and -1 for the last layer; both are printed as read.
    const long lastMass =
        file.readInt(IniProgramSettings::kSection, IniProgramSettings::kLastMassKey, 0);
    const long lastLayer =
        file.readInt(IniProgramSettings::kSection, IniProgramSettings::kLastLayerKey, -1);
    const std::string sound = pathToUtf8(settings.storedSoundFile());
    if (command.json) {
        out << "{\"endProg\": " << jsonString(sound)
            << ", \"systemSound\": " << (settings.systemSound ? "true" : "false")
            << ", \"endProgWindow\": " << (settings.window ? "true" : "false")
            << ", \"lastMass\": " << lastMass << ", \"lastLayer\": " << lastLayer << "}\n";
        return kExitOk;
    }
    // In text, a chosen system sound replaces the file name. JSON always gives both the stored
    // file and the systemSound flag.
    out << "end-of-program sound:  " << (settings.systemSound ? "system sound" : sound) << "\n"
        << "end-of-program window: " << onOff(settings.window) << "\n"
        << "last mass:             " << lastMass << "\n"
        << "last layer:            " << lastLayer << "\n";
    return kExitOk;
}

int set(const UserSettingsCommand& command, std::ostream& out, std::ostream& err) {
    IniFile file(command.file);
    EndProgramSettings settings = loadEndProgramSettings(file);
    if (command.sound) {
        // The console would refuse the file in Browse; so does the tool.
        if (!isPlayableWaveFile(*command.sound)) {
            err << "krn-tool: " << pathToUtf8(*command.sound)
                << " is not a PCM WAVE sound file; nothing written\n";
            return kExitCheckFailed;
        }
        // Choosing a file turns the system sound off; the parser has already refused both options
        // together.
        settings.systemSound = false;
        std::error_code error;
        // Stored as an absolute path when absolute() succeeds; on error the path is stored as
        // given.
        const std::filesystem::path absolute = std::filesystem::absolute(*command.sound, error);
        settings.soundFile = error ? *command.sound : absolute;
    }
    if (command.systemSound)
        settings.systemSound = true;
    // Only the options given change the loaded settings. Without --end-window, the stored window
    // state is written back unchanged.
    if (command.window)
        settings.window = *command.window;
    if (!storeEndProgramSettings(file, settings)) {
        err << "krn-tool: cannot write " << pathToUtf8(command.file) << "\n";
        return kExitFile;
    }
    out << "wrote " << pathToUtf8(command.file) << ": end-of-program sound "
        << (settings.systemSound ? "system sound" : pathToUtf8(settings.soundFile))
        << ", end-of-program window " << onOff(settings.window) << "\n";
    return kExitOk;
}

} // namespace

UserSettingsParse parseUserSettingsCommand(Args args) {
    if (args.empty())
        return {std::nullopt, "user-settings needs a command: show or set"};
    UserSettingsCommand command;
    if (args[0] == "show")
        command.action = UserSettingsCommand::Action::Show;
    else if (args[0] == "set")
        command.action = UserSettingsCommand::Action::Set;
    else
        return {std::nullopt, "unknown user-settings command " + args[0]};
    // The options start after the action word, e.g. `set u.ini --system-sound` passes `u.ini
    // --system-sound`.
    return parseOptions(args.subspan(1), command);
}

int runUserSettings(const UserSettingsCommand& command, std::ostream& out, std::ostream& err) {
    return command.action == UserSettingsCommand::Action::Show ? show(command, out)
                                                               : set(command, out, err);
}

} // namespace krn::tool
