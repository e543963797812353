#include "engine/backends/sdl/png_codec.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/backends/sdl/png_pixels.h"
#include "engine/textures/image_limit.h"
#include "engine/textures/png_header.h"

namespace tiara::sdl {
namespace {

// Writes all of `bytes` to a new file at `path`; returns why it could not, or empty. Closing is
// checked too: a full disk often shows only there.
std::string write_file(const Bytes& bytes, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int write_errno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) return std::strerror(write_errno);
    if (!closed) return std::strerror(errno);
    return {};
}

}  // namespace

DecodedPng decode_png(const Bytes& bytes) {
    // The size is checked from the header before the library reads on to the first pixels.
    if (const std::optional<PixelSize> size = read_png_size(bytes)) {
        DecodedPng refused;
        refused.error = image_size_fault(*size);
        if (!refused.error.empty()) return refused;
    }
    return decode_pixels(bytes);
}

std::string write_png(const SDL_Surface& surface, const std::string& path) {
    Bytes file;
    const std::string fault = encode_png(surface, file);
    if (!fault.empty()) return fault;
    const std::string written = write_file(file, path);
    return written.empty() ? std::string() : "cannot write '" + path + "': " + written;
}

}  // namespace tiara::sdl
