// PNG files read and written with libpng directly, so that what libpng has to say (a truncated
// stream, a chunk too large) comes back as text for our one-line messages instead of reaching
// standard error on its own, and so that an image beyond the image limit
// (engine/textures/image_limit.h) is refused from its header before any pixel memory is taken.
// Writing the bytes into a file is the runners' (apps/script/file_replacement.h). Pixels are
// plain bytes and words: the software renderer and SDL's both take them as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/textures/asset_source.h"

namespace tiara {

struct DecodedPng {
    int width = 0, height = 0;
    // Without any transparency, 3 bytes a pixel: R, G, B. Otherwise 4: B, G, R, A, which a
    // little-endian machine (x86, ARM, WebAssembly) reads as the word 0xAARRGGBB.
    bool alpha = false;
    std::vector<std::uint8_t> pixels;  // row after row, no padding
    std::string warnings;              // what libpng noted about the image it still decoded, "; " between

    int pitch() const { return width * (alpha ? 4 : 3); }
};

// 32-bit pixels, each the word 0xAARRGGBB, rows `pitch` pixels apart: a frame to write.
struct ArgbPixels {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// The Error is libpng's message ("IDAT: CRC error") or the image limit's.
Result<DecodedPng> decode_png(const Bytes& bytes);

// `frame` as the bytes of an 8-bit RGBA PNG file.
Result<Bytes> encode_png(const ArgbPixels& frame);

}  // namespace tiara
