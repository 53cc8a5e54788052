/*
 * Reads and writes the last language and the paired serial number in the console parameters, and
 * parses serial numbers as typed. Stored or typed values above six digits become 0, which means
 * "not paired".
 */
#include "console/ConsoleSettings.h"

namespace krn::settings {

namespace {

std::uint32_t serialNumberFromValue(long value) {
    // Negative values and anything above 999999 read as 0. For example, -5 and 1000000 both give
    // 0.
    if (value < 0 || value > static_cast<long>(kMaxSerialNumber))
        return 0;
    return static_cast<std::uint32_t>(value);
}

} // namespace

Language readLastLanguage(const IniFile& consoleParameters) {
    return languageFromSetting(consoleParameters.readInt(kLastUserSection, kLastLanguageKey, 0));
}

std::uint32_t readPairedSerialNumber(const IniFile& consoleParameters) {
    return serialNumberFromValue(consoleParameters.readInt(kPairingSection, kPairedSerialKey, 0));
}

bool writePairedSerialNumber(IniFile& consoleParameters, std::uint32_t serialNumber) {
    return consoleParameters.writeInt(kPairingSection, kPairedSerialKey,
                                      static_cast<long>(serialNumber));
}

std::uint32_t serialNumberFromText(std::string_view text) {
    // The number is built in 64 bits and checked after each digit, so a long run of digits returns
    // 0 before it can overflow. "1234567" fails at its seventh digit.
    std::uint64_t value = 0;
    for (const char c : text) {
        // Parsing stops at the first non-digit: "123ab" gives 123. Empty text, or text that starts
        // with a non-digit, gives 0.
        if (c < '0' || c > '9')
            break;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > kMaxSerialNumber)
            return 0;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace krn::settings
