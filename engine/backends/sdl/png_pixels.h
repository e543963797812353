// The library behind png_codec that turns PNG bytes into pixels and back: libpng on the desktop
// (png_pixels_libpng.cpp); in the browser build, where there is no libpng, SDL2_image's built-in
// reader and writer (png_pixels_sdl_image.cpp), which print nothing of their own. Internal to
// png_codec.cpp, which checks the image limit and writes the file.
#pragma once

#include <string>

#include <SDL.h>

#include "engine/backends/sdl/png_codec.h"

namespace tiara::sdl {

// As decode_png, without the size check.
DecodedPng decode_pixels(const Bytes& bytes);

// `surface` (any format) as the bytes of an 8-bit RGBA PNG file in `out`. Returns why it could not
// be encoded, or empty.
std::string encode_pixels(const SDL_Surface& surface, Bytes& out);

}  // namespace tiara::sdl
