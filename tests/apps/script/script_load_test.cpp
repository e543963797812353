// Loading a script file: only a regular file is opened, so a FIFO or a folder given as the script
// is refused at once. Desktop only: the browser build's tests have neither FIFOs nor threads.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "apps/script/script.h"
#include "tests/apps/temp_folder_test.h"

using tiara::app::Script;

namespace {

using ScriptLoad = tiara::app::TempFolderTest;

TEST_F(ScriptLoad, OnlyARegularFileIsOpened) {
    const std::filesystem::path& dir = root_;
    const std::string fifo = path("fifo.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    // Opening a FIFO to read waits for a writer: a load that opened it would not come back.
    auto load = std::async(std::launch::async, [&] { return Script::load(fifo); });
    const bool returned = load.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!returned) {
        // A writer that leaves at once lets the waiting open go, so that the test ends.
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
    }
    const tiara::Result<Script> from_fifo = load.get();
    EXPECT_TRUE(returned) << "loading a FIFO waited for a writer";
    ASSERT_FALSE(from_fifo.ok());
    EXPECT_EQ(from_fifo.error().message(), "the script '" + fifo + "' is not a regular file");
    const tiara::Result<Script> from_dir = Script::load(dir.string());
    ASSERT_FALSE(from_dir.ok());
    EXPECT_EQ(from_dir.error().message(), "the script '" + dir.string() + "' is a folder, not a file");
}

// A script beyond the bound is refused, however much of it there is; one at the bound is read.
TEST_F(ScriptLoad, AScriptLargerThanTheBoundIsRefused) {
    std::string text(Script::max_file_bytes, ' ');
    text.replace(0, 7, "wait 1\n");
    const std::string at_bound = write("at_bound.txt", text);
    const tiara::Result<Script> read = Script::load(at_bound);
    ASSERT_TRUE(read.ok()) << read.error().message();
    EXPECT_EQ(read->commands().size(), 1u);

    const std::string beyond = write("beyond.txt", text + "\n");
    const tiara::Result<Script> refused = Script::load(beyond);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message(), "the script '" + beyond + "' is larger than 8 MiB");
}

}  // namespace
