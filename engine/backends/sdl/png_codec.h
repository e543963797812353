// PNG files read and written with libpng directly, so that what libpng has to say (a CRC error,
// a truncated stream, a disk that is full) comes back as text for our one-line messages instead
// of reaching standard error on its own, and so that an image beyond the image limit
// (engine/textures/image_limit.h) is refused from its header before any pixel memory is taken.
#pragma once

#include <string>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/textures/asset_source.h"

namespace tiara::sdl {

struct DecodedPng {
    // 24-bit RGB for an image without any transparency, otherwise 32-bit with alpha in
    // SdlTexture's pixel format. Null when the bytes do not decode.
    SurfacePtr surface;
    std::string error;     // why there is no surface
    std::string warnings;  // what libpng noted about an image it still decoded, "; " between
};

DecodedPng decode_png(const Bytes& bytes);

// `surface` (any format) as the bytes of an 8-bit RGBA PNG file, in `out`. Returns why it could
// not be encoded, or empty.
std::string encode_png(const SDL_Surface& surface, Bytes& out);
// encode_png into a file at `path`. Returns why it could not be written, or empty.
std::string write_png(const SDL_Surface& surface, const std::string& path);

}  // namespace tiara::sdl
