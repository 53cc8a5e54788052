/*
 * Writes a file atomically by writing and syncing a ".tmp" file beside it and renaming that over
 * the target, and reads a regular file whole as binary. A failed write or rename removes the
 * temporary file and returns false, leaving the target as it was.
 */
#include "core/IniFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace krn {

namespace {

// Pushes the file's data to the disk, so the rename below never exposes an empty file after a
// power cut.
bool syncToDisk(std::FILE* file) {
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
#ifdef _WIN32
    std::FILE* file = _wfopen(path.c_str(), L"wb"); // wide, so Cyrillic folder names work
#else
    std::FILE* file = std::fopen(path.c_str(), "wb");
#endif
    if (file == nullptr)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Each step runs even after an earlier one failed, so the file is always closed. fflush comes
    // before the sync because the disk sync sees only data that has left the stdio buffer.
    ok = std::fflush(file) == 0 && ok;
    ok = syncToDisk(file) && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    std::filesystem::path temporary = target;
    // "updater" becomes "updater.tmp"; an existing file of that name is overwritten.
    temporary += ".tmp";
    std::error_code error;
    if (!writeAndSync(temporary, bytes)) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    // The whole stream is read in binary mode, so line endings and zero bytes stay as they are.
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // Reaching the end of the file sets eof, which is normal here; only bad() counts as a read
    // failure.
    if (stream.bad())
        return std::nullopt;
    return bytes;
}

} // namespace krn
