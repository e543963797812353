// Draws images straight into 32-bit xRGB pixels (a software window's surface, a screenshot's),
// within a clip rectangle. Every pixel is worked out on its own, from where it lies, so drawing a
// part of the output gives exactly the pixels that drawing all of it gives there: a frame may be
// mended where it changed. Sampling is nearest-neighbour; blending is "over" (or additive) onto
// an opaque output.
#pragma once

#include <cstdint>

#include "engine/core/geometry.h"
#include "engine/render/soft/pixel_rect.h"
#include "engine/render/soft/soft_image.h"

namespace tiara::soft {

// Output pixels of a 32-bit surface whose colour channels sit as in ARGB8888.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int width = 0, height = 0;
};

// Where each output pixel takes its image pixel from: at output pixel (x, y) the image pixel is
// ((u + x * u_x + y * u_y) >> 16, (v + x * v_x + y * v_y) >> 16), drawn only inside `source`
// (image pixels, origin top left, in 1/65536 of a pixel).
struct Sampling {
    std::int64_t u = 0, u_x = 0, u_y = 0, v = 0, v_x = 0, v_y = 0;
    std::int64_t u_min = 0, u_max = 0, v_min = 0, v_max = 0;

    // The parallelogram with corners bl, br, tl (output pixels) showing the image part
    // [x0, x1) x [y0, y1) (image pixels, origin top left), bl showing (x0, y1). Pixels are sampled
    // at their centres. False when the parallelogram has no area.
    static bool between(const Vec2& bl, const Vec2& br, const Vec2& tl, float x0, float y0, float x1,
                        float y1, Sampling& out);
    // Output pixels of `area` whose samples all fall inside `part` (image pixels) and inside
    // the source: all of them where each output row reads one image row and each column one
    // image column, a rectangle within the turned part otherwise; empty (w == 0) if none.
    PixelRect cover(const PixelRect& part, const PixelRect& area) const;
    bool operator==(const Sampling& o) const;
};

// Each channel 0-255; (255, 255, 255, 255) leaves the image as it is.
struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Tint& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// 4 where this build blends and samples four pixels at a time (SSE2), 1 where it runs the
// scalar loops (WebAssembly, or a build with TIARA_SOFT_SSE2 off). Both give the same pixels.
int pixels_at_a_time();

// `source` of `image` (image pixels) copied to the output with its top-left corner at (x, y),
// its alpha scaled by `opacity`.
void copy_image(const PixelTarget& out, const PixelRect& clip, const SoftImage& image, const PixelRect& source, int x,
                int y, std::uint8_t opacity);
// `image` drawn through `sampling` onto the output pixels of `area`, tinted, blended or added.
void sample_image(const PixelTarget& out, const PixelRect& clip, const PixelRect& area, const SoftImage& image,
                  const Sampling& sampling, Tint tint, bool additive);
// `area` in one colour: opaque, blended or added.
void fill(const PixelTarget& out, const PixelRect& clip, const PixelRect& area, Tint colour, bool additive);

}  // namespace tiara::soft
