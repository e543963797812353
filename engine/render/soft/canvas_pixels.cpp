#include "engine/render/soft/canvas_pixels.h"

#include <cstddef>

namespace tiara::soft {

void copy_to_canvas_order(const PixelTarget& from, const PixelRect& area, std::uint32_t* to) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        const std::uint32_t* in = from.pixels + static_cast<std::ptrdiff_t>(y) * from.pitch;
        std::uint32_t* out = to + static_cast<std::ptrdiff_t>(y) * from.width;
        // Red and blue change places; a simple loop the compiler turns into vector code.
        for (int x = area.x; x < area.x + area.w; ++x) {
            const std::uint32_t p = in[x];
            out[x] = 0xFF000000u | (p & 0x0000FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    }
}

}  // namespace tiara::soft
