#pragma once

#include "core/MessageCatalogue.h"
#include "programs/ParameterEditor.h"
#include "programs/ProgramFile.h"
#include "programs/ProgramModel.h"
#include "programs/ProgramSettings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace krn {

// The file choices of the open, add and save commands; the windows show the file dialogs.
class ProgramFileDialogs {
public:
    virtual ~ProgramFileDialogs() = default;
    // Filter "KRN (*.krn)|*.krn|All files|*.*", default extension "krn".
    virtual std::optional<std::filesystem::path> chooseFileToOpen(std::string_view title) = 0;
    virtual std::optional<std::filesystem::path>
    chooseFileToSave(const std::filesystem::path& folder, std::string_view proposedName) = 0;
};

// What a telemetry file recorded; all zeros and no samples for an ordinary program file. The
// run state takes it over after an open (and switches the recorded-telemetry view off).
struct RecordedTelemetry {
    ProgramFileContent::ZoneDelta zoneDelta{};
    std::vector<std::uint16_t> samples;
};

struct OpenOutcome {
    FileReadStatus status = FileReadStatus::Missing;
    RecordedTelemetry telemetry;
    // For the operator when the file exists but could not be read; empty otherwise.
    std::string error;
};

struct SaveOutcome {
    FileWriteStatus status = FileWriteStatus::Ok;
    // For the operator (an error box) when the library was not saved; empty otherwise.
    std::string error;
};

// The factory program file under the program folder.
std::filesystem::path factoryFilePath(const std::filesystem::path& programFolder);

// Opening, adding and saving program files into the model, with their message-log lines.
class ProgramFiles {
public:
    ProgramFiles(ProgramModel& model, ProgramSettings& settings, const MessageCatalogue& catalogue,
                 LogSink log);

    // Loads the factory library; a missing or damaged file leaves it empty, without a message.
    void OpenFactoryMass(const std::filesystem::path& factoryFile);
    // Replaces the library with the file's content and restores the remembered selection. A
    // missing file gives an empty library.
    OpenOutcome AutoOpenFileMass(const std::filesystem::path& file);
    // Asks for a file, remembers it as the user's program file and opens it; nothing when the
    // operator cancels.
    std::optional<OpenOutcome> ManualOpenFileMass(ProgramFileDialogs& dialogs);
    // Mode 0: the user's program file when it exists, else as mode 1; mode 1: ManualOpenFileMass.
    std::optional<OpenOutcome> OpenFileMassMode(int mode, ProgramFileDialogs& dialogs);

    // Appends the masses of another file after the library's own (`sbAddFileClick`).
    std::optional<OpenOutcome> sbAddFileClick(ProgramFileDialogs& dialogs);
    OpenOutcome addFileMass(const std::filesystem::path& file);

    // Writes the library to a file chosen by the operator (`sbSaveFileClick`).
    std::optional<SaveOutcome> sbSaveFileClick(ProgramFileDialogs& dialogs);
    // Writes the library atomically. Only a written file becomes the user's program file,
    // is logged as saved and clears programModified.
    SaveOutcome saveFileMass(const std::filesystem::path& file);

private:
    ProgramModel& m_model;
    ProgramSettings& m_settings;
    const MessageCatalogue& m_catalogue;
    LogSink m_log;

    void logFile(const std::filesystem::path& file, const TextPair& what);
    std::string readError(const std::filesystem::path& file, FileReadStatus status);
};

} // namespace krn
