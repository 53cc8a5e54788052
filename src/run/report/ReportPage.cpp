/*
 * Builds the texts of a one-page run report in the chosen language from the furnace status, the
 * user, the print moment and the selected layer. reportPage fills the header lines and calls
 * firingGroups or pressingGroups by the layer's kind. Each group reads fixed parameter indexes
 * through LineWords and joins the pieces with a four-space gap. heaterWorkHours and
 * consoleDateTimeText are declared in the header too, so other code can call them.
 */
#include "run/report/ReportPage.h"

#include "core/texts/ReportTexts.h"
#include "programs/FieldParsing.h"

#include <array>
#include <cstdio>

namespace krn {

namespace {

namespace tx = texts::report;

// Models from this code on carry a serial number.
constexpr std::uint8_t kFirstModelWithSerialNumber = 21;
constexpr std::string_view kGap = "    ";
constexpr std::string_view kCelsius = " °C";

// The words of a line in one language, and its pieces.
class LineWords {
public:
    // Holds a reference to the values, so a LineWords must not outlive the layer it reads. Each
    // piece is a label, the parameter's number and a unit in the chosen language.
    LineWords(const ProgParam::Values& values, Language language)
        : m_values(values)
        , m_language(language) {}

    std::string word(const TextPair& text) const { return std::string(text.in(m_language)); }
    std::string value(std::size_t param) const { return std::to_string(m_values.at(param)); }

