#include "engine/backends/sdl/png_pixels.h"

#include <SDL_image.h>

namespace tiara::sdl {
namespace {

// An SDL stream that appends what is written to it to a byte string.
std::size_t append(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto* out = static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}

int close(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

DecodedPng decode_pixels(const Bytes& bytes) {
    DecodedPng result;
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    result.surface.reset(in ? IMG_Load_RW(in, 1) : nullptr);
    if (!result.surface) result.error = IMG_GetError();
    return result;
}

std::string encode_pixels(const SDL_Surface& surface, Bytes& out) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return std::string("cannot encode: ") + SDL_GetError();
    stream->write = append;
    stream->close = close;
    stream->hidden.unknown.data1 = &out;
    if (IMG_SavePNG_RW(const_cast<SDL_Surface*>(&surface), stream, 1) != 0)
        return std::string("cannot encode: ") + IMG_GetError();
    return {};
}

}  // namespace tiara::sdl
