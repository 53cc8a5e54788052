#pragma once

#include "core/IniFile.h"

#include <filesystem>
#include <random>
#include <string>

namespace krn::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
// ctest runs tests in parallel processes, so no two tests may share a scratch path.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "krn_") {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() /
                 (prefix + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// The bytes of a file; empty when it cannot be read, which the byte comparisons then show.
inline std::string bytesOf(const std::filesystem::path& path) {
    return readWholeFile(path).value_or(std::string());
}

} // namespace krn::test
