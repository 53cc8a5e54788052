#pragma once

#include "core/IniFile.h"
#include "core/TextPair.h"

#include <cstdint>
#include <string_view>

// Keys of console_parameters.ini and user_parameters.ini that the console window and the welcome
// window read and write.
namespace krn::settings {

inline constexpr std::string_view kLastUserSection = "KRN LAST USER";
inline constexpr std::string_view kLastLanguageKey = "LastLanguage";
inline constexpr std::string_view kLastUserKey = "LastUser";
inline constexpr std::string_view kLastEnterKey = "LastEnter";

inline constexpr std::string_view kPairingSection = "KRN PAIRING";
inline constexpr std::string_view kPairedSerialKey = "KRN_SN";

// Versions the updater records: its own and the self-programmer's.
inline constexpr std::string_view kUpdaterSection = "KRN UPDATER";
inline constexpr std::string_view kSelfProgrammerSection = "KRN SELFPROG";
inline constexpr std::string_view kVersionKey = "Version";

// Serial numbers have six digits; anything larger counts as "not paired".
inline constexpr std::uint32_t kMaxSerialNumber = 999999;

// "LastLanguage": 1 is English, every other value Russian.
Language readLastLanguage(const IniFile& consoleParameters);
// "KRN_SN": out-of-range values read as 0 (not paired).
std::uint32_t readPairedSerialNumber(const IniFile& consoleParameters);
bool writePairedSerialNumber(IniFile& consoleParameters, std::uint32_t serialNumber);

// A serial number as typed: its leading decimal digits; more than six digits' worth is 0.
std::uint32_t serialNumberFromText(std::string_view text);

} // namespace krn::settings
