/*
 * Validates a RIFF/WAVE stream from its chunk headers alone. isPlayableWave reads the RIFF header
 * and form type, then walks the chunks in file order: it checks a format chunk with isPcmFormat,
 * skips every other chunk by its declared size, and decides at the first data chunk. Every number
 * is decoded byte by byte as little-endian, whatever the host's byte order.
 */
#include "core/WaveCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace krn {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kPlainFormatSize = 16;
constexpr std::uint32_t kExtensibleFormatSize = 40;
// Offset of the sub-format code inside an extensible format chunk; its first two bytes are
// the plain format code.
constexpr std::size_t kSubFormatOffset = 24;

struct ChunkHeader {
    std::array<char, 4> id{};
    std::uint32_t size = 0;

    bool is(std::string_view name) const { return std::string_view(id.data(), id.size()) == name; }
};

// Builds the value from the last byte down, so the bytes {0x10, 0x27} give 0x2710, which is 10000.
std::uint32_t littleEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

bool readChunkHeader(std::istream& in, ChunkHeader& header) {
    std::array<unsigned char, 8> bytes{};
    if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
        return false;
    std::copy_n(bytes.begin(), 4, header.id.begin());
    header.size = littleEndian(bytes.data() + 4, 4);
    return true;
}

bool isPcmFormat(std::istream& in, std::uint32_t size) {
    if (size < kPlainFormatSize)
        return false;
    // Reads at most the 40 bytes of an extensible chunk. A plain 16-byte chunk leaves the rest
    // zero, and the sub-format is consulted only when the declared size reaches 40.
    std::array<unsigned char, kExtensibleFormatSize> bytes{};
    const std::uint32_t wanted = size < kExtensibleFormatSize ? size : kExtensibleFormatSize;
    if (!in.read(reinterpret_cast<char*>(bytes.data()), wanted))
        return false;
    const auto format = static_cast<std::uint16_t>(littleEndian(bytes.data(), 2));
    const std::uint32_t channels = littleEndian(bytes.data() + 2, 2);
    const std::uint32_t rate = littleEndian(bytes.data() + 4, 4);
    // In the WAVE format layout, offsets 2, 4 and 14 hold the channel count, the sample rate and
    // the bits per sample. A zero in any of them rejects the file even when the code says PCM.
    const std::uint32_t bits = littleEndian(bytes.data() + 14, 2);
    if (channels == 0 || rate == 0 || bits == 0)
        return false;
    if (format == kFormatPcm)
        return true;
    return format == kFormatExtensible && size >= kExtensibleFormatSize &&
           littleEndian(bytes.data() + kSubFormatOffset, 2) == kFormatPcm;
}

// Bytes left in the stream from where it stands.
std::uint64_t remaining(std::istream& in) {
    const std::istream::pos_type here = in.tellg();
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    in.seekg(here);
    // A failed tellg yields -1, so a stream that cannot report its position counts as having
    // nothing left, and every skip and data-size check then fails.
    return here < 0 || end < here ? 0 : static_cast<std::uint64_t>(end - here);
}

// Skips a chunk's body, with the pad byte an odd-sized chunk carries.
bool skip(std::istream& in, std::uint32_t size) {
    // An odd size rounds up to the next even count: a 7-byte chunk skips 8. The sum is taken in 64
    // bits, so a size of 0xFFFFFFFF does not wrap to 0.
    const std::uint64_t padded = std::uint64_t{size} + (size & 1u);
    if (padded > remaining(in))
        return false;
    in.seekg(static_cast<std::streamoff>(padded), std::ios::cur);
    return static_cast<bool>(in);
}

} // namespace

bool isPlayableWave(std::istream& in) {
    ChunkHeader riff;
    std::array<char, 4> form{};
    if (!readChunkHeader(in, riff) || !riff.is("RIFF") || !in.read(form.data(), form.size()) ||
        std::string_view(form.data(), form.size()) != "WAVE")
        return false;
    bool pcm = false;
    ChunkHeader chunk;
    while (readChunkHeader(in, chunk)) {
        if (chunk.is("fmt ")) {
            // isPcmFormat may read only part of a longer format chunk. The stream therefore goes
            // back to the chunk's start so that skip covers the whole declared size and its pad
            // byte.
            const std::istream::pos_type start = in.tellg();
            if (!isPcmFormat(in, chunk.size))
                return false;
            pcm = true;
            in.seekg(start);
            if (!skip(in, chunk.size))
                return false;
        } else if (chunk.is("data")) {
            // The samples must follow a PCM format and be there in full.
            return pcm && chunk.size > 0 && chunk.size <= remaining(in);
        } else if (!skip(in, chunk.size)) {
            return false;
        }
    }
    // A stream that ends, or whose chunk header is cut short, before any data chunk is rejected.
    return false;
}

bool isPlayableWaveFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return in && isPlayableWave(in);
}

} // namespace krn
