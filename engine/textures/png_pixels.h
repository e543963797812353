// The library behind png_codec that turns PNG bytes into pixels and back: libpng on the desktop
// (png_pixels_libpng.cpp); in the browser build, where there is no libpng, SDL2_image's built-in
// reader and writer (engine/backends/sdl/png_pixels_sdl_image.cpp), which print nothing of their
// own. Each file also defines png_codec.h's encode_png; png_codec.cpp checks the image limit.
#pragma once

#include "engine/textures/png_codec.h"

namespace tiara {

// As decode_png, without the size check.
Result<DecodedPng> decode_pixels(const Bytes& bytes);

}  // namespace tiara
