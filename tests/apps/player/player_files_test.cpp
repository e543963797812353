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

#include "apps/player/photo_album.h"
#include "apps/player/player_settings.h"
#include "apps/player/settings_file.h"
#include "apps/player/user_folders.h"
#include "tests/apps/temp_folder_test.h"

namespace tiara::app {
namespace {

namespace fs = std::filesystem;

// Tests the player's stored data at two levels: settings text and folder lookup are checked from
// strings alone, mostly through tables, while the settings file and the photo album write real
// files under root_ that are read back with read(). Failures arrive inside a Result, and the two
// helpers below flatten one into a plain string so that a test can compare paths and error texts
// alike. The fixture adds to TempFolderTest a folder named locked, whose write permission a test
// may take away and which gets it back before the base class's TearDown runs.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Why a save failed; empty when it did not.
std::string error_of(const Result<void>& saved) { return saved ? std::string() : saved.error().message(); }

// Where a photo went, or "error: " and why it went nowhere.
std::string path_or_error(const Result<std::string>& added) {
    return added ? *added : "error: " + added.error().message();
}

class PlayerFiles : public TempFolderTest {
protected:
    // Permissions go back first, since entries of a folder without write permission cannot be
    // deleted. Tests that made no locked folder pass through here too; the error_code overload
    // keeps the missing path from throwing.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(root_ / "locked", fs::perms::owner_all, ec);
        TempFolderTest::TearDown();
    }
    // Whether a folder made read-only really refuses writes (it does not for root).
    bool read_only_holds(const fs::path& folder) {
        // The mode becomes owner read and execute alone: the folder can be listed and entered but
        // takes no new files. The answer comes from access() and not from the mode bits, because
        // root passes W_OK whatever they say; on false the caller skips its check.
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        return access(folder.c_str(), W_OK) != 0;
    }
};

TEST(PlayerSettingsText, ReadsWhatItWritesAndPassesOverAnythingElse) {
    PlayerSettings muted;
    muted.muted = true;
    // The exact text is pinned because a round trip alone would still pass if writing and reading
    // changed together.
    EXPECT_EQ(muted.to_text(), "muted=1\n");
    EXPECT_TRUE(PlayerSettings::from_text(muted.to_text()).muted);
    EXPECT_FALSE(PlayerSettings::from_text(PlayerSettings().to_text()).muted);

    // Each row is a whole settings text and the muted value it must yield. In the row with two
    // muted lines the 1 is read first and the 0 replaces it, giving false. A carriage return
    // before the newline must not count as part of the value, or the second row would fall back to
    // false.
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
    // Neither config nor tiara exists yet, so the first save has to make both levels.
    const fs::path path = root_ / "config" / "tiara" / "settings.txt";
    EXPECT_EQ(SettingsFile::path_in((root_ / "config").string()), path.string());
    SettingsFile file(path.string());
    EXPECT_FALSE(file.load().muted);  // none yet: the defaults

    PlayerSettings muted;
    muted.muted = true;
    const Result<void> saved = file.save(muted);
    ASSERT_TRUE(saved.ok()) << saved.error().message();
    EXPECT_EQ(read(path), "muted=1\n");
    // A new object on the same path has nothing in memory, so a true here must come from the disk.
    EXPECT_TRUE(SettingsFile(path.string()).load().muted);
    const Result<void> saved_again = file.save(PlayerSettings());
    ASSERT_TRUE(saved_again.ok()) << saved_again.error().message();
    EXPECT_FALSE(file.load().muted);
    // Only the settings file is left: the temporary one was renamed over it.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(PlayerFiles, UnreadableOrUnwritableSettingsGiveDefaultsAndOneLine) {
    // A folder where the file should be: nothing to read, nothing can replace it.
    const fs::path path = root_ / "settings.txt";
    // This makes a directory that is itself called settings.txt, so load has to take the defaults
    // and the save has to fail at its target.
    fs::create_directories(path);
    SettingsFile blocked(path.string());
    EXPECT_FALSE(blocked.load().muted);
    const std::string refused = error_of(blocked.save(PlayerSettings()));
    EXPECT_NE(refused.find(path.string()), std::string::npos) << refused;
    EXPECT_EQ(refused.find('\n'), std::string::npos);

    // A file where the folder should be.
    std::ofstream(root_ / "config") << "not a folder";
    // Here config is a regular file, so the folder config/tiara cannot be created and the save
    // fails a step earlier, with a different message.
    SettingsFile misplaced((root_ / "config" / "tiara" / "settings.txt").string());
    const std::string unmade = error_of(misplaced.save(PlayerSettings()));
    EXPECT_NE(unmade.find("cannot make"), std::string::npos) << unmade;

    // An empty path means there is no place for settings, the same empty string that
    // UserFolders::find gives as config_home without HOME. Saving reports it, loading still gives
    // defaults.
    EXPECT_EQ(error_of(SettingsFile("").save(PlayerSettings())),
              "no config folder (neither XDG_CONFIG_HOME nor HOME is set)");
    EXPECT_FALSE(SettingsFile("").load().muted);
}

TEST(UserFoldersFind, FollowsTheXdgConventions) {
    using Sources = UserFolders::Sources;
    // Sources are given in the order home, config variable, pictures variable, text of
    // user-dirs.dirs. A pictures folder is looked for in the variable, then in the text, then as
    // Pictures under home: "/pics" beats "/elsewhere", and a relative "pics" is dropped in favour
    // of /home/ann/Pictures. With no home and no other source both results are empty.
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
    // Every text here must give an empty string, not a partly expanded path. The entry with
    // $HOME/$USER begins in the accepted form but is refused for its second variable, and a bad
    // last entry also cancels the good one before it.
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
    // The entry is well formed, but putting an empty home in front would give "/P", a folder at
    // the root of the file system.
    EXPECT_EQ(pictures_entry("XDG_PICTURES_DIR=\"$HOME/P\"", ""), "");  // no home to put it under
}

TEST_F(PlayerFiles, PhotosGetTheirTimeAsNameAndNeverOverwrite) {
    const PhotoAlbum album((root_ / "Pictures" / "tiara").string());
    const Bytes first = {1, 2, 3}, second = {4, 5}, third = {6};
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 2 stand for March 2025. A tm_isdst of
    // -1 lets mktime work out daylight saving; as it reads the fields as local time, the expected
    // name does not depend on the machine's time zone.
    std::tm when{};
    when.tm_year = 2025 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 14;
    when.tm_hour = 15;
    when.tm_min = 9;
    when.tm_sec = 26;
    when.tm_isdst = -1;
    const std::time_t taken = std::mktime(&when);
    // All three photos share one second, so the name is taken from the second add on: the suffix
    // starts at -2 and goes up to -3.
    const std::string a = path_or_error(album.add(first, taken));
    const std::string b = path_or_error(album.add(second, taken));
    const std::string c = path_or_error(album.add(third, taken));
    EXPECT_EQ(a, (root_ / "Pictures/tiara/2025-03-14_15-09-26.png").string());
    EXPECT_EQ(b, (root_ / "Pictures/tiara/2025-03-14_15-09-26-2.png").string());
    EXPECT_EQ(c, (root_ / "Pictures/tiara/2025-03-14_15-09-26-3.png").string());
    // Read after all the adds, so these bytes also show that later photos left the earlier files
    // alone.
    EXPECT_EQ(read(a), std::string("\x01\x02\x03"));
    EXPECT_EQ(read(b), std::string("\x04\x05"));
}

TEST_F(PlayerFiles, APhotoThatCannotBeWrittenSaysWhyInOneLine) {
    std::ofstream(root_ / "Pictures") << "a file, not a folder";
    const std::string unmade = path_or_error(PhotoAlbum((root_ / "Pictures" / "tiara").string()).add({1}, 0));
    // rfind with position 0 can match only at the start, which makes this a prefix test. The
    // reason after the colon is left open.
    EXPECT_EQ(unmade.rfind("error: cannot make '" + (root_ / "Pictures" / "tiara").string() + "': ", 0), 0u) << unmade;
    EXPECT_EQ(unmade.find('\n'), std::string::npos);

    EXPECT_EQ(path_or_error(PhotoAlbum("").add({1}, 0)),
              "error: no pictures folder (neither XDG_PICTURES_DIR nor HOME is set)");

    // This check comes last because GTEST_SKIP leaves the test at once; the cases above still run
    // for root.
    if (!read_only_holds(root_ / "locked")) GTEST_SKIP() << "running as a user whom permissions do not stop";
    // The folder exists this time, so the failure comes from writing the photo. The expected
    // prefix stops at the slash after the folder, because the file name made from time 0 varies
    // with the local time zone.
    const std::string unwritten = path_or_error(PhotoAlbum((root_ / "locked").string()).add({1}, 0));
    EXPECT_EQ(unwritten.rfind("error: cannot write '" + (root_ / "locked").string() + "/", 0), 0u) << unwritten;
}

}  // namespace
}  // namespace tiara::app
