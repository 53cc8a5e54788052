#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

namespace krn {

// The forms that wait to be sent, oldest first, kept in a file (one form body a line, LF) so
// that they survive the console's end. The file is replaced atomically on every change.
class UploadQueue {
public:
    static constexpr std::size_t kCapacity = 5000;

    // Reads the file; a missing or unreadable file is an empty queue.
    explicit UploadQueue(std::filesystem::path file);

    bool empty() const { return m_forms.empty(); }
    std::size_t size() const { return m_forms.size(); }
    const std::string& front() const { return m_forms.front(); }

    // Appends a form; a full queue drops its oldest first. Returns how many were dropped.
    std::size_t push(std::string body);
    void popFront();

    // False when the last change could not be written to the file.
    bool stored() const { return m_stored; }
    const std::filesystem::path& file() const { return m_file; }

private:
    void store();

    std::filesystem::path m_file;
    std::deque<std::string> m_forms;
    bool m_stored = true;
};

} // namespace krn