    // "Температура 450 °C"
    std::string celsius(const TextPair& label, std::size_t param) const {
        return word(label) + " " + value(param) + std::string(kCelsius);
    }
    // "Время 2 мин"
    std::string withUnit(const TextPair& label, std::size_t param, const TextPair& unit) const {
        return word(label) + " " + value(param) + " " + word(unit);
    }
    // "Уровень 40 %"
    std::string percent(const TextPair& label, std::size_t param) const {
        return word(label) + " " + value(param) + " %";
    }
    // "Обжиг 2:05 мм:сс"
    std::string minSec(const TextPair& label, std::size_t param) const {
        // Example: 125 seconds prints as "2:05", followed by the min:sec word.
        const unsigned seconds = m_values.at(param);
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%u:%02u", seconds / 60, seconds % 60);
        return word(label) + " " + text.data() + " " + word(tx::kMinSec);
    }
    // "Время 2 мин 30 сек"
    std::string minutesSeconds(std::size_t minutes, std::size_t seconds) const {
        return withUnit(tx::kTime, minutes, tx::kMinutes) + " " + value(seconds) + " " +
               word(tx::kSeconds);
    }

private:
    const ProgParam::Values& m_values;
    Language m_language;
};

// Puts kGap before a piece only once the line already holds text, so a group with one piece has no
// gap.
std::string joined(std::initializer_list<std::string> pieces) {
    std::string line;
    for (const std::string& piece : pieces)
        line += (line.empty() ? "" : std::string(kGap)) + piece;
    return line;
}

// Drying and preheating: level, closing, temperature and time from `first` on.
std::string holdLine(const LineWords& w, std::size_t first) {
    // Reads four consecutive parameters: drying takes 2 to 5 and preheating takes 6 to 9.
    return joined({w.percent(tx::kLevel, first), w.withUnit(tx::kClosing, first + 1, tx::kMinutes),
                   w.celsius(tx::kTemperature, first + 2),
                   w.withUnit(tx::kTime, first + 3, tx::kMinutes)});
}

std::vector<ReportGroup> firingGroups(const ProgParam& layer, Language language) {
    const LineWords w(layer.values, language);
    const auto temperatureAndTime = [&w](std::size_t first) {
        return joined(
            {w.celsius(tx::kTemperature, first), w.withUnit(tx::kTime, first + 1, tx::kMinutes)});
    };
    // The switch-off exactly as the editor shows it: a time in its time form, with its unit.
    const std::string vacuumOff =
        w.word(tx::kVacuumOff) + " " +
        firingFieldText(layer.values[kVacuumOffParam], kVacuumOffParam, layer.flags) + " " +
        w.word(vacuumOffUnit(layer.flags));
    // The firing parameters are read in this order: 0-1 predrying, 2-5 drying, 6-9 preheating,
    // 10-12 heating, 13-14 cooling, 15 tempering, 16-17 opening and 18-19 vacuum. Only the
    // vacuum-off text depends on layer.flags.
    return {
        {w.word(tx::kPredrying), temperatureAndTime(0)},
        {w.word(tx::kDrying), holdLine(w, 2)},
        {w.word(tx::kPreheating), holdLine(w, 6)},
        {w.word(tx::kHeating),
         joined({w.celsius(tx::kTemperature, 10), w.withUnit(tx::kSpeed, 11, tx::kSpeedUnit),
                 w.minSec(tx::kFiring, 12)})},
        {w.word(tx::kCooling), temperatureAndTime(13)},
        {w.word(tx::kTempering), w.withUnit(tx::kTime, 15, tx::kMinutes)},
        {w.word(tx::kOpening), temperatureAndTime(16)},
        {w.word(tx::kVacuum), joined({w.celsius(tx::kVacuumOn, 18), vacuumOff})},
    };
}

// The pressing parameters are read as follows: 0 is a temperature, 1-2 are heating temperature and
// speed, 3-4 and 5-6 are minute and second pairs, and 7 is the opening time.
std::vector<ReportGroup> pressingGroups(const ProgParam& layer, Language language) {
    const LineWords w(layer.values, language);
    return {
        {w.word(tx::kPreparedness), w.celsius(tx::kTemperature, 0)},
        {w.word(tx::kPressHeating),
         joined({w.celsius(tx::kTemperature, 1), w.withUnit(tx::kSpeed, 2, tx::kSpeedUnit)})},
        {w.word(tx::kPressFiring), w.minutesSeconds(3, 4)},
        {w.word(tx::kPressing), w.minutesSeconds(5, 6)},
        {w.word(tx::kPressOpening), w.withUnit(tx::kTime, 7, tx::kMinutes)},
    };
}

std::string furnaceLine(const FurnaceStatus& furnace, Language language) {
    std::array<char, 128> text{};
    std::string line;
    // Only model codes 21 and up print a serial number, padded to six digits. For example, serial
    // 123 becomes "SN: 000123 | ".
    if (furnace.modelCode >= kFirstModelWithSerialNumber) {
        std::snprintf(text.data(), text.size(), "SN: %06lu | ",
                      static_cast<unsigned long>(furnace.serialNumber));
        line = text.data();
    }
    // The minor version is padded to two digits, so 3 and 7 print "FW: 3.07 | ". The buffer can be
    // reused because line already holds a copy of the serial text.
    std::snprintf(text.data(), text.size(), "FW: %u.%02u | ",
                  static_cast<unsigned>(furnace.firmwareMajor),
                  static_cast<unsigned>(furnace.firmwareMinor));
    return line + text.data() + std::string(tx::kHeaterWorktime.in(language)) + ": " +
           std::to_string(heaterWorkHours(furnace));
}

} // namespace

std::uint32_t heaterWorkHours(const FurnaceStatus& furnace) {
    const auto& block = furnace.controllerParams;
    // The first four bytes of the block are read little-endian. Bytes 0x4E 0x61 0xBC 0x00 give
    // 12345678 thousandths, and the division keeps 12345 whole hours.
    const std::uint32_t milliHours =
        static_cast<std::uint32_t>(block[0]) | static_cast<std::uint32_t>(block[1]) << 8 |
        static_cast<std::uint32_t>(block[2]) << 16 | static_cast<std::uint32_t>(block[3]) << 24;
    return milliHours / 1000;
}

std::string consoleDateTimeText(const LocalDateTime& moment) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%02d.%02d.%04d %02d:%02d:%02d", moment.day,
                  moment.month, moment.year, moment.hour, moment.minute, moment.second);
    return text.data();
}

ReportPage reportPage(const ReportInputs& inputs, Language language) {
    const auto word = [language](const TextPair& text) {
        return std::string(text.in(language));
    };
    ReportPage page;
    // This one flag picks both the print job's title and the group builder.
    page.pressing = inputs.layer.isPressing();
    page.documentTitle = page.pressing ? tx::kPressingDocument : tx::kFiringDocument;
    page.title = inputs.furnaceTitle;
    page.furnaceLine = furnaceLine(inputs.furnace, language);
    page.userLine = word(tx::kUser) + " " + inputs.user;
    page.dateLine = word(tx::kReportDate) + " " + consoleDateTimeText(inputs.printed);
    page.massLine = word(tx::kMass) + " " + inputs.names.mass;
    page.layerLine = word(tx::kLayer) + " " + inputs.names.layer;
    page.parametersHeading = word(tx::kFiringParameters);
    page.groups = page.pressing ? pressingGroups(inputs.layer, language)
                                : firingGroups(inputs.layer, language);
    page.profileHeading = word(tx::kThermoprofile);
    return page;
}

} // namespace krn
