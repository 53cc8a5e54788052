#pragma once

#include "core/Clock.h"
#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "service/ControllerParams.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace krn {

enum class LogbookProcedure : std::uint8_t {
    VacuumCalibration,
    DriveCalibration,
    TemperatureCorrection,
    OverheatAdjustment,
    HeaterFiring,
    Autotest,
    Parameters, // a window or a tool command wrote the parameter block
};

enum class LogbookResult : std::uint8_t { Completed, Aborted, Error, Written };

std::string_view logbookName(LogbookProcedure procedure);
std::string_view logbookName(LogbookResult result);

// One end of a procedure on one furnace, with the parameter block read after it (none when the
// furnace did not send it in time).
struct LogbookEntry {
    LocalDateTime time;
    std::uint32_t serial = 0;
    std::uint8_t model = 0;
    LogbookProcedure procedure = LogbookProcedure::Autotest;
    LogbookResult result = LogbookResult::Completed;
    std::uint8_t step = 0;
    std::optional<std::uint8_t> error;
    std::optional<ControllerParams> params;
};

// The entry as one JSON line (without its line end), keys in a fixed order so that lines of
// different consoles compare as text.
std::string logbookLine(const LogbookEntry& entry);
// The parameter block as the logbook's PARAMS object.
std::string paramsJson(const ControllerParams& params);

// The calibration logbook: a JSON Lines file in the data folder that keeps every procedure's end
// beyond the message log's day files, so a service visit can see what was calibrated when. Each
// entry is appended and flushed at once; a failed append is said in the message log.
class CalibrationLogbook {
public:
    // An empty path keeps no logbook.
    CalibrationLogbook(std::filesystem::path file, MessageLog& log,
                       const MessageCatalogue& catalogue);

    bool append(const LogbookEntry& entry);
    const std::filesystem::path& file() const { return m_file; }
    // Told of every entry as it is appended, kept in a file or not.
    void setListener(std::function<void(const LogbookEntry&)> listener) {
        m_listener = std::move(listener);
    }

private:
    bool write(const std::string& line, std::string& why) const;

    std::filesystem::path m_file;
    MessageLog& m_log;
    const MessageCatalogue& m_catalogue;
    std::function<void(const LogbookEntry&)> m_listener;
};

} // namespace krn
