// Files written whole or not at all: what a full disk, a folder in the way or a crash leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/script/file_replacement.h"
#include "tests/apps/full_disk.h"
#include "tests/apps/temp_folder_test.h"

namespace tiara::app {
namespace {

namespace fs = std::filesystem;

// Adds two ways to look at the outcome: the bytes of one file and the number of entries in the
// folder.
class FileReplacementTest : public TempFolderTest {
protected:
    std::string read(const std::string& path) const {
        // Binary keeps the bytes as they are on disk. A file that cannot be opened also reads as
        // "", so an empty result alone does not show that the file exists.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The names in the folder, to see that no temporary file is left.
    std::size_t files() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(root_), {})); }
};

TEST_F(FileReplacementTest, ACommitReplacesTheFileWholeAndLeavesNothingElse) {
    const std::string a = write("a.txt", "old");
    ASSERT_TRUE(replace_file(a, "new and longer").ok());
    EXPECT_EQ(read(a), "new and longer");
    // Empty contents must leave an empty file, not a missing one. The count of two at the end
    // confirms it, as it takes in both a.txt and b.txt.
    ASSERT_TRUE(replace_file(a, "").ok());
    EXPECT_EQ(read(a), "");
    ASSERT_TRUE(replace_file(path("b.txt"), "made").ok());
    EXPECT_EQ(read(path("b.txt")), "made");
    EXPECT_EQ(files(), 2u);
}

// The finding: a full disk used to leave a truncated file in place of the old one.
TEST_F(FileReplacementTest, OnAFullDiskTheOldFileStaysWholeAndTheFailureNamesItsReason) {
    const std::string path = write("a.png", "the old picture");
    const std::string big(64 * 1024, 'x');
    Result<void> written;
    {
        // The FullDisk lives for this block alone, so the checks that follow run without it. 64
        // KiB cannot fit in its 4096 bytes.
        const FullDisk full(4096);
        written = replace_file(path, big);
    }
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message(), "cannot write '" + path + "': File too large");
    EXPECT_EQ(read(path), "the old picture");
    EXPECT_EQ(files(), 1u);

    // A stream that fails midway keeps its first failure for the commit.
    Result<FileReplacement> file = FileReplacement::begin(path);
    ASSERT_TRUE(file.ok());
    {
        const FullDisk full(4096);
        // std::endl flushes, so the write fails here and not later at the commit, when the
        // FullDisk is gone. The second write goes to a stream that has already failed and must not
        // change the reason reported.
        file->stream() << big << std::endl;
        file->stream() << "more" << std::endl;
    }
    EXPECT_TRUE(file->stream().bad());
    const Result<void> committed = file->commit();
    ASSERT_FALSE(committed.ok());
    EXPECT_EQ(committed.error().message(), "cannot write '" + path + "': File too large");
    EXPECT_EQ(read(path), "the old picture");
    // The FileReplacement is still alive here, so the failed commit itself must have removed the
    // temporary file.
    EXPECT_EQ(files(), 1u);
}

TEST_F(FileReplacementTest, WhatIsFlushedIsInTheTemporaryFileAndGoesWithAnUncommittedOne) {
    const std::string path = write("session.txt", "old");
    // Kept outside the block so that the path can still be checked once the FileReplacement is
    // destroyed.
    std::string temporary;
    {
        Result<FileReplacement> file = FileReplacement::begin(path);
        ASSERT_TRUE(file.ok());
        temporary = file->temporary_path();
        // Sharing the target's folder matters because a rename cannot move a file from one file
        // system to another.
        EXPECT_EQ(fs::path(temporary).parent_path(), root_);
        file->stream() << "tap 1 2" << std::endl;
        // A process that died now would leave this much beside the old file.
        EXPECT_EQ(read(temporary), "tap 1 2\n");
        EXPECT_EQ(read(path), "old");
    }
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(read(path), "old");
}

TEST_F(FileReplacementTest, AFileThatCannotBeMadeOrReplacedSaysWhy) {
    // A missing folder is reported by begin, before any text is written.
    const Result<FileReplacement> nowhere = FileReplacement::begin(path("missing/a.txt"));
    ASSERT_FALSE(nowhere.ok());
    EXPECT_EQ(nowhere.error().message(), "cannot write '" + path("missing/a.txt") + "': No such file or directory");

    fs::create_directories(path("a.png"));
    const Result<void> over_folder = replace_file(path("a.png"), "png");
    ASSERT_FALSE(over_folder.ok());
    EXPECT_EQ(over_folder.error().message(), "cannot write '" + path("a.png") + "': Is a directory");
    // The one entry is the folder a.png itself, so the refused replacement left no temporary file.
    EXPECT_EQ(files(), 1u);
}

TEST_F(FileReplacementTest, ACommitIfNewNeverWritesOverAFile) {
    const std::string taken = write("photo.png", "first");
    Result<FileReplacement> file = FileReplacement::begin(taken);
    ASSERT_TRUE(file.ok());
    file->stream() << "second";
    // A taken name is not an error: the result is ok and holds false. The FileReplacement stays
    // usable, and its text goes to the next free name instead.
    const Result<bool> over = file->commit_if_new(taken);
    ASSERT_TRUE(over.ok()) << over.error().message();
    EXPECT_FALSE(*over);
    const Result<bool> beside = file->commit_if_new(path("photo-2.png"));
    ASSERT_TRUE(beside.ok()) << beside.error().message();
    EXPECT_TRUE(*beside);
    EXPECT_EQ(read(taken), "first");
    EXPECT_EQ(read(path("photo-2.png")), "second");
    EXPECT_EQ(files(), 2u);
}

}  // namespace
}  // namespace tiara::app
