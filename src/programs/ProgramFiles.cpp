/*
 * Ties program-file reading and writing to the program model and settings, turning file statuses
 * into operator messages and message-log lines. Opening clears the user library and fills it from
 * one file. Adding appends another file's masses. Saving writes the whole library; only on success
 * does it remember the file and clear the modified flag. The factory library is filled the same
 * way but reports nothing, and the dialog-driven entry points return nothing when the operator
 * cancels.
 */
#include "programs/ProgramFiles.h"

#include "core/DataFolders.h"
#include "core/texts/ProgramTexts.h"

namespace krn {

namespace t = texts::programs;

std::filesystem::path factoryFilePath(const std::filesystem::path& programFolder) {
    return programFolder / "FactorySetting" / "Studio_20_Factory.krn";
}

ProgramFiles::ProgramFiles(ProgramModel& model, ProgramSettings& settings,
                           const MessageCatalogue& catalogue, LogSink log)
    : m_model(model)
    , m_settings(settings)
    , m_catalogue(catalogue)
    , m_log(std::move(log)) {}

void ProgramFiles::logFile(const std::filesystem::path& file, const TextPair& what) {
    // A log line is a space, the quoted UTF-8 path, then the catalogue text for what happened.
    m_log(" \"" + pathToUtf8(file) + "\"" + m_catalogue.str(what));
}

std::string ProgramFiles::readError(const std::filesystem::path& file, FileReadStatus status) {
    // Ok and Missing give no error message. Only an existing file that could not be read, or one
    // that is too large, is logged as not read and reported.
    if (status != FileReadStatus::Unreadable && status != FileReadStatus::TooLarge)
        return {};
    logFile(file, t::kLogNotRead);
    return m_catalogue.str(t::kOpenFailed) + pathToUtf8(file);
}

void ProgramFiles::OpenFactoryMass(const std::filesystem::path& factoryFile) {
    ProgramLibrary& factory = m_model.factoryLibrary();
    // Cleared first because appendToLibrary adds after the existing masses. The read status is not
    // checked, so any failure leaves the factory library empty.
    factory.clear();
    appendToLibrary(factory, readProgramFile(factoryFile).content);
}

OpenOutcome ProgramFiles::AutoOpenFileMass(const std::filesystem::path& file) {
    // The library is replaced even when the read fails; the empty content then leaves an empty
    // library.
    m_model.setProgramModified(false);
    m_model.clearLibrary();
    ProgramFileRead read = readProgramFile(file);
    appendToLibrary(m_model.library(), read.content);

    OpenOutcome outcome;
    outcome.status = read.status;
    // Without delta or samples, the outcome keeps RecordedTelemetry's zero offsets and empty
    // sample list.
    if (read.content.delta)
        outcome.telemetry.zoneDelta = *read.content.delta;
    if (read.content.telemetry)
        outcome.telemetry.samples = std::move(*read.content.telemetry);
    outcome.error = readError(file, read.status);
    if (outcome.error.empty())
        logFile(file, t::kLogLoaded);
    // Runs after the library is filled, so the selection is restored against the new rows.
    m_model.restoreSelection(m_settings.lastMass(), m_settings.lastLayer());
    return outcome;
}

std::optional<OpenOutcome> ProgramFiles::ManualOpenFileMass(ProgramFileDialogs& dialogs) {
    const auto file = dialogs.chooseFileToOpen(m_catalogue.text(t::kOpenDialogTitle));
    if (!file)
        return std::nullopt;
    // The file is remembered before it is read, so a chosen file that fails to read still becomes
    // the user's program file.
    m_settings.storeUserMasses(*file);
    return AutoOpenFileMass(*file);
}

std::optional<OpenOutcome> ProgramFiles::OpenFileMassMode(int mode, ProgramFileDialogs& dialogs) {
    if (mode == 0) {
        const std::filesystem::path file = m_settings.userMasses();
        std::error_code error;
        // An empty remembered path, or one that is no longer a regular file, falls through to the
        // dialog. The error_code overload turns a failed check into false.
        if (!file.empty() && std::filesystem::is_regular_file(file, error))
            return AutoOpenFileMass(file);
    }
    if (mode == 0 || mode == 1)
        return ManualOpenFileMass(dialogs);
    // Any other mode does nothing.
    return std::nullopt;
}

std::optional<OpenOutcome> ProgramFiles::sbAddFileClick(ProgramFileDialogs& dialogs) {
    const auto file = dialogs.chooseFileToOpen(m_catalogue.text(t::kAddDialogTitle));
    if (!file)
        return std::nullopt;
    return addFileMass(*file);
}

OpenOutcome ProgramFiles::addFileMass(const std::filesystem::path& file) {
    const ProgramFileRead read = readProgramFile(file);
    appendToLibrary(m_model.library(), read.content);
    // The added masses are in no file of the user's yet: closing must offer to save them.
    if (!read.content.masses.empty())
        m_model.setProgramModified(true);
    OpenOutcome outcome;
    outcome.status = read.status;
    outcome.error = readError(file, read.status);
    if (outcome.error.empty())
        logFile(file, t::kLogAdded);
    return outcome;
}

std::optional<SaveOutcome> ProgramFiles::sbSaveFileClick(ProgramFileDialogs& dialogs) {
    const auto file = dialogs.chooseFileToSave(m_settings.userFolder(), m_settings.userName());
    if (!file)
        return std::nullopt;
    return saveFileMass(*file);
}

SaveOutcome ProgramFiles::saveFileMass(const std::filesystem::path& file) {
    const FileWriteStatus status = writeProgramFile(file, contentOf(m_model.library()));
    // On failure the remembered file and the modified flag keep their old values.
    if (status != FileWriteStatus::Ok) {
        logFile(file, t::kLogNotSaved);
        const TextPair& reason =
            status == FileWriteStatus::UnstorableName ? t::kSaveUnstorableName : t::kSaveFailed;
        return {status, m_catalogue.str(reason) + pathToUtf8(file)};
    }
    m_settings.storeUserMasses(file);
    logFile(file, t::kLogSaved);
    m_model.setProgramModified(false);
    return {status, {}};
}

} // namespace krn
