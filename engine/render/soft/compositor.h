// Draws images straight into 32-bit xRGB pixels (a software window's surface, a screenshot's),
// within a clip rectangle. Every pixel is worked out on its own, from where it lies, so drawing a
// part of the output gives exactly the pixels that drawing all of it gives there: a frame may be
// mended where it changed. Sampling is nearest-neighbour; blending is "over" (or additive) onto
// an opaque output.
#pragma once

#include <cstdint>

#include <SDL.h>

#include "engine/render/soft/soft_image.h"
#include "engine/core/geometry.h"

namespace tiara::sdl {

// Output pixels of a 32-bit surface whose colour channels sit as in ARGB8888.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int width = 0, height = 0;

    // Null pixels when `surface` is not of that kind.
    static PixelTarget of(SDL_Surface& surface);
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
    static bool between(const SDL_FPoint& bl, const SDL_FPoint& br, const SDL_FPoint& tl, float x0, float y0, float x1,
                        float y1, Sampling& out);
    // Output pixels of `area` whose samples all fall inside `part` (image pixels) and inside
    // the source: all of them where each output row reads one image row and each column one
    // image column, a rectangle within the turned part otherwise; empty (w == 0) if none.
    SDL_Rect cover(const SDL_Rect& part, const SDL_Rect& area) const;
    bool operator==(const Sampling& o) const;
};

// Each channel 0-255; (255, 255, 255, 255) leaves the image as it is.
struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Tint& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// `source` of `image` (image pixels) copied to the output with its top-left corner at (x, y),
// its alpha scaled by `opacity`.
void copy_image(const PixelTarget& out, const SDL_Rect& clip, const SoftImage& image, const SDL_Rect& source, int x,
                int y, std::uint8_t opacity);
// `image` drawn through `sampling` onto the output pixels of `area`, tinted, blended or added.
void sample_image(const PixelTarget& out, const SDL_Rect& clip, const SDL_Rect& area, const SoftImage& image,
                  const Sampling& sampling, Tint tint, bool additive);
// `area` in one colour: opaque, blended or added.
void fill(const PixelTarget& out, const SDL_Rect& clip, const SDL_Rect& area, Tint colour, bool additive);

}  // namespace tiara::sdl
