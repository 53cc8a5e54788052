#include "core/MessageLog.h"

#include "core/TextEncoding.h"

#include <cstdio>
#include <fstream>

namespace krn {

namespace {

std::string timeOfDay(const LocalDateTime& now) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return text;
}

std::string dayFileName(const LocalDateTime& now) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d.log", now.year, now.month, now.day);
    return text;
}

// Appends the line and closes the file at once, so the log survives a crash of the console.
// A file that cannot be opened (folder gone, disk full, file locked) loses only this line.
void appendToFile(const std::filesystem::path& file, std::string_view line) {
    std::ofstream stream(file, std::ios::binary | std::ios::app);
    if (!stream)
        return;
    const std::string bytes = encoding::toUtf16LeBytes(line) + encoding::toUtf16LeBytes("\n");
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

MessageLog::MessageLog(const Clock& clock, std::filesystem::path logsFolder)
    : m_clock(clock)
    , m_logsFolder(std::move(logsFolder)) {}

MessageLog::MessageLog(const Clock& clock)
    : m_clock(clock) {}

const std::string& MessageLog::add(std::string_view text) {
    // One reading of the clock for both the line and the file, so a line stamped 23:59:59
    // never lands in the next day's file.
    const LocalDateTime now = m_clock.localNow();
    m_lines.push_front(timeOfDay(now) + std::string(text));
    const std::string& line = m_lines.front();
    if (!m_logsFolder.empty())
        appendToFile(m_logsFolder / dayFileName(now), line);
    if (m_onLineAdded)
        m_onLineAdded(line);
    return line;
}

void MessageLog::clear() {
    m_lines.clear();
}

void MessageLog::setOnLineAdded(std::function<void(const std::string&)> observer) {
    m_onLineAdded = std::move(observer);
}

std::filesystem::path MessageLog::currentFile() const {
    if (m_logsFolder.empty())
        return {};
    return m_logsFolder / dayFileName(m_clock.localNow());
}

} // namespace krn
