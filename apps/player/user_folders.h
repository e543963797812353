// The user's folders a desktop runner writes into, found as the XDG base-directory and
// user-directory conventions say. Only absolute paths count: a relative one (or an unset
// variable) is passed over, as those conventions ask.
#pragma once

#include <string>

namespace tiara::app {

struct UserFolders {
    // What the folders are found from: the variables of that name (empty when unset) and the
    // text of the user-dirs.dirs file in the config folder (empty when there is none).
    struct Sources {
        std::string home, xdg_config_home, xdg_pictures_dir, user_dirs;
    };

    std::string config_home;  // $XDG_CONFIG_HOME, else $HOME/.config; empty if neither
    std::string pictures;     // $XDG_PICTURES_DIR, else user-dirs.dirs' entry, else $HOME/Pictures

    static UserFolders find(const Sources& sources);
    // find() on this process's environment and files.
    static UserFolders of_this_user();
};

// The XDG_PICTURES_DIR entry of a user-dirs.dirs text, "$HOME/…" expanded with `home`, or empty.
// Only the file's own forms are taken: a double-quoted path that is absolute or starts with
// $HOME; anything else a shell would expand ($VAR, `…`, \) makes the entry count as missing.
std::string pictures_entry(const std::string& user_dirs, const std::string& home);

}  // namespace tiara::app
