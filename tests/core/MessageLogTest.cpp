/*
 * Checks MessageLog, which stamps each added text with the clock's local time and keeps the lines
 * in memory, newest first. It also appends them, oldest first, to a day file named from the date.
 * Files are UTF-16LE without a byte-order mark, with one LF unit after each line. A file that
 * cannot be opened only costs that line's file copy, since the memo and the line callback still
 * receive it. A log built with just a clock writes no file at all.
 */
#include "core/MessageLog.h"

#include "CoreTestSupport.h"
#include "core/TextEncoding.h"
#include "support/fakes/FakeClock.h"

#include <gtest/gtest.h>

namespace krn {
namespace {

using namespace std::chrono_literals;
using test::bytesOf;

class MessageLogTest : public ::testing::Test {
protected:
    test::TempFolder m_folder;
    // The clock starts two seconds before midnight so that the tests can cross midnight in one
    // short step.
    test::FakeClock m_clock{{2024, 3, 9, 23, 59, 58, 0}};
    MessageLog m_log{m_clock, m_folder.path()};
};

TEST_F(MessageLogTest, linesOfOneDayShareAFileNewestLastWhileTheMemoShowsNewestFirst) {
    m_log.add(" Связь установлена");
    m_clock.advance(1500ms);
    // The caller's text begins with a space; the log puts the time in front of it and returns the
    // whole line. A second and a half after :58 reads :59, so fractions of a second are dropped.
    EXPECT_EQ(m_log.add(" second"), "23:59:59 second");

    EXPECT_EQ(m_log.lines(),
              (std::deque<std::string>{"23:59:59 second", "23:59:58 Связь установлена"}));
    EXPECT_EQ(m_log.currentFile(), m_folder / "20240309.log");
    // UTF-16LE, no byte-order mark, one line feed (0A 00) after each line.
    EXPECT_EQ(bytesOf(m_folder / "20240309.log"),
              encoding::toUtf16LeBytes("23:59:58 Связь установлена\n23:59:59 second\n"));
    // The first four bytes are the first two digits as UTF-16LE units, so no byte-order mark comes
    // before them.
    EXPECT_EQ(bytesOf(m_folder / "20240309.log").substr(0, 4), std::string("2\0003\0", 4));
}

TEST_F(MessageLogTest, aLineAfterMidnightStartsTheNextDaysFile) {
    m_log.add(" before");
    m_clock.advance(2s);
    m_log.add(" after");
    EXPECT_EQ(bytesOf(m_folder / "20240309.log"), encoding::toUtf16LeBytes("23:59:58 before\n"));
    EXPECT_EQ(bytesOf(m_folder / "20240310.log"), encoding::toUtf16LeBytes("00:00:00 after\n"));
}

TEST_F(MessageLogTest, dayFilesFollowTheCalendar) {
    struct Case {
        LocalDateTime before;
        const char* firstFile;
        const char* nextFile;
    };
    const Case cases[] = {
        {{2024, 2, 28, 23, 59, 59, 0}, "20240228.log", "20240229.log"},
        {{2023, 2, 28, 23, 59, 59, 0}, "20230228.log", "20230301.log"},
        {{2024, 12, 31, 23, 59, 59, 0}, "20241231.log", "20250101.log"},
    };
    // currentFile names the file from the clock at the moment of the call, so one second carries
    // it across a leap day, a non-leap month end and a year end.
    for (const Case& c : cases) {
        m_clock.setLocal(c.before);
        EXPECT_EQ(m_log.currentFile(), m_folder / c.firstFile);
        m_clock.advance(1s);
        EXPECT_EQ(m_log.currentFile(), m_folder / c.nextFile);
    }
}

TEST_F(MessageLogTest, unopenableFileIsSkippedForThatLineOnly) {
    std::filesystem::create_directory(m_folder / "20240309.log"); // a folder where the file goes
    std::vector<std::string> seen;
    m_log.setOnLineAdded([&seen](const std::string& line) { seen.push_back(line); });

    EXPECT_NO_THROW(m_log.add(" lost from the file"));
    m_clock.advance(2s);
    m_log.add(" kept");

    // The line whose file failed still reaches the callback and the memo, and the next day's file
    // opens normally.
    EXPECT_EQ(seen, (std::vector<std::string>{"23:59:58 lost from the file", "00:00:00 kept"}));
    EXPECT_EQ(m_log.lines().size(), 2u);
    EXPECT_EQ(bytesOf(m_folder / "20240310.log"), encoding::toUtf16LeBytes("00:00:00 kept\n"));
}

TEST_F(MessageLogTest, missingLogsFolderKeepsTheMemoWorking) {
    MessageLog log(m_clock, m_folder / "absent");
    EXPECT_NO_THROW(log.add(" x"));
    EXPECT_EQ(log.lines().front(), "23:59:58 x");
    // The log does not create a folder that is missing.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "absent"));
}

TEST_F(MessageLogTest, aLogKeptInMemoryWritesNoFile) {
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory points at the temp folder, so any file written by relative path would
    // show up in it.
    std::filesystem::current_path(m_folder.path());
    MessageLog memory(m_clock);
    memory.add(" x");
    std::filesystem::current_path(before);

    EXPECT_EQ(memory.lines().front(), "23:59:58 x");
    EXPECT_EQ(memory.currentFile(), std::filesystem::path());
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));
}

TEST_F(MessageLogTest, clearEmptiesTheMemoButNotTheFile) {
    m_log.add(" one");
    m_log.clear();
    EXPECT_TRUE(m_log.lines().empty());
    EXPECT_EQ(bytesOf(m_folder / "20240309.log"), encoding::toUtf16LeBytes("23:59:58 one\n"));
}

} // namespace
} // namespace krn
