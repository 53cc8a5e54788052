#pragma once

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "core/OperatorDialogs.h"
#include "programs/ProgramFile.h"
#include "run/SecondCycleHooks.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace krn {

// Who a telemetry file is of: the furnace that ran and the user logged in (empty: nobody).
struct TelemetryAuthor {
    std::uint8_t modelCode = 0;
    std::uint32_t serialNumber = 0;
    std::string user;
};

struct TelemetrySaverParts {
    std::filesystem::path folder; // the Telemetry folder under the program folder
    const Clock& clock;
    OperatorDialogs& dialogs;
    MessageLog& log;
    const MessageCatalogue& catalogue;
};

// A run as a telemetry file holds it: its mass with the one layer, the zones' offsets and the
// samples ("Length" 0 and no samples when none were recorded).
ProgramFileContent telemetryContent(const RunSnapshot& run);

// Writes runs to their telemetry files in the Telemetry folder, creating the folder when
// missing. A file of the same name (the same minute) is replaced atomically, so a failed write
// leaves the earlier file as it was. A failure is told in a box and a log line and the run goes
// on; what was written is logged.
class TelemetrySaver {
public:
    explicit TelemetrySaver(const TelemetrySaverParts& parts)
        : m_parts(parts) {}

    // The file written, or nothing after the operator was told why not.
    std::optional<std::filesystem::path> SaveTelemetry(const RunSnapshot& run,
                                                       const TelemetryAuthor& author);

private:
    void fail(const std::string& boxText, const std::string& logText);

    TelemetrySaverParts m_parts;
};

} // namespace krn
