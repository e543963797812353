#include "apps/player/photo_album.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tiara::app {
namespace {

// A photo taken each second for a day stays well below this.
constexpr int most_in_one_second = 1000;

}  // namespace

std::string PhotoAlbum::stamp(std::time_t taken) {
    std::tm local{};
    localtime_r(&taken, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

Result<std::string> PhotoAlbum::add(const Bytes& png, std::time_t taken) const {
    if (folder_.empty()) return Error("no pictures folder (neither XDG_PICTURES_DIR nor HOME is set)");
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return Error("cannot make '" + folder_ + "': " + ec.message());
    const std::string base = folder_ + "/" + stamp(taken);
    for (int n = 1; n <= most_in_one_second; ++n) {
        const std::string path = base + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".png";
        // "x": the file is made here or the open fails, so no other photo is ever written over.
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        if (!file && errno == EEXIST) continue;
        if (!file) return Error("cannot write '" + path + "': " + std::strerror(errno));
        const bool whole = std::fwrite(png.data(), 1, png.size(), file) == png.size();
        if (std::fclose(file) != 0 || !whole) {
            Error error("cannot write '" + path + "': " + std::strerror(errno));
            std::remove(path.c_str());
            return error;
        }
        return path;
    }
    return Error("too many photos named '" + base + "…'");
}

}  // namespace tiara::app
