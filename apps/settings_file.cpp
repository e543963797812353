/*
 * Keeps the player's settings as text in one file, reading it whole and replacing it whole. A save
 * writes a temporary file beside the target and renames it over the old one, so a failed write
 * leaves the earlier settings in place.
 */
#include "apps/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace tiara::app {
namespace fs = std::filesystem;

std::string SettingsFile::path_in(const std::string& config_home) {
    // An empty result stands for having no place to save: load() then gives defaults and save()
    // reports an error.
    return config_home.empty() ? std::string() : config_home + "/tiara/settings.txt";
}

PlayerSettings SettingsFile::load() const {
    std::ifstream in(path_, std::ios::binary);
    if (path_.empty() || !in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return PlayerSettings::from_text(text.str());
}

bool SettingsFile::save(const PlayerSettings& settings, std::string& error) {
    if (path_.empty()) {
        error = "no config folder (neither XDG_CONFIG_HOME nor HOME is set)";
        return false;
    }
    std::error_code ec;
    const fs::path folder = fs::path(path_).parent_path();
    // A bare file name has no parent folder, so there is nothing to create.
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot make '" + folder.string() + "': " + ec.message();
        return false;
    }
    // Named by process, so two runs saving at once do not write into each other's file.
    const std::string temporary = path_ + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << settings.to_text();
        // Flushed before the test because buffered text may fail to reach the disk only now.
        out.flush();
        if (!out) {
            error = "cannot write '" + temporary + "': " + std::strerror(errno);
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    // The block above has closed the stream, so the file is complete before it takes the final
    // name.
    fs::rename(temporary, path_, ec);
    if (ec) {
        error = "cannot replace '" + path_ + "': " + ec.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace tiara::app
