/*
 * Keeps the settings text at one path: loading turns each failure into the defaults, while saving
 * makes the folder and reports what went wrong.
 */
#include "apps/player/settings_file.h"

#include <filesystem>
#include <system_error>

#include "apps/script/file_replacement.h"
#include "engine/core/message_text.h"
#include "engine/textures/regular_file.h"

namespace tiara::app {
namespace fs = std::filesystem;

std::string SettingsFile::path_in(const std::string& config_home) {
    return config_home.empty() ? std::string() : config_home + "/tiara/settings.txt";
}

PlayerSettings SettingsFile::load() const {
    if (path_.empty()) return {};
    const Result<Bytes> text = read_whole_file(path_, PlayerSettings::max_text_bytes);
    if (!text) return {};
    return PlayerSettings::from_text(std::string(text->begin(), text->end()));
}

Result<void> SettingsFile::save(const PlayerSettings& settings) {
    if (path_.empty()) return Error("no config folder (neither XDG_CONFIG_HOME nor HOME is set)");
    std::error_code ec;
    const fs::path folder = fs::path(path_).parent_path();
    // A bare file name has no parent folder, so nothing is made and ec stays clear for the check
    // below.
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) return Error("cannot make " + quote_path(folder.string()) + ": " + ec.message());
    return replace_file(path_, settings.to_text());
}

}  // namespace tiara::app
