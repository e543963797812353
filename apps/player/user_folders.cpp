/*
 * Works out the user's config and pictures folders from environment variables and the text of
 * user-dirs.dirs. find() only chooses among the sources it is given, while of_this_user() gathers
 * them from the system. Relative paths are passed over in favour of the next source, and a folder
 * stays empty when no source gives an absolute one.
 */
#include "apps/player/user_folders.h"

#include <cstdlib>
#include <sstream>

#include "engine/textures/regular_file.h"

namespace tiara::app {
namespace {

bool absolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The text of a small configuration file, or nothing when it cannot be read or is larger than
// any such file is.
std::string read_config(const std::string& path) {
    constexpr std::size_t most = 64 * 1024;
    const Result<Bytes> text = read_whole_file(path, most);
    return text ? std::string(text->begin(), text->end()) : std::string();
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string pictures_entry(const std::string& user_dirs, const std::string& home) {
    const std::string key = "XDG_PICTURES_DIR=";
    std::string entry;
    std::istringstream in(user_dirs);
    for (std::string line; std::getline(in, line);) {
        line = trimmed(line);
        if (line.rfind(key, 0) != 0) continue;
        const std::string value = line.substr(key.size());
        entry.clear();  // the last entry counts, as a shell reading the file would have it
        // The length check comes first because a lone quote is both the front and the back of its
        // value.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        std::string path = value.substr(1, value.size() - 2);
        const std::string home_prefix = "$HOME";
        // The name must end there or go on with a slash, so "$HOMEWORK/x" is not taken for the
        // home folder. With home "/home/user", "$HOME/Photos" becomes "/home/user/Photos".
        if (path.rfind(home_prefix, 0) == 0 && (path.size() == home_prefix.size() || path[home_prefix.size()] == '/')) {
            if (!absolute(home)) continue;
            path = home + path.substr(home_prefix.size());
        }
        // What a shell would still expand or unescape is refused, as it would otherwise end up
        // literally in a folder name.
        if (!absolute(path) || path.find_first_of("$`\\\"") != std::string::npos) continue;
        entry = path;
    }
    return entry;
}

UserFolders UserFolders::find(const Sources& s) {
    UserFolders folders;
    if (absolute(s.xdg_config_home)) folders.config_home = s.xdg_config_home;
    else if (absolute(s.home)) folders.config_home = s.home + "/.config";

    if (absolute(s.xdg_pictures_dir)) folders.pictures = s.xdg_pictures_dir;
    else folders.pictures = pictures_entry(s.user_dirs, s.home);
    if (folders.pictures.empty() && absolute(s.home)) folders.pictures = s.home + "/Pictures";
    return folders;
}

UserFolders UserFolders::of_this_user() {
    Sources s{variable("HOME"), variable("XDG_CONFIG_HOME"), variable("XDG_PICTURES_DIR"), {}};
    const std::string config = find(s).config_home;
    // user-dirs.dirs lies in the config folder, so find() runs once to learn that folder and again
    // with the file's text to settle the pictures folder.
    if (!config.empty()) s.user_dirs = read_config(config + "/user-dirs.dirs");
    return find(s);
}

}  // namespace tiara::app
