/*
 * Reads one logbook line back into a LogbookEntry with a small cursor over the text.
 * readLogbookLine walks the top-level object and hands each key to readEntryMember, which fills
 * the entry, reads the nested params object through readParamsMember and marks which required keys
 * appeared. A line is accepted only when the object parses, nothing but blanks follows it, and all
 * eight required keys were seen.
 */
#include "service/LogbookReader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace krn {

namespace {

// A cursor over the line that reads the few JSON forms the logbook writes: objects, texts
// without escapes, whole numbers, arrays of them and null.
class Cursor {
public:
    // The cursor only advances and never passes the end of the text, so substr and indexing stay
    // in range.
    explicit Cursor(std::string_view text)
        : m_text(text) {}

    // Trailing blanks are skipped first, so a line ending in a newline still counts as ended.
    bool atEnd() {
        skipBlanks();
        return m_at == m_text.size();
    }
    bool take(char c) {
        skipBlanks();
        if (m_at >= m_text.size() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }
    // A text holding a backslash is refused rather than unescaped, because the logbook writes
    // none.
    std::optional<std::string> text() {
        if (!take('"'))
            return std::nullopt;
        const std::size_t end = m_text.find_first_of("\"\\", m_at);
        if (end == std::string_view::npos || m_text[end] == '\\')
            return std::nullopt;
        std::string value(m_text.substr(m_at, end - m_at));
        m_at = end + 1;
        return value;
    }
    // from_chars accepts a leading '-' but not '+' or a fraction point; a number too big for long
    // long fails.
    std::optional<long long> number() {
        skipBlanks();
        long long value = 0;
        const char* begin = m_text.data() + m_at;
        const auto [stop, error] = std::from_chars(begin, m_text.data() + m_text.size(), value);
        if (error != std::errc{})
            return std::nullopt;
        m_at += static_cast<std::size_t>(stop - begin);
        return value;
    }
    bool null() {
        skipBlanks();
        // substr stops at the end of the text, so a line ending in "nul" compares unequal instead
        // of failing.
        if (m_text.substr(m_at, 4) != "null")
            return false;
        m_at += 4;
        return true;
    }
    // Reads `{"key": value, ...}`, handing each key to `member`, which reads its value.
    bool object(const std::function<bool(const std::string&)>& member) {
        if (!take('{'))
            return false;
        // An empty object is accepted as is, so the caller's key checks decide whether it is
        // enough.
        if (take('}'))
            return true;
        do {
            const std::optional<std::string> key = text();
            // A failing member stops the whole read; the cursor is not rewound.
            if (!key || !take(':') || !member(*key))
                return false;
        } while (take(','));
        return take('}');
    }
    // Skips a value of a key this reader does not know.
    bool skipValue() {
        // The form is chosen by its first character. Anything that is not null, a text, an array
        // or an object is read as a number, so true and false fail the line.
        if (null())
            return true;
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == '"')
            return text().has_value();
        if (take('[')) {
            if (take(']'))
                return true;
            do {
                if (!skipValue())
                    return false;
            } while (take(','));
            return take(']');
        }
        if (m_at < m_text.size() && m_text[m_at] == '{')
            return object([this](const std::string&) { return skipValue(); });
        return number().has_value();
    }

private:
    void skipBlanks() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                        m_text[m_at] == '\r' || m_text[m_at] == '\n'))
            ++m_at;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// The range is checked before narrowing: 300 read into a uint8_t fails instead of wrapping to 44.
template <typename Whole> bool readWhole(Cursor& cursor, Whole& out) {
    const std::optional<long long> value = cursor.number();
    if (!value || *value < std::numeric_limits<Whole>::min() ||
        *value > std::numeric_limits<Whole>::max())
        return false;
    out = static_cast<Whole>(*value);
    return true;
}

// Exactly three elements: [1,2] fails at the missing comma and [1,2,3,4] fails at the closing
// bracket.
bool readVoltages(Cursor& cursor, std::array<std::uint16_t, 3>& voltages) {
    if (!cursor.take('['))
        return false;
    for (std::size_t i = 0; i < voltages.size(); ++i)
        if ((i > 0 && !cursor.take(',')) || !readWhole(cursor, voltages[i]))
            return false;
    return cursor.take(']');
}

