// PNG files read and written with libpng directly, so that what libpng has to say (a truncated
// stream, a chunk too large) comes back as text for our one-line messages instead of reaching
// standard error on its own, and so that an image beyond the image limit
// (engine/textures/image_limit.h) is refused from its header before any pixel memory is taken.
// Writing the bytes into a file is the runners' (apps/script/file_replacement.h).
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

}  // namespace tiara::sdl
