// The byte order of a web page's canvas pixels (ImageData): R, G, B, A in memory, where the
// compositor's output holds B, G, R, x (ARGB8888 read as little-endian words).
#pragma once

#include <cstdint>

#include "engine/render/soft/compositor.h"
#include "engine/render/soft/pixel_rect.h"

namespace tiara::soft {

// `area` of `from` written into `to`, a buffer of from.width x from.height canvas pixels (rows
// from.width apart), fully opaque; the rest of `to` is left as it is. `area` lies within `from`.
// For little-endian machines (WebAssembly is one).
void copy_to_canvas_order(const PixelTarget& from, const PixelRect& area, std::uint32_t* to);

}  // namespace tiara::soft
