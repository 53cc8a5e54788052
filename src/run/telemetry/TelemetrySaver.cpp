/*
 * Saves one run as a telemetry file. It makes sure the folder exists, names the file after the
 * furnace, the current local minute and the user, and writes the run's mass, layer, zone offsets
 * and samples. The log records the result, and on failure fail also shows the operator a box.
 */
#include "run/telemetry/TelemetrySaver.h"

#include "core/DataFolders.h"
#include "core/texts/TelemetryTexts.h"
#include "run/telemetry/TelemetryFileName.h"

namespace krn {

namespace tx = texts::telemetry;

ProgramFileContent telemetryContent(const RunSnapshot& run) {
    ProgramFileContent content;
    content.masses.push_back({run.names.mass, {{run.names.layer, run.layer}}});
    content.delta = run.zoneDelta;
    content.telemetry = run.samples;
    return content;
}

std::optional<std::filesystem::path> TelemetrySaver::SaveTelemetry(const RunSnapshot& run,
                                                                   const TelemetryAuthor& author) {
    try {
        createFolder(m_parts.folder);
    } catch (const FolderCreationError& error) {
        fail(error.what(), error.what());
        return std::nullopt;
    }
    const std::filesystem::path file =
        m_parts.folder / pathFromUtf8(telemetryFileName(author.modelCode, author.serialNumber,
                                                        m_parts.clock.localNow(), author.user));
    const std::string shown = pathToUtf8(file);
    switch (writeProgramFile(file, telemetryContent(run))) {
    case FileWriteStatus::Ok:
        m_parts.log.add(m_parts.catalogue.str(tx::kLogSaved) + shown);
        return file;
    case FileWriteStatus::UnstorableName:
        fail(m_parts.catalogue.str(tx::kUnstorableName) + shown,
             m_parts.catalogue.str(tx::kLogNotSaved) + shown);
        return std::nullopt;
    // A failed write leaves the switch and reaches the generic failure message below it.
    case FileWriteStatus::WriteFailed:
        break;
    }
    fail(m_parts.catalogue.str(tx::kSaveFailed) + shown,
         m_parts.catalogue.str(tx::kLogNotSaved) + shown);
    return std::nullopt;
}

// Writes the log line first, then shows a stop box with the catalogue's caption and a single OK
// button.
void TelemetrySaver::fail(const std::string& boxText, const std::string& logText) {
    m_parts.log.add(logText);
    m_parts.dialogs.show({m_parts.catalogue.str(tx::kSaveFailedCaption), boxText, DialogIcon::Stop,
                          DialogButtons::Ok, DialogAnswer::Ok});
}

} // namespace krn
