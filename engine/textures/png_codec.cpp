#include "engine/textures/png_codec.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/textures/png_pixels.h"
#include "engine/textures/image_limit.h"
#include "engine/textures/png_header.h"

namespace tiara {
namespace {

// Writes all of `bytes` to a new file at `path`; the Error is the system's reason. Closing is
// checked too: a full disk often shows only there.
Result<void> write_file(const Bytes& bytes, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return Error(std::strerror(errno));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int write_errno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) return Error(std::strerror(write_errno));
    if (!closed) return Error(std::strerror(errno));
    return {};
}

}  // namespace

Result<DecodedPng> decode_png(const Bytes& bytes) {
    // The size is checked from the header before the library reads on to the first pixels.
    if (const std::optional<PixelSize> size = read_png_size(bytes)) {
        const Result<void> allowed = check_image_size(*size);
        if (!allowed) return allowed.error();
    }
    return decode_pixels(bytes);
}

Result<void> write_png(const ArgbPixels& frame, const std::string& path) {
    const Result<Bytes> file = encode_png(frame);
    if (!file) return file.error();
    const Result<void> written = write_file(*file, path);
    if (!written) return Error("cannot write '" + path + "': " + written.error().message());
    return {};
}

}  // namespace tiara
