/*
 * Checks how the command line is read and how the asset folder is chosen. The parsing tests pass
 * argument lists straight to the parser and look at the action, the options and the error text.
 * The folder tests need real folders, so their fixture builds a small tree and moves the whole
 * process into it, then undoes both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "apps/command_line.h"

using tiara::app::AppOptions;
using tiara::app::CommandLine;
using Args = std::vector<std::string>;

namespace {

TEST(CommandLineParse, FlagsSetTheirOptions) {
    // The list holds only what follows the program's name, so an empty one stands for a plain
    // launch.
    const CommandLine none = CommandLine::parse({});
    EXPECT_EQ(none.action, CommandLine::Action::run);
    EXPECT_FALSE(none.options.headless);
    EXPECT_EQ(none.options.window, (tiara::Size{768, 1024}));

    // The window size differs from the default of 768x1024, so the check below can't pass on a
    // value that was never read.
    const CommandLine all = CommandLine::parse({"--headless", "--script", "run.txt", "--assets", "art", "--shots",
                                                "out", "--window", "384x512", "--mute", "--show-ads"});
    ASSERT_EQ(all.action, CommandLine::Action::run) << all.error;
    const AppOptions& o = all.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_EQ(o.assets, "art");
    EXPECT_EQ(o.shots, "out");
    EXPECT_EQ(o.window, (tiara::Size{384, 512}));
    EXPECT_TRUE(o.mute);
    EXPECT_TRUE(o.show_ads);

    // Parsed apart from the flags above because recording is refused together with a headless
    // script, as a row of the mistakes table shows.
    const CommandLine recording = CommandLine::parse({"--record", "session.txt", "--mute"});
    ASSERT_EQ(recording.action, CommandLine::Action::run) << recording.error;
    EXPECT_EQ(recording.options.record, "session.txt");
}

TEST(CommandLineParse, HelpWinsOverOtherFlags) {
    EXPECT_EQ(CommandLine::parse({"--help"}).action, CommandLine::Action::help);
    // Help comes last here, to show that it need not be the first flag to win.
    EXPECT_EQ(CommandLine::parse({"--mute", "-h"}).action, CommandLine::Action::help);
}

TEST(CommandLineParse, MistakesNameTheFlag) {
    // Each message is only a part of the expected error, looked up with find, so a row may give
    // just its telling end, such as "not '0x1024'". The rows also pin that an empty value or a
    // following flag doesn't count as a flag's value, and that --headless and --script need each
    // other.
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
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script", "run.txt"}, "--script plays only headless; add --headless"},
        {{"--record"}, "--record needs FILE"},
        {{"--headless", "--script", "run.txt", "--record", "r.txt"}, "--record records a window session"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CommandLine result = CommandLine::parse(c.args);
        EXPECT_EQ(result.action, CommandLine::Action::error);
        EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    }
}

TEST(CommandLineUsage, ListsEveryFlag) {
    const std::string usage = CommandLine::usage();
    for (const char* flag : {"--headless", "--script FILE", "--assets DIR", "--shots DIR", "--window WxH", "--mute",
                             "--show-ads", "--record FILE", "--help"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

// Gives each test a fresh tree with an empty working folder "work" and a folder "built_in" beside
// it. The process id in the name keeps test processes running side by side out of each other's
// tree.
class AssetDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the move below, or the way back is lost.
        previous_ = std::filesystem::current_path();
        root_ = std::filesystem::temp_directory_path() / ("tiara_asset_dir_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "work");
        std::filesystem::create_directories(root_ / "built_in");
        // From here on a relative path such as "assets" means a folder inside "work".
        std::filesystem::current_path(root_ / "work");
    }
    void TearDown() override {
        // Goes back first: otherwise the process would be left in a deleted folder, and the next
        // SetUp could not read its working folder.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }
    std::string path(const char* name) const { return (root_ / name).string(); }

    std::filesystem::path previous_, root_;
};

TEST_F(AssetDirTest, RequestedFolderMustExist) {
    std::string error;
    EXPECT_EQ(tiara::app::resolve_asset_dir(path("built_in"), path("nowhere"), error), path("built_in"));
    // A requested folder that is missing is an error, even though the built-in one exists: there
    // is no fallback. The empty result signals the failure and the error names the folder.
    EXPECT_EQ(tiara::app::resolve_asset_dir(path("missing"), path("built_in"), error), "");
    EXPECT_NE(error.find("'" + path("missing") + "'"), std::string::npos) << error;
}

TEST_F(AssetDirTest, DefaultIsWorkingAssetsThenBuiltIn) {
    std::string error;
    EXPECT_EQ(tiara::app::resolve_asset_dir("", path("built_in"), error), path("built_in"));
    // Created inside "work", so the same call that gave the built-in folder a moment ago now gives
    // the relative "assets".
    std::filesystem::create_directories("assets");
    EXPECT_EQ(tiara::app::resolve_asset_dir("", path("built_in"), error), "assets");
}

TEST_F(AssetDirTest, NoFolderAtAllNamesWhereItLooked) {
    std::string error;
    EXPECT_EQ(tiara::app::resolve_asset_dir("", path("nowhere"), error), "");
    // With nothing requested, the error has to list both places that were tried.
    EXPECT_NE(error.find("./assets"), std::string::npos) << error;
    EXPECT_NE(error.find(path("nowhere")), std::string::npos) << error;
}

}  // namespace
