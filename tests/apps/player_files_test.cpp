// What the desktop runner keeps for the player: the settings text and file, the user's folders
// found from the environment, and the photo album's never-overwriting names.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/photo_album.h"
#include "apps/player_settings.h"
#include "apps/settings_file.h"
#include "apps/user_folders.h"

namespace tiara::app {
namespace {

namespace fs = std::filesystem;

// Exercises the player's settings, folder lookup and photo album, the first two partly from plain
// strings and the rest on real files below a folder made for each test. Operations that can fail
// fill a caller's error string and signal failure by their return value, false from save and an
// empty path from add, so the tests look at both. The fixture sets up root_ before a test and
// removes it afterwards; a test that locks a folder relies on TearDown to unlock it before the
// removal.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh folder per test, removed afterwards.
class PlayerFiles : public ::testing::Test {
protected:
    // The process id and the test name keep test programs running side by side out of each other's
    // folders. Ids are reused, so remove_all first clears what an interrupted run may have left,
    // and tests can count on an empty root_.
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("tiara_player_files_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    // Unlocking has to come before remove_all, which could not delete files inside a folder that
    // lacks write permission and would throw. When the test made no locked folder, the error lands
    // in ec and is ignored.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(root_ / "locked", fs::perms::owner_all, ec);
        fs::remove_all(root_);
    }
    // Whether a folder made read-only really refuses writes (it does not for root).
    bool read_only_holds(const fs::path& folder) {
        // Creating comes before restricting, and an existing folder is accepted as it is. access()
        // asks the system about the user running the test, so for root it reports the folder
        // writable and the result is false.
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        return access(folder.c_str(), W_OK) != 0;
    }
    // Root of everything a test writes; paths outside it would survive TearDown.
    fs::path root_;
};

TEST(PlayerSettingsText, ReadsWhatItWritesAndPassesOverAnythingElse) {
    PlayerSettings muted;
    muted.muted = true;
    // Fixes the stored form itself, a name, an equals sign and a digit on one line, so that files
    // already saved stay readable after a change.
    EXPECT_EQ(muted.to_text(), "muted=1\n");
    EXPECT_TRUE(PlayerSettings::from_text(muted.to_text()).muted);
    EXPECT_FALSE(PlayerSettings::from_text(PlayerSettings().to_text()).muted);

    // Rows pair a complete text with the expected flag. Unknown names and notes around a valid
    // line do not disturb it, as "volume=3" before "muted=1" shows, while an unknown or empty
    // value counts as false. Where a name is repeated, the later line decides.
    const struct {
        const char* text;
        bool muted;
    } cases[] = {
        {"", false},
        {"muted=1\r\n", true},                      // Windows line ends
        {"volume=3\nmuted=1\n# a note\n", true},     // names it does not know
        {"muted=yes\n", false},                     // a value it does not know: the default
        {"muted=1\nmuted=0\n", false},              // the last one counts
        {"\x01\xff garbage\nmuted=\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerSettings::from_text(c.text).muted, c.muted) << c.text;
}

TEST_F(PlayerFiles, SettingsFileIsMadeWithItsFolderAndReplacedWhole) {
    // The path lies two folders below root_ and none of it exists, so this covers a player's very
    // first save.
    const fs::path path = root_ / "config" / "tiara" / "settings.txt";
    EXPECT_EQ(SettingsFile::path_in((root_ / "config").string()), path.string());
    SettingsFile file(path.string());
    EXPECT_FALSE(file.load().muted);  // none yet: the defaults

    PlayerSettings muted;
    muted.muted = true;
    std::string error;
    ASSERT_TRUE(file.save(muted, error)) << error;
    EXPECT_EQ(read(path), "muted=1\n");
    // Loading through a separate object proves the flag reached the file and is not just held by
    // the one that saved it.
    EXPECT_TRUE(SettingsFile(path.string()).load().muted);
    // The file now exists with muted=1, so this save has to overwrite; loading false afterwards
    // shows that nothing of the old text still counts.
    ASSERT_TRUE(file.save(PlayerSettings(), error)) << error;
    EXPECT_FALSE(file.load().muted);
    // Only the settings file is left: the temporary one was renamed over it.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(PlayerFiles, UnreadableOrUnwritableSettingsGiveDefaultsAndOneLine) {
    // A folder where the file should be: nothing to read, nothing can replace it.
    const fs::path path = root_ / "settings.txt";
    // With a directory in the file's place, reading yields no settings and the finished text
    // cannot be moved there.
    fs::create_directories(path);
    SettingsFile blocked(path.string());
    EXPECT_FALSE(blocked.load().muted);
    std::string error;
    EXPECT_FALSE(blocked.save(PlayerSettings(), error));
    // The message must name the path, so the player can find what is in the way, and hold no
    // newline, so it prints as one line.
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    // A file where the folder should be.
    std::ofstream(root_ / "config") << "not a folder";
    // Cleared so that the next checks see only this attempt's message and not the one left by the
    // save above.
    error.clear();
    EXPECT_FALSE(SettingsFile((root_ / "config" / "tiara" / "settings.txt").string()).save(PlayerSettings(), error));
    EXPECT_NE(error.find("cannot make"), std::string::npos) << error;

    error.clear();
    // An empty path stands for having no config folder. The save must refuse and say something,
    // though the wording is left open, and loading falls back to the defaults.
    EXPECT_FALSE(SettingsFile("").save(PlayerSettings(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(SettingsFile("").load().muted);
}

TEST(UserFoldersFind, FollowsTheXdgConventions) {
    using Sources = UserFolders::Sources;
    // The rows show the order of precedence. For pictures an absolute variable wins, then an entry
    // in the user-dirs.dirs text, then home plus Pictures; for config it is the variable, then
    // home plus .config. $HOME in an entry is replaced by the given home, so "$HOME/Bilder"
    // becomes /home/ann/Bilder, even on an indented line among other entries.
    const struct {
        const char* name;
        Sources sources;
        const char* config_home;
        const char* pictures;
    } cases[] = {
        {"only HOME", {"/home/ann", "", "", ""}, "/home/ann/.config", "/home/ann/Pictures"},
        {"the variables win", {"/home/ann", "/cfg", "/pics", "XDG_PICTURES_DIR=\"/elsewhere\""}, "/cfg", "/pics"},
        {"relative variables are passed over", {"/home/ann", "cfg", "pics", ""}, "/home/ann/.config", "/home/ann/Pictures"},
        {"user-dirs.dirs under $HOME", {"/home/ann", "", "", "# xdg\nXDG_MUSIC_DIR=\"$HOME/M\"\n  XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"},
         "/home/ann/.config", "/home/ann/Bilder"},
        {"user-dirs.dirs absolute", {"/home/ann", "", "", "XDG_PICTURES_DIR=\"/data/photos\""}, "/home/ann/.config", "/data/photos"},
        {"user-dirs.dirs the home itself", {"/home/ann", "", "", "XDG_PICTURES_DIR=\"$HOME\""}, "/home/ann/.config", "/home/ann"},
        {"no HOME at all", {"", "", "", ""}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UserFolders folders = UserFolders::find(c.sources);
        EXPECT_EQ(folders.config_home, c.config_home);
        EXPECT_EQ(folders.pictures, c.pictures);
    }
}

// Anything a shell would expand, or that is not the file's own quoted form, is not trusted.
TEST(UserFoldersFind, TakesOnlyThePlainFormsOfAPicturesEntry) {
    // Refusal is shown by an empty string. "$HOMEPAGE/x" guards against matching $HOME as a bare
    // prefix, and the row with two entries shows that a refused last one does not bring back
    // "/good".
    const char* const untrusted[] = {
        "XDG_PICTURES_DIR=$HOME/Pictures",               // unquoted
        "XDG_PICTURES_DIR=\"Pictures\"",                 // relative
        "XDG_PICTURES_DIR=\"$HOMEPAGE/x\"",              // another variable
        "XDG_PICTURES_DIR=\"$HOME/$USER\"",
        "XDG_PICTURES_DIR=\"/tmp/`rm -rf ~`\"",
        "XDG_PICTURES_DIR=\"/a\\\"b\"",
        "XDG_PICTURES_DIR=\"/good\"\nXDG_PICTURES_DIR=\"bad\"",  // the last one counts
        "# XDG_PICTURES_DIR=\"/commented\"",
    };
    for (const char* text : untrusted) EXPECT_EQ(pictures_entry(text, "/home/ann"), "") << text;
    // Without a home the $HOME form has nothing to expand to, so it is refused like the others and
    // does not become "/P".
    EXPECT_EQ(pictures_entry("XDG_PICTURES_DIR=\"$HOME/P\"", ""), "");  // no home to put it under
}

TEST_F(PlayerFiles, PhotosGetTheirTimeAsNameAndNeverOverwrite) {
    const PhotoAlbum album((root_ / "Pictures" / "tiara").string());
    const Bytes first = {1, 2, 3}, second = {4, 5}, third = {6};
    // The fields are local time, with years counted from 1900 and months from 0, so month 2 is
    // March. Since mktime converts from local time, a name written in local time comes out the
    // same in any zone.
    std::tm when{};
    when.tm_year = 2025 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 14;
    when.tm_hour = 15;
    when.tm_min = 9;
    when.tm_sec = 26;
    when.tm_isdst = -1;
    const std::time_t taken = std::mktime(&when);
    std::string error;
    // The same time is passed three times to force clashes: the first photo gets the bare name,
    // the next two get -2 and -3.
    const std::string a = album.add(first, taken, error);
    const std::string b = album.add(second, taken, error);
    const std::string c = album.add(third, taken, error);
    EXPECT_EQ(a, (root_ / "Pictures/tiara/2025-03-14_15-09-26.png").string()) << error;
    EXPECT_EQ(b, (root_ / "Pictures/tiara/2025-03-14_15-09-26-2.png").string());
    EXPECT_EQ(c, (root_ / "Pictures/tiara/2025-03-14_15-09-26-3.png").string());
    // The contents are compared after the last add, when an overwrite by a later photo would show.
    EXPECT_EQ(read(a), std::string("\x01\x02\x03"));
    EXPECT_EQ(read(b), std::string("\x04\x05"));
}

TEST_F(PlayerFiles, APhotoThatCannotBeWrittenSaysWhyInOneLine) {
    std::ofstream(root_ / "Pictures") << "a file, not a folder";
    std::string error;
    // A regular file named Pictures blocks the folder below it, so add gives an empty path and
    // leaves the reason in error.
    EXPECT_EQ(PhotoAlbum((root_ / "Pictures" / "tiara").string()).add({1}, 0, error), "");
    EXPECT_NE(error.find("cannot make"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    error.clear();
    EXPECT_EQ(PhotoAlbum("").add({1}, 0, error), "");
    EXPECT_FALSE(error.empty());

    // Skipping ends the test here, so the checks that do not depend on permissions come before it.
    if (!read_only_holds(root_ / "locked")) GTEST_SKIP() << "running as a user whom permissions do not stop";
    error.clear();
    // Making the folder is no obstacle now, as it already exists; what fails is creating the photo
    // in it, hence the other message.
    EXPECT_EQ(PhotoAlbum((root_ / "locked").string()).add({1}, 0, error), "");
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
}  // namespace tiara::app
