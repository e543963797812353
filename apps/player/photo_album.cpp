/*
 * Writes a photo once, then looks for a free name to give it. The file is begun under the plain
 * time stamp, and only the commit decides which numbered name it ends up with.
 */
#include "apps/player/photo_album.h"

#include <filesystem>
#include <system_error>

#include "apps/script/file_replacement.h"
#include "engine/core/message_text.h"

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
    if (ec) return Error("cannot make " + quote_path(folder_) + ": " + ec.message());
    const std::string base = folder_ + "/" + stamp(taken);
    Result<FileReplacement> file = FileReplacement::begin(base + ".png");
    if (!file) return file.error();
    file->stream().write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A false result means the name is taken and the next is tried: the stamp alone first, then
    // "-2", "-3" and so on. An Error ends the search at once, since another name would not be
    // known to help.
    for (int n = 1; n <= most_in_one_second; ++n) {
        const std::string path = base + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".png";
        const Result<bool> kept = file->commit_if_new(path);
        if (!kept) return kept.error();
        if (*kept) return path;
    }
    return Error("too many photos named " + quote_path(base + "...png"));
}

}  // namespace tiara::app
