/*
 * Turns PNG bytes into tightly packed pixels and ARGB frames into PNG bytes through SDL2_image.
 * Decoding goes through an SDL surface converted to one of two layouts; encoding wraps the frame
 * in a surface and collects the file through a write-only memory stream.
 */
#include "engine/textures/png_pixels.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace tiara {
namespace {

// An SDL stream that appends whatever is written to `out` (SDL has no growing memory stream).
SDL_RWops* appending_to(Bytes& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL counts objects here, not bytes: a size of 4 and a count of 3 append 12 bytes and return
    // 3.
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& bytes = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Result<DecodedPng> decode_pixels(const Bytes& bytes) {
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream over to SDL_image, which closes it whether or not the load succeeds.
    SurfacePtr loaded(in ? IMG_Load_RW(in, 1) : nullptr, SDL_FreeSurface);
    if (!loaded) return Error(IMG_GetError());
    // Laid out as libpng's reader lays them out: RGB where nothing is transparent (no alpha,
    // palette or colour key), else B, G, R, A.
    const Uint32 format = loaded->format->format;
    // Judged on the loaded surface, because the conversion below drops the palette and colour key
    // this looks for.
    const bool alpha =
        SDL_ISPIXELFORMAT_ALPHA(format) || SDL_ISPIXELFORMAT_INDEXED(format) || SDL_HasColorKey(loaded.get());
    SurfacePtr surface(SDL_ConvertSurfaceFormat(loaded.get(), alpha ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGB24, 0),
                       SDL_FreeSurface);
    if (!surface) return Error(std::string("cannot convert: ") + SDL_GetError());
    DecodedPng png;
    png.width = surface->w;
    png.height = surface->h;
    png.alpha = alpha;
    const auto row_bytes = static_cast<std::size_t>(png.pitch());
    png.pixels.resize(row_bytes * static_cast<std::size_t>(png.height));
    // Row by row, since SDL pads surface rows to four bytes: five RGB pixels fill 15 bytes of a
    // 16-byte pitch.
    for (int y = 0; y < png.height; ++y)
        std::memcpy(png.pixels.data() + row_bytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch, row_bytes);
    return png;
}

Result<Bytes> encode_png(const ArgbPixels& frame) {
    Bytes out;
    // The surface borrows the frame's pixels, so they must stay alive until the encode ends, and
    // freeing it leaves them alone. The frame's pitch counts 32-bit pixels while SDL wants bytes:
    // 640 becomes 2560.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(frame.pixels), frame.width,
                                                          frame.height, 32, frame.pitch * 4, SDL_PIXELFORMAT_ARGB8888),
                       SDL_FreeSurface);
    SDL_RWops* stream = surface ? appending_to(out) : nullptr;
    if (!stream || IMG_SavePNG_RW(surface.get(), stream, 1) != 0 || out.empty())
        return Error(std::string("cannot encode: ") + IMG_GetError());
    return out;
}

}  // namespace tiara
