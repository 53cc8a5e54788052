#pragma once

#include "core/TraceLog.h"

#include <filesystem>
#include <fstream>

namespace krn {

// The trace written to a file (`--trace FILE`), one line each, flushed at once so that the
// lines before a crash are kept. A file that cannot be opened traces nothing.
class TraceFile final : public TraceLog {
public:
    explicit TraceFile(const std::filesystem::path& path);

    bool isOpen() const { return m_file.is_open(); }
    void line(std::string_view text) override;

private:
    std::ofstream m_file;
};

} // namespace krn
