/*
 * Checks how the script app turns its arguments into options, and how it settles the paths those
 * options name. The parsing tests hand argument lists straight to CommandLine::parse and read back
 * either an action with options or an error message. The AssetDirTest tests need real folders, so
 * their fixture builds a small tree in the temporary folder and moves the process into it. The
 * working directory belongs to the whole process, so these tests must not run beside others on
 * threads of one process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "apps/script/command_line.h"

using tiara::Result;
using tiara::app::AppOptions;
using tiara::app::CommandLine;
using Args = std::vector<std::string>;

namespace {

TEST(CommandLineParse, FlagsSetTheirOptions) {
    // An empty argument list is a valid command line. It gives the run action with the defaults:
    // not headless, 768 wide by 1024 high.
    const Result<CommandLine> none = CommandLine::parse({});
    ASSERT_TRUE(none.ok()) << none.error().message();
    EXPECT_EQ(none->action, CommandLine::Action::run);
    EXPECT_FALSE(none->options.headless);
    EXPECT_EQ(none->options.window, (tiara::Size{768, 1024}));

    // These flags may stand together because --script comes with --headless. --record is missing
    // from the list since it is refused beside a headless script, so it gets a parse of its own
    // below.
    const Result<CommandLine> all = CommandLine::parse({"--headless", "--script", "run.txt", "--assets", "art",
                                                        "--shots", "out", "--window", "384x512", "--mute", "--show-ads"});
    ASSERT_TRUE(all.ok()) << all.error().message();
    EXPECT_EQ(all->action, CommandLine::Action::run);
    const AppOptions& o = all->options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_EQ(o.assets, "art");
    EXPECT_EQ(o.shots, "out");
    EXPECT_EQ(o.window, (tiara::Size{384, 512}));
    EXPECT_TRUE(o.mute);
    EXPECT_TRUE(o.show_ads);

    const Result<CommandLine> recording = CommandLine::parse({"--record", "session.txt", "--mute"});
    ASSERT_TRUE(recording.ok()) << recording.error().message();
    EXPECT_EQ(recording->action, CommandLine::Action::run);
    EXPECT_EQ(recording->options.record, "session.txt");
}

TEST(CommandLineParse, HelpWinsOverOtherFlags) {
    // In the second list help comes after another flag, so the action cannot be settled by the
    // first argument alone.
    for (const Args& args : {Args{"--help"}, Args{"--mute", "-h"}}) {
        const Result<CommandLine> parsed = CommandLine::parse(args);
        ASSERT_TRUE(parsed.ok()) << parsed.error().message();
        EXPECT_EQ(parsed->action, CommandLine::Action::help);
    }
}

TEST(CommandLineParse, MistakesNameTheFlag) {
    // Each message is a part of the error text, so a row can give just the piece that matters. A
    // value counts as missing when it is empty or when another flag stands in its place, as in
    // "--script --headless". The size limit is tested one pixel beyond, with 768x16385.
    // 99999999999 does not fit a 32-bit int, and it is answered with the message about the form,
    // not the one about the limit.
    const struct {
        Args args;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "unknown flag '--bogus'"},
        {{"headless"}, "unknown flag 'headless'"},
        {{"--script"}, "--script needs FILE"},
        {{"--headless", "--script", ""}, "--script needs FILE"},
        {{"--script", "--headless"}, "--script needs FILE"},
        {{"--assets"}, "--assets needs DIR"},
        {{"--shots"}, "--shots needs DIR"},
        {{"--window"}, "--window needs WxH"},
        {{"--window", "768"}, "--window needs WxH in whole pixels, such as 768x1024, not '768'"},
        {{"--window", "0x1024"}, "not '0x1024'"},
        {{"--window", "768x-1"}, "not '768x-1'"},
        {{"--window", "768x1024.5"}, "not '768x1024.5'"},
        {{"--window", "wide x tall"}, "not 'wide x tall'"},
        // Beyond any display: refused, never converted out of range.
        {{"--window", "2147483647x2147483647"}, "--window is at most 16384 pixels a side, not '2147483647x2147483647'"},
        {{"--window", "768x16385"}, "--window is at most 16384 pixels a side"},
        {{"--window", "99999999999x1"}, "--window needs WxH in whole pixels"},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script", "run.txt"}, "--script plays only headless; add --headless"},
        {{"--record"}, "--record needs FILE"},
        {{"--headless", "--script", "run.txt", "--record", "r.txt"}, "--record records a window session"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Result<CommandLine> result = CommandLine::parse(c.args);
        // An ASSERT leaves the whole test, not just this turn of the loop, so the rows after a
        // failing one are not tried.
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().message().find(c.message), std::string::npos) << result.error().message();
    }
}

TEST(CommandLineUsage, ListsEveryFlag) {
    const std::string usage = CommandLine::usage();
    // The value names are part of the text looked for, so the usage must write FILE, DIR and WxH
    // just as the error messages do.
    for (const char* flag : {"--headless", "--script FILE", "--assets DIR", "--shots DIR", "--window WxH", "--mute",
                             "--show-ads", "--record FILE", "--help"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

// Gives each test a fresh tree with "work" as the current directory and "built_in" beside it. No
// "assets" folder exists until a test makes one.
class AssetDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the move below, as TearDown needs the old directory to go back to.
        previous_ = std::filesystem::current_path();
        // The process id keeps test programs running at the same time apart. Tests within one
        // process share the name, which works because TearDown removes the tree before the next
        // SetUp.
        root_ = std::filesystem::temp_directory_path() / ("tiara_asset_dir_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "work");
        std::filesystem::create_directories(root_ / "built_in");
        std::filesystem::current_path(root_ / "work");
    }
    void TearDown() override {
        // Go back first, then delete. The other way round the process would stand in a folder that
        // is gone, and the next current_path() would fail.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }
    std::string path(const char* name) const { return (root_ / name).string(); }
    // The folder resolved, or "error: " and why there is none.
    static std::string resolved(const std::string& requested, const std::string& built_in) {
        const Result<std::string> dir = tiara::app::resolve_asset_dir(requested, built_in);
        return dir ? *dir : "error: " + dir.error().message();
    }

    std::filesystem::path previous_, root_;
};

TEST_F(AssetDirTest, RequestedFolderMustExist) {
    // A requested folder that exists is enough: the built-in one is not there and that does no
    // harm.
    EXPECT_EQ(resolved(path("built_in"), path("nowhere")), path("built_in"));
    // Here the built-in folder does exist, yet a wrong request is an error and does not fall back
    // to it.
    EXPECT_EQ(resolved(path("missing"), path("built_in")),
              "error: the asset folder '" + path("missing") + "' does not exist");
}

TEST_F(AssetDirTest, DefaultIsWorkingAssetsThenBuiltIn) {
    EXPECT_EQ(resolved("", path("built_in")), path("built_in"));
    // A relative name, so it lands in "work". The answer changes from the built-in folder to
    // "assets", still relative.
    std::filesystem::create_directories("assets");
    EXPECT_EQ(resolved("", path("built_in")), "assets");
}

// A recording that could not be kept is refused before the window opens, with the reason.
TEST_F(AssetDirTest, ARecordingGoesOnlyWhereItCanBeWritten) {
    // Turns a usable path into an empty string, so that good and bad cases compare alike.
    const auto checked = [](const std::string& record) {
        const Result<void> usable = tiara::app::check_record_file(record);
        return usable ? std::string() : usable.error().message();
    };
    // A regular file to stand where a folder is expected, for the "file/session.txt" case. The
    // unnamed stream closes at the end of the statement.
    std::ofstream(path("file")) << "a file";
    EXPECT_EQ(checked(""), "");
    // A bare name has no folder part. It passes here with the writable "work" as the current
    // directory.
    EXPECT_EQ(checked("session.txt"), "");
    EXPECT_EQ(checked(path("work/session.txt")), "");
    EXPECT_EQ(checked(path("missing/session.txt")),
              "cannot write the recording '" + path("missing/session.txt") + "': the folder '" + path("missing") +
                  "' does not exist");
    EXPECT_EQ(checked(path("file/session.txt")), "cannot write the recording '" + path("file/session.txt") +
                                                     "': the folder '" + path("file") + "' is a file, not a folder");
    EXPECT_EQ(checked(path("work")), "cannot write the recording '" + path("work") + "': it is a folder");
    std::filesystem::create_directories(path("locked"));
    // The given permissions replace the old ones, so the owner can list and enter the folder but
    // not create anything in it. TearDown can still remove it, since it is empty and removal needs
    // write permission on its parent.
    std::filesystem::permissions(path("locked"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The superuser may write in spite of the permissions. The skip comes last so that the checks
    // above have already run.
    if (access(path("locked").c_str(), W_OK) == 0) GTEST_SKIP() << "running as a user whom permissions do not stop";
    EXPECT_EQ(checked(path("locked/session.txt")), "cannot write the recording '" + path("locked/session.txt") +
                                                       "': the folder '" + path("locked") +
                                                       "' cannot be written (Permission denied)");
}

TEST_F(AssetDirTest, NoFolderAtAllNamesWhereItLooked) {
    EXPECT_EQ(resolved("", path("nowhere")),
              "error: no asset folder: neither './assets' nor '" + path("nowhere") +
                  "' exists; name one with --assets DIR");
}

}  // namespace