// A repeated key simply overwrites the earlier value.
bool readParamsMember(Cursor& cursor, const std::string& key, ControllerParams& p) {
    if (key == "workTime")
        return readWhole(cursor, p.workTime);
    if (key == "reperCount")
        return readWhole(cursor, p.reperCount);
    if (key == "thermocoupleOffset")
        return readWhole(cursor, p.thermocoupleOffset);
    if (key == "vacuumOffset")
        return readWhole(cursor, p.vacuumOffset);
    if (key == "coefficient1")
        return readWhole(cursor, p.coefficient1);
    if (key == "coefficient2")
        return readWhole(cursor, p.coefficient2);
    if (key == "reperVoltages")
        return readVoltages(cursor, p.reperVoltages);
    if (key == "closingPulses")
        return readWhole(cursor, p.closingPulses);
    if (key == "openingPulses")
        return readWhole(cursor, p.openingPulses);
    if (key == "reperTemperature")
        return readWhole(cursor, p.reperTemperature);
    if (key == "closingSeconds")
        return readWhole(cursor, p.closingSeconds);
    if (key == "openingSeconds")
        return readWhole(cursor, p.openingSeconds);
    if (key == "ambientOffset")
        return readWhole(cursor, p.ambientOffset);
    if (key == "overheat")
        return readWhole(cursor, p.overheat);
    if (key == "vacuumCoefficient")
        return readWhole(cursor, p.vacuumCoefficient);
    if (key == "heaterCounter")
        return readWhole(cursor, p.heaterCounter);
    if (key == "correction")
        return readWhole(cursor, p.correction);
    // Unknown parameter keys are skipped whatever their form.
    return cursor.skipValue();
}

// "YYYY-MM-DDTHH:MM:SS"
std::optional<LocalDateTime> timeOf(const std::string& text) {
    LocalDateTime t;
    const std::array<std::pair<std::size_t, int*>, 6> parts{{{0, &t.year},
                                                             {5, &t.month},
                                                             {8, &t.day},
                                                             {11, &t.hour},
                                                             {14, &t.minute},
                                                             {17, &t.second}}};
    // The length and the separator positions are fixed, so each field sits at a known offset with
    // a width of four digits for the year and two for the rest.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    for (const auto& [at, field] : parts) {
        const std::size_t width = at == 0 ? 4 : 2;
        const auto [stop, error] =
            std::from_chars(text.data() + at, text.data() + at + width, *field);
        // Each field must parse across its whole width: "2024-1a-..." fails at the month.
        if (error != std::errc{} || stop != text.data() + at + width)
            return std::nullopt;
    }
    return t;
}

template <typename Named, std::size_t N>
std::optional<Named> byName(const std::array<Named, N>& all, const std::string& name) {
    // Linear search by the name logbookName() gives each value, so these lists must hold every
    // value a writer can produce.
    for (const Named value : all)
        if (logbookName(value) == name)
            return value;
    return std::nullopt;
}

constexpr std::array kProcedures{LogbookProcedure::VacuumCalibration,
                                 LogbookProcedure::DriveCalibration,
                                 LogbookProcedure::TemperatureCorrection,
                                 LogbookProcedure::OverheatAdjustment,
                                 LogbookProcedure::HeaterFiring,
                                 LogbookProcedure::Autotest,
                                 LogbookProcedure::Parameters};
constexpr std::array kResults{LogbookResult::Completed, LogbookResult::Aborted,
                              LogbookResult::Error, LogbookResult::Written};

// Reads the value of one entry key; `seen` gathers the keys every entry must have.
bool readEntryMember(Cursor& cursor, const std::string& key, LogbookEntry& e, unsigned& seen) {
    // Key i sets bit i. Eight keys fill 0xFF, which readLogbookLine requires; a repeated key sets
    // the same bit again and does no harm.
    constexpr std::array<std::string_view, 8> kKeys{"time",   "serial", "model", "procedure",
                                                    "result", "step",   "error", "params"};
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i] == key)
            seen |= 1u << i;
    if (key == "serial")
        return readWhole(cursor, e.serial);
    if (key == "model")
        return readWhole(cursor, e.model);
    if (key == "step")
        return readWhole(cursor, e.step);
    if (key == "error") {
        // A null error or params leaves the optional empty, which is still a complete entry
        // because the key was seen.
        if (cursor.null())
            return true;
        e.error.emplace();
        return readWhole(cursor, *e.error);
    }
    if (key == "params") {
        if (cursor.null())
            return true;
        e.params.emplace();
        return cursor.object(
            [&](const std::string& name) { return readParamsMember(cursor, name, *e.params); });
    }
    if (key == "time" || key == "procedure" || key == "result") {
        const std::optional<std::string> text = cursor.text();
        if (!text)
            return false;
        if (key == "time") {
            const auto time = timeOf(*text);
            // On failure the field keeps its default, but false is returned, which rejects the
            // whole line.
            e.time = time.value_or(e.time);
            return time.has_value();
        }
        if (key == "procedure") {
            const auto procedure = byName(kProcedures, *text);
            e.procedure = procedure.value_or(e.procedure);
            return procedure.has_value();
        }
        const auto result = byName(kResults, *text);
        e.result = result.value_or(e.result);
        return result.has_value();
    }
    return cursor.skipValue();
}

} // namespace

std::optional<LogbookEntry> readLogbookLine(std::string_view line) {
    Cursor cursor(line);
    LogbookEntry entry;
    unsigned seen = 0;
    const bool read = cursor.object(
        [&](const std::string& key) { return readEntryMember(cursor, key, entry, seen); });
    // atEnd() rejects text after the closing brace, such as two objects on one line.
    if (!read || !cursor.atEnd() || seen != 0xFFu)
        return std::nullopt;
    return entry;
}

} // namespace krn
