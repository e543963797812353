// The real tiara executable, run as a player or CI would run it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apps/temp_folder_test.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// How much room the disk has for the run.
enum class Disk { as_it_is, full };

// Runs the binary in `work_dir` (empty: this process's working folder). A run that hangs is ended
// after two minutes and counts as failed. On a full disk no file the run writes may grow beyond
// 512 bytes: a write that would fails, as it would on a full disk (standard error's few lines fit).
Outcome run_tiara(const std::vector<std::string>& args, const std::string& work_dir = {}, Disk disk = Disk::as_it_is) {
    // Named by process: test runs of other build trees may share the temporary folder.
    const std::string err_file = testing::TempDir() + "tiara_binary_test_stderr." + std::to_string(getpid()) + ".txt";
    std::string command = work_dir.empty() ? std::string() : "cd " + quoted(work_dir) + " && ";
    if (disk == Disk::full) command += "trap '' XFSZ && ulimit -f 1 && ";
    command += "timeout 120 " + quoted(TIARA_BINARY);
    for (const std::string& a : args) command += " " + quoted(a);
    command += " 2>" + quoted(err_file);

    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream err;
    err << std::ifstream(err_file).rdbuf();
    run.err = err.str();
    std::remove(err_file.c_str());
    return run;
}

Outcome run_script(const std::string& path) {
    return run_tiara({"--headless", "--script", path, "--assets", TIARA_ASSET_DIR});
}

