// The asset folder the app tests run the game on: the committed assets, or, in a checkout that has
// none yet, an empty folder (every image then draws as a placeholder, which the tests allow).
#pragma once

#include <filesystem>
#include <string>

inline std::string test_assets() {
    if (std::filesystem::is_directory(TIARA_ASSET_DIR)) return TIARA_ASSET_DIR;
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "tiara_app_test_no_assets";
    std::filesystem::create_directories(empty);
    return empty.string();
}
