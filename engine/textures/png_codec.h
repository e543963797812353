// PNG files read and written with libpng directly, so that what libpng has to say (a CRC error,
// a truncated stream, a disk that is full) comes back as text for our one-line messages instead
// of reaching standard error on its own, and so that an image beyond the image limit
// (engine/textures/image_limit.h) is refused from its header before any pixel memory is taken.
#pragma once

#include <string>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/core/result.h"
#include "engine/textures/asset_source.h"

namespace tiara::sdl {

struct DecodedPng {
    // 24-bit RGB for an image without any transparency, otherwise 32-bit with alpha in
    // SdlTexture's pixel format; never null.
    SurfacePtr surface;
    std::string warnings;  // what libpng noted about the image it still decoded, "; " between
};

// The Error is libpng's message ("IDAT: CRC error") or the image limit's.
Result<DecodedPng> decode_png(const Bytes& bytes);

// `surface` (any format) as the bytes of an 8-bit RGBA PNG file.
Result<Bytes> encode_png(const SDL_Surface& surface);
// encode_png into a file at `path`.
Result<void> write_png(const SDL_Surface& surface, const std::string& path);

}  // namespace tiara::sdl
