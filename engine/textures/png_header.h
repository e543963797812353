// Reads a PNG's pixel size from its signature and IHDR chunk, without decoding any pixels.
#pragma once

#include <optional>

#include "engine/textures/asset_source.h"

namespace tiara {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Bytes needed to read the size: signature (8) + IHDR length, type, width, height (16).
inline constexpr std::size_t png_header_bytes = 24;

// Nothing if the bytes are not the start of a PNG with a well-formed IHDR (each side 1 to 2^31 - 1).
std::optional<PixelSize> read_png_size(const Bytes& head);

}  // namespace tiara
