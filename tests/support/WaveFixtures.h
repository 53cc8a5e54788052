#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// WAVE files built byte by byte for the sound file checks: a good one and the ways one goes wrong.
namespace krn::test::wave {

inline std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFFu);
    return out;
}

// A chunk: four-letter id, little-endian size, body, and the pad byte of an odd size.
inline std::string chunk(const std::string& id, const std::string& body) {
    return id + le(static_cast<std::uint32_t>(body.size()), 4) + body +
           (body.size() % 2 == 1 ? std::string(1, '\0') : std::string());
}

// The 16-byte format body: format code, mono, 8 kHz, 16 bits.
inline std::string format(std::uint16_t code) {
    return le(code, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2);
}

// The 40-byte extensible format body whose sub-format starts with `subFormat`.
inline std::string extensibleFormat(std::uint16_t subFormat) {
    return format(0xFFFE) + le(22, 2) + le(16, 2) + le(4, 4) + le(subFormat, 2) +
           std::string(14, '\x11');
}

inline std::string riff(const std::string& chunks) {
    return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

inline const std::string kSamples(64, '\x01');

inline std::string goodPcm() {
    return riff(chunk("fmt ", format(1)) + chunk("data", kSamples));
}

inline void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace krn::test::wave
