// The player's settings in a file, as the desktop keeps them: by default
// $XDG_CONFIG_HOME/tiara/settings.txt (~/.config/tiara/settings.txt). A save replaces the file
// whole (FileReplacement), so a crash or a full disk never leaves half a file; the folder is made
// when first needed. A file larger than PlayerSettings::max_text_bytes is not ours: its load
// gives the defaults.
#pragma once

#include <string>

#include "apps/player/player_settings.h"

namespace tiara::app {

class SettingsFile : public SettingsStore {
public:
    // An empty path keeps nothing: loads give the defaults and saves fail.
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    // Where the settings are kept under a config folder (user_folders.h).
    static std::string path_in(const std::string& config_home);

    const std::string& path() const { return path_; }
    PlayerSettings load() const override;
    Result<void> save(const PlayerSettings& settings) override;

private:
    std::string path_;
};

}  // namespace tiara::app
