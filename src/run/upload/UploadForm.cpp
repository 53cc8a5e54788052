/*
 * Turns the furnace's status and the console's selection into the service server's urlencoded
 * form. uploadFields names each value in order, formBody encodes and joins them, and withStateTime
 * appends the time of taking for a form that is sent late.
 */
#include "run/upload/UploadForm.h"

#include <cstdio>

namespace krn {

namespace {

bool keptAsIs(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '*';
}

template <typename Number> std::string decimal(Number value) {
    // The cast to unsigned makes a character-sized field print as a number rather than as a
    // character.
    return std::to_string(static_cast<unsigned>(value));
}

} // namespace

FormFields uploadFields(const FurnaceStatus& status, const RunNames& selection) {
    return {
        {"req", "synhTM"},
        {"devType", "1"},
        {"devId", decimal(status.modelCode)},
        {"serNum", decimal(status.serialNumber)},
        {"temper", decimal(status.displayTemperature)},
        {"raref", decimal(status.vacuum)},
        {"state", decimal(status.stateBits)},
        {"vacSupp", decimal(status.economySetting)},
        {"mode", decimal(status.mode)},
        {"zone", decimal(status.zone)},
        {"errorCode", decimal(status.errorNumber)},
        {"pauseFlag", status.paused != 0 ? "1" : "0"},
        {"durationTime", decimal(status.remainingMinutes)},
        {"massName", selection.mass},
        {"layerName", selection.layer},
    };
}

std::string urlEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Worked example: "a/b" gives "a%2Fb", since '/' is byte 0x2F; its high nibble 2 and low
        // nibble F index kHex.
        if (keptAsIs(byte)) {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string formBody(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty())
            body += '&';
        body += urlEncoded(name) + '=' + urlEncoded(value);
    }
    return body;
}

std::string withStateTime(std::string body, const LocalDateTime& taken) {
    char stamp[32];
    // Each part is taken modulo its width, so for non-negative values the stamp is always 14
    // digits: a four-digit year, then two digits each for month, day, hour, minute and second.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", taken.year % 10000,
                  taken.month % 100, taken.day % 100, taken.hour % 100, taken.minute % 100,
                  taken.second % 100);
    // The stamp holds only digits, so it needs no encoding and is added after the encoded fields.
    return body + "&stateTime=" + stamp;
}

} // namespace krn