std::string fixture(const char* name) { return std::string(TIARA_SCRIPT_FIXTURES "/") + name; }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(TiaraBinary, LaunchPrintsHostRequestsMusicAndState) {
    const Outcome run = run_script(fixture("launch.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_GE(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0], "[0.000] host Show_Banner_Top");
    EXPECT_EQ(lines[1], "[0.000] host Show_Cross_Full_AD");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[0.000] music bgquorin.mp3 loop"), lines.end()) << run.out;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "open_check=0"), lines.end()) << run.out;

    // Every line is a log line or a state value; volume calls are not printed.
    const std::regex log(R"(\[\d+\.\d{3}\] (sound \S+( loop)?|music \S+( loop)?|stopall|host \w+))");
    const std::regex value(R"(\w+=-?\d+)");
    for (const std::string& line : lines)
        EXPECT_TRUE(std::regex_match(line, log) || std::regex_match(line, value)) << line;
    // Standard error has the game's own start-up log line, in the Android log's form
    // (docs/scripts.md), and no message: nothing went wrong.
    EXPECT_EQ(run.err, "D/main: tiara_native_start\n");
}

TEST(TiaraBinary, BadScriptLineStopsBeforeTheGameStarts) {
    const Outcome run = run_script(fixture("bad_line.txt"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("bad_line.txt:4: 'tap' needs X and Y"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << "nothing of a bad script may run";
}

TEST(TiaraBinary, KeyOnTheTitleScreenEndsTheRunEarly) {
    const Outcome run = run_script(fixture("title_key.txt"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("open_check="), std::string::npos) << "the run went on after the game ended:\n" << run.out;
}

TEST(TiaraBinary, DemoScriptPlaysToTheEnd) {
    const Outcome run = run_script(TIARA_DEMO_SCRIPT);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\nopen_check=0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nScene "), std::string::npos) << "no scene dump:\n" << run.out;
}

TEST(TiaraBinary, MistakesExitWithTwoAndSayWhy) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "unknown flag '--bogus'"},
        {{"--headless", "--script"}, "--script needs FILE"},
        {{"--headless", "--script", "/nonexistent/run.txt", "--assets", TIARA_ASSET_DIR}, "'/nonexistent/run.txt'"},
        {{"--headless", "--script", fixture("launch.txt"), "--assets", "/nonexistent/art"}, "'/nonexistent/art'"},
        {{"--headless", "--script", fixture("launch.txt"), "--assets", TIARA_ASSET_DIR, "--shots", "/nonexistent/shots"},
         "the shots folder '/nonexistent/shots' does not exist"},
        {{"--record", "/nonexistent/session.txt", "--assets", TIARA_ASSET_DIR},
         "cannot write the recording '/nonexistent/session.txt': the folder '/nonexistent' does not exist"},
        // Refused before a window opens (this test has no display to open one on).
        {{"--record", "/tmp", "--assets", TIARA_ASSET_DIR}, "cannot write the recording '/tmp': it is a folder"},
        {{"--window", "2147483647x2147483647"}, "--window is at most 16384 pixels a side"},
    };
    for (const auto& c : cases) {
        const Outcome run = run_tiara(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(TiaraBinary, HelpListsTheFlagsAndSucceeds) {
    const Outcome run = run_tiara({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* flag : {"--headless", "--script FILE", "--assets DIR", "--shots DIR", "--window WxH", "--mute",
                             "--show-ads", "--record FILE"})
        EXPECT_NE(run.out.find(flag), std::string::npos) << flag;
}

using TiaraFiles = tiara::app::TempFolderTest;

TEST_F(TiaraFiles, WhatIsNotAFileOrNotAFolderIsRefusedAtOnce) {
    const std::string fifo = path("fifo.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string file = write("file.txt", "wait 1\n");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--headless", "--script", fifo, "--assets", TIARA_ASSET_DIR}, "the script '" + fifo + "' is not a regular file"},
        {{"--headless", "--script", file, "--assets", file}, "the asset folder '" + file + "' is a file, not a folder"},
        {{"--headless", "--script", file, "--assets", TIARA_ASSET_DIR, "--shots", file},
         "the shots folder '" + file + "' is a file, not a folder"},
    };
    for (const auto& c : cases) {
        const Outcome run = run_tiara(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, "tiara: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// Into the --shots folder they go (tests/e2e's play-throughs read them there); without one, nowhere.
TEST_F(TiaraFiles, WithoutAShotsFolderNoShotIsWritten) {
    const std::string script = write("shots.txt", "wait 0.1\nshot first\nshot second\n");
    const Outcome run = run_tiara({"--headless", "--script", script, "--assets", TIARA_ASSET_DIR}, root_.string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(path("first.png")));
    EXPECT_FALSE(std::filesystem::exists(path("second.png")));
    // Said once, not once a shot.
    EXPECT_NE(run.err.find("tiara: shot 'first' not written, nor any later one: no --shots DIR\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("second"), std::string::npos) << run.err;
}

// A shot that cannot be written leaves the file before it whole, says why, and fails the run.
TEST_F(TiaraFiles, AShotThatCannotBeWrittenKeepsTheOldFileAndFailsTheRun) {
    if (!TIARA_BINARY_DRAWS) GTEST_SKIP() << "this build cannot draw its shots";
    // A name longer than a file name may be fails too, in a line of its own that stays short.
    const std::string long_name(300, 'n');
    const std::string script = write("shots.txt", "wait 0.1\nshot a\nshot b\nshot c\nshot " + long_name + "\n");
    const std::string old = write("a.png", "the shot of an earlier run");
    std::filesystem::create_directories(path("b.png"));
    const Outcome run = run_tiara({"--headless", "--script", script, "--assets", TIARA_ASSET_DIR, "--shots", root_.string()},
                                  {}, Disk::full);
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_NE(run.err.find("tiara: shot 'a': cannot write '" + old + "': File too large\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("tiara: shot 'b': cannot write '" + path("b.png") + "': "), std::string::npos) << run.err;
    std::ifstream in(old, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the shot of an earlier run");
    EXPECT_FALSE(std::filesystem::exists(path("c.png")));
    // Nothing else is left behind: the script, the old shot and the folder in b.png's place.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), {}), 3);

    // With room, the same shots are written and the run succeeds; b.png is still in the way.
    const Outcome again = run_tiara({"--headless", "--script", script, "--assets", TIARA_ASSET_DIR, "--shots", root_.string()});
    EXPECT_EQ(again.status, 3) << again.err;
    EXPECT_NE(again.err.find("tiara: shot 'b': cannot write '" + path("b.png") + "': Is a directory\n"), std::string::npos)
        << again.err;
    EXPECT_GT(std::filesystem::file_size(old), 1000u);
    EXPECT_TRUE(std::filesystem::exists(path("c.png")));
    const std::vector<std::string> lines = lines_of(again.err);
    const auto long_line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("nnnn") != std::string::npos; });
    ASSERT_NE(long_line, lines.end()) << again.err;
    EXPECT_NE(long_line->find("': File name too long"), std::string::npos) << *long_line;
    EXPECT_LT(long_line->size(), 250u) << *long_line;
}

}  // namespace
