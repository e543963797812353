#include "apps/player/settings_file.h"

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
    return config_home.empty() ? std::string() : config_home + "/tiara/settings.txt";
}

PlayerSettings SettingsFile::load() const {
    std::ifstream in(path_, std::ios::binary);
    if (path_.empty() || !in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return PlayerSettings::from_text(text.str());
}

Result<void> SettingsFile::save(const PlayerSettings& settings) {
    if (path_.empty()) return Error("no config folder (neither XDG_CONFIG_HOME nor HOME is set)");
    std::error_code ec;
    const fs::path folder = fs::path(path_).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) return Error("cannot make '" + folder.string() + "': " + ec.message());
    // Named by process, so two runs saving at once do not write into each other's file.
    const std::string temporary = path_ + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << settings.to_text();
        out.flush();
        if (!out) {
            Error error("cannot write '" + temporary + "': " + std::strerror(errno));
            out.close();
            std::remove(temporary.c_str());
            return error;
        }
    }
    fs::rename(temporary, path_, ec);
    if (ec) {
        std::remove(temporary.c_str());
        return Error("cannot replace '" + path_ + "': " + ec.message());
    }
    return {};
}

}  // namespace tiara::app
