// One drawing of a software frame, holding all that decides the pixels it gives: an image copied
// at its own size, an image sampled through a mapping, or a flat colour. Two paints that compare
// equal give the same pixels wherever they are drawn, so frames can be compared paint by paint.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/soft/compositor.h"
#include "engine/render/soft/pixel_rect.h"
#include "engine/render/soft/soft_image.h"

namespace tiara::soft {

struct Paint {
    enum class Kind : std::uint8_t { copy, sample, fill };

    Kind kind = Kind::copy;
    // Read only while drawing the frame that made the paint; comparisons use image_id, which is
    // unique to one decode of one image.
    const SoftImage* image = nullptr;
    std::uint64_t image_id = 0;
    PixelRect bounds{0, 0, 0, 0};  // the output pixels it may change
    // copy: the image part and where its top-left corner lands.
    PixelRect source{0, 0, 0, 0};
    int x = 0, y = 0;
    std::uint8_t opacity = 255;
    // sample and fill.
    Sampling sampling;
    Tint tint;
    bool additive = false;

    void draw(const PixelTarget& out, const PixelRect& clip) const;
    // Rectangles of output pixels within its bounds that it writes without reading what lies
    // beneath, added to `out`: there, nothing drawn before it shows.
    void covers(std::vector<PixelRect>& out) const;
    bool same_pixels(const Paint& other) const;
};

}  // namespace tiara::soft
