/*
 * Checks that UploadQueue keeps its forms as one line each in a file, survives a reload, tolerates
 * messy files, limits itself to kCapacity entries and reports a failed write. Each test builds a
 * queue on a path inside a temporary folder and reads the file bytes back to see what was stored.
 */
#include "run/upload/UploadQueue.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace krn {
namespace {

namespace fs = std::filesystem;

TEST(UploadQueueTest, formsAreKeptOneALineAndReadBackInTheirOrder) {
    test::TempFolder folder;
    const fs::path file = folder / "Telemetry" / "upload-queue.txt";
    {
        UploadQueue queue(file);
        EXPECT_TRUE(queue.empty());
        queue.push("a=1");
        queue.push("b=2");
        queue.push("c=3");
        queue.popFront();
        EXPECT_TRUE(queue.stored());
    }
    // The queue is gone by now, so the file shows what its last change stored: a=1 was popped and
    // every kept form ends in a newline.
    EXPECT_EQ(test::bytesOf(file), "b=2\nc=3\n");
    UploadQueue reread(file);
    ASSERT_EQ(reread.size(), 2u);
    EXPECT_EQ(reread.front(), "b=2");
}

TEST(UploadQueueTest, aFileWithBlankLinesOrCrLfEndsReadsAsItsForms) {
    test::TempFolder folder;
    const fs::path file = folder / "upload-queue.txt";
    // The CR is dropped, the two blank lines are skipped, and the last line counts even without a
    // newline.
    ASSERT_TRUE(writeFileAtomically(file, "a=1\r\n\r\n\nb=2"));
    UploadQueue queue(file);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.front(), "a=1");
    queue.popFront();
    EXPECT_EQ(queue.front(), "b=2");
}

TEST(UploadQueueTest, aFullQueueDropsItsOldestForm) {
    test::TempFolder folder;
    const fs::path file = folder / "upload-queue.txt";
    std::string lines;
    for (std::size_t i = 0; i < UploadQueue::kCapacity + 2; ++i)
        lines += "n=" + std::to_string(i) + "\n";
    ASSERT_TRUE(writeFileAtomically(file, lines));
    UploadQueue queue(file); // a longer file keeps its newest
    EXPECT_EQ(queue.size(), UploadQueue::kCapacity);
    // kCapacity + 2 lines were written, so n=0 and n=1 are dropped on load and n=2 is the oldest
    // kept.
    EXPECT_EQ(queue.front(), "n=2");
    // A push onto a full queue drops one form from the front and returns how many it dropped, so
    // n=2 goes and n=3 leads.
    EXPECT_EQ(queue.push("n=last"), 1u);
    EXPECT_EQ(queue.size(), UploadQueue::kCapacity);
    EXPECT_EQ(queue.front(), "n=3");
    const std::string bytes = test::bytesOf(file);
    EXPECT_TRUE(bytes.starts_with("n=3\nn=4\n"));
    // The last loaded form is n=(kCapacity + 1), so this literal holds only while kCapacity is
    // 5000.
    EXPECT_TRUE(bytes.ends_with("n=5001\nn=last\n"));
}

TEST(UploadQueueTest, aQueueThatCannotBeWrittenSaysSoAndKeepsItsForms) {
    test::TempFolder folder;
    // A folder stands where the file should be: the rename over it fails.
    const fs::path file = folder / "upload-queue.txt";
    fs::create_directories(file / "inside");
    UploadQueue queue(file);
    queue.push("a=1");
    // The form stays in memory even though it could not be stored.
    EXPECT_FALSE(queue.stored());
    EXPECT_EQ(queue.size(), 1u);
}

} // namespace
} // namespace krn
