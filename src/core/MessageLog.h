#pragma once

#include "core/Clock.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace krn {

// The console's message log (`mMessage`): newest line first, each line the local time of day
// (hh:mm:ss) followed by the text. Every new line is also appended to Logs/yyyymmdd.log as
// UTF-16LE without BOM plus one line feed; the file is opened, appended and closed per line, and a
// file that cannot be opened is skipped for that line.
class MessageLog {
public:
    MessageLog(const Clock& clock, std::filesystem::path logsFolder);
    // A log kept in memory only: no line goes to a file.
    explicit MessageLog(const Clock& clock);

    // Adds a line on top; returns the whole line as shown.
    const std::string& add(std::string_view text);
    void clear();

    const std::deque<std::string>& lines() const { return m_lines; }
    // Called after every new line (the memo view refreshes itself).
    void setOnLineAdded(std::function<void(const std::string&)> observer);

    // The log file a line written now goes to; empty for a log kept in memory only.
    std::filesystem::path currentFile() const;

private:
    const Clock& m_clock;
    std::filesystem::path m_logsFolder;
    std::deque<std::string> m_lines;
    std::function<void(const std::string&)> m_onLineAdded;
};

} // namespace krn
