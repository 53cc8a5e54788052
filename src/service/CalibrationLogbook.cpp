/*
 * Writes the calibration logbook as JSON Lines. JsonObject writes keys in the order of its calls,
 * and paramsJson and logbookLine fix that order. CalibrationLogbook::append first tells its
 * listener, then appends the line to the file and creates the folder if needed; a failure is
 * reported in the message log.
 */
#include "service/CalibrationLogbook.h"

#include "core/texts/ServiceTexts.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace krn {

namespace {

std::string dateTime(const LocalDateTime& t) {
    std::array<char, 32> text{};
    // Zero-padded local time without a zone, so hour 8 is written as "08".
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text.data();
}

// Appends `"key": value` with the separator the previous field needs.
class JsonObject {
public:
    JsonObject& number(std::string_view key, long long value) {
        return raw(key, std::to_string(value));
    }
    JsonObject& text(std::string_view key, std::string_view value) {
        // Every text written here is a fixed name or a date: nothing needs escaping.
        return raw(key, "\"" + std::string(value) + "\"");
    }
    JsonObject& raw(std::string_view key, const std::string& value) {
        // The first field opens the brace and each later one is prefixed with ", ":
        // number("a",1).number("b",2).close() gives {"a": 1, "b": 2}.
        m_text += m_text.empty() ? "{" : ", ";
        m_text += "\"" + std::string(key) + "\": " + value;
        return *this;
    }
    // An object with no fields closes as "{}".
    std::string close() const { return m_text.empty() ? "{}" : m_text + "}"; }

private:
    std::string m_text;
};

} // namespace

std::string paramsJson(const ControllerParams& p) {
    // The three reper voltages are written in order as a raw JSON array, for example [120, 340,
    // 560].
    const std::string voltages = "[" + std::to_string(p.reperVoltages[0]) + ", " +
                                 std::to_string(p.reperVoltages[1]) + ", " +
                                 std::to_string(p.reperVoltages[2]) + "]";
    // The fields are passed to number as long long, so one-byte fields print as decimal numbers
    // rather than as characters.
    return JsonObject{}
        .number("workTime", p.workTime)
        .number("reperCount", p.reperCount)
        .number("thermocoupleOffset", p.thermocoupleOffset)
        .number("vacuumOffset", p.vacuumOffset)
        .number("coefficient1", p.coefficient1)
        .number("coefficient2", p.coefficient2)
        .raw("reperVoltages", voltages)
        .number("closingPulses", p.closingPulses)
        .number("openingPulses", p.openingPulses)
        .number("reperTemperature", p.reperTemperature)
        .number("closingSeconds", p.closingSeconds)
        .number("openingSeconds", p.openingSeconds)
        .number("ambientOffset", p.ambientOffset)
        .number("overheat", p.overheat)
        .number("vacuumCoefficient", p.vacuumCoefficient)
        .number("heaterCounter", p.heaterCounter)
        .number("correction", p.correction)
        .close();
}

std::string_view logbookName(LogbookProcedure procedure) {
    switch (procedure) {
    case LogbookProcedure::VacuumCalibration:
        return "vacuum-calibration";
    case LogbookProcedure::DriveCalibration:
        return "drive-calibration";
    case LogbookProcedure::TemperatureCorrection:
        return "temperature-correction";
    case LogbookProcedure::OverheatAdjustment:
        return "overheat-adjustment";
    case LogbookProcedure::HeaterFiring:
        return "heater-firing";
    case LogbookProcedure::Autotest:
        return "autotest";
    case LogbookProcedure::Parameters:
        return "parameters";
    }
    return "?";
}

std::string_view logbookName(LogbookResult result) {
    switch (result) {
    case LogbookResult::Completed:
        return "completed";
    case LogbookResult::Aborted:
        return "aborted";
    case LogbookResult::Error:
        return "error";
    case LogbookResult::Written:
        return "written";
    }
    return "?";
}

// A missing error or parameter block is written as null rather than left out, so every line
// carries the same keys in the same order.
std::string logbookLine(const LogbookEntry& entry) {
    return JsonObject{}
        .text("time", dateTime(entry.time))
        .number("serial", entry.serial)
        .number("model", entry.model)
        .text("procedure", logbookName(entry.procedure))
        .text("result", logbookName(entry.result))
        .number("step", entry.step)
        .raw("error", entry.error ? std::to_string(*entry.error) : "null")
        .raw("params", entry.params ? paramsJson(*entry.params) : "null")
        .close();
}

CalibrationLogbook::CalibrationLogbook(std::filesystem::path file, MessageLog& log,
                                       const MessageCatalogue& catalogue)
    : m_file(std::move(file))
    , m_log(log)
    , m_catalogue(catalogue) {}

bool CalibrationLogbook::append(const LogbookEntry& entry) {
    // The listener is told first, even when there is no file or the write fails.
    if (m_listener)
        m_listener(entry);
    // With an empty path, append returns false and writes nothing to the message log.
    if (m_file.empty())
        return false;
    std::string why;
    if (write(logbookLine(entry) + "\n", why))
        return true;
    // The catalogue text is followed by the reason: either the folder error's message or the
    // file's path.
    m_log.add(m_catalogue.str(texts::service::kLogbookNotWritten) + why);
    return false;
}

bool CalibrationLogbook::write(const std::string& line, std::string& why) const {
    std::error_code error;
    // The error_code overload does not throw, and a folder that already exists is not an error.
    std::filesystem::create_directories(m_file.parent_path(), error);
    if (error) {
        why = error.message();
        return false;
    }
    // Binary mode keeps "\n" as a single LF on every platform, and app makes each entry go to the
    // end of the file.
    std::ofstream out(m_file, std::ios::binary | std::ios::app);
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
    // The stream state is checked after the flush, so a file that failed to open and a failed
    // write both end here.
    if (out)
        return true;
    why = m_file.string();
    return false;
}

} // namespace krn
