// The largest image the game loads: its 768 x 1024 design at twice the resolution. Every place
// that sizes or decodes an image asks here, so that no file can make one image take more than
// 1536 x 2048 x 4 bytes (12 MiB) however large its header says it is, nor its file more than
// largest_image_file_bytes, nor the decoder more than decoder_memory_limit on the way.
#pragma once

#include <cstddef>
#include "engine/core/result.h"
#include "engine/textures/png_header.h"

namespace tiara {

struct ImageLimit {
    int width;
    int height;

    constexpr bool allows(PixelSize size) const { return size.width <= width && size.height <= height; }
};

inline constexpr ImageLimit largest_image{1536, 2048};

// A larger image file is refused unread: the largest image's pixels take less even stored
// without compression, so what a larger file holds beyond them is not an image.
inline constexpr std::size_t largest_image_file_bytes = std::size_t{16} << 20;

// What a decoder may allocate for itself beyond the pixels (chunk buffers, rows, inflate state);
// a file whose length fields ask for more is refused.
inline constexpr std::size_t decoder_memory_limit = std::size_t{8} << 20;

// Whether an image of `size` may be loaded; the Error says why not ("16384 x 16384 pixels, larger
// than the 1536 x 2048 an image may be").
Result<void> check_image_size(PixelSize size);

}  // namespace tiara
