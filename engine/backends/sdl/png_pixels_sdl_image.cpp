#include "engine/textures/png_pixels.h"

#include <SDL_image.h>

namespace tiara::sdl {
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

}  // namespace

Result<DecodedPng> decode_pixels(const Bytes& bytes) {
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr surface(in ? IMG_Load_RW(in, 1) : nullptr);
    if (!surface) return Error(IMG_GetError());
    return DecodedPng{std::move(surface), {}};
}

Result<Bytes> encode_png(const SDL_Surface& surface) {
    Bytes out;
    SDL_RWops* stream = appending_to(out);
    if (!stream || IMG_SavePNG_RW(const_cast<SDL_Surface*>(&surface), stream, 1) != 0 || out.empty())
        return Error(std::string("cannot encode: ") + IMG_GetError());
    return out;
}

}  // namespace tiara::sdl
