/*
 * Opens the trace file once for appending, then writes each line followed by a newline and a
 * flush.
 */
#include "core/TraceFile.h"

namespace krn {

TraceFile::TraceFile(const std::filesystem::path& path)
    : m_file(path, std::ios::out | std::ios::app) {}

void TraceFile::line(std::string_view text) {
    if (!m_file.is_open())
        return;
    m_file << text << '\n';
    m_file.flush();
}

} // namespace krn
