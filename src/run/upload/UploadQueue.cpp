/*
 * Keeps the waiting form bodies in a deque that is mirrored to a line file. The constructor loads
 * the file, and push and popFront rewrite the whole file after each change.
 */
#include "run/upload/UploadQueue.h"

#include "core/IniFile.h"

#include <sstream>
#include <utility>

namespace krn {

UploadQueue::UploadQueue(std::filesystem::path file)
    : m_file(std::move(file)) {
    std::istringstream lines(readWholeFile(m_file).value_or(std::string()));
    for (std::string line; std::getline(lines, line);) {
        // The carriage return is stripped so that a file with CRLF line ends loads the same
        // bodies; blank lines are skipped.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            m_forms.push_back(std::move(line));
    }
    // A file with more than kCapacity lines keeps only its newest kCapacity forms.
    while (m_forms.size() > kCapacity)
        m_forms.pop_front();
}

std::size_t UploadQueue::push(std::string body) {
    std::size_t dropped = 0;
    // With 5000 forms waiting, the oldest one is dropped before the new body is appended, and push
    // returns 1.
    for (; m_forms.size() >= kCapacity; ++dropped)
        m_forms.pop_front();
    m_forms.push_back(std::move(body));
    store();
    return dropped;
}

void UploadQueue::popFront() {
    m_forms.pop_front();
    store();
}

void UploadQueue::store() {
    std::string bytes;
    for (const std::string& form : m_forms)
        bytes += form + '\n';
    std::error_code error;
    // A failure to create the folder is not reported here; it shows up through m_stored when the
    // write fails.
    std::filesystem::create_directories(m_file.parent_path(), error);
    m_stored = writeFileAtomically(m_file, bytes);
}

} // namespace krn
