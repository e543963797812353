/*
 * Turns a quad in design units into output pixels plus the image region to sample. OutputMapping
 * supplies the scale, the y flip and the off-viewport test; place_quad trims in image space,
 * carries that trim back to the corners, then maps them and classifies the result. Callers wanting
 * a plain copy pass the upright source and destination on to unscaled_destination. Nothing here
 * keeps state between calls.
 */
#include "engine/render/soft/placement.h"

#include <algorithm>
#include <cmath>

namespace tiara::soft {
namespace {

constexpr float axis_epsilon = 0.01f;

bool near(float a, float b) { return std::fabs(a - b) < axis_epsilon; }

}  // namespace

// The scale comes from the widths alone, so a viewport of other proportions does not stretch the
// design. A design without width gets scale 1 instead of a division by zero.
OutputMapping::OutputMapping(Size design, Rect viewport)
    : design_(design), viewport_(viewport), scale_(design.width > 0 ? viewport.width / design.width : 1),
      clip_{static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
            static_cast<int>(std::lround(viewport.width)), static_cast<int>(std::lround(viewport.height))} {}

// Design y runs up and output y down: a point at the design's full height lands on the viewport's
// top edge.
Vec2 OutputMapping::to_pixels(Vec2 p) const {
    return {viewport_.x + p.x * scale_, viewport_.y + (design_.height - p.y) * scale_};
}

// Tests the bounding box only, so a turned quad near a viewport corner can pass without touching
// it.
bool OutputMapping::misses(const Vec2 (&corners)[4]) const {
    float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f;
    for (const Vec2& c : corners) {
        const Vec2 p = to_pixels(c);
        min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
    return max_x <= viewport_.x || min_x >= viewport_.x + viewport_.width || max_y <= viewport_.y ||
           min_y >= viewport_.y + viewport_.height || max_x - min_x < 0.01f || max_y - min_y < 0.01f;
}

std::optional<Placement> place_quad(const Quad& q, const OutputMapping& mapping, const KeptImage* image,
                                    int checker_cells) {
    Placement pl;
    // The quad's corners, cut down to the image's kept part.
    Vec2 c[4] = {q.corners[0], q.corners[1], q.corners[2], q.corners[3]};
    if (image) {
        const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
        const Rect t{static_cast<float>(image->kept.x), static_cast<float>(image->kept.y),
                     static_cast<float>(image->kept.w), static_cast<float>(image->kept.h)};
        // The source in image pixels, top-left origin, then cut down to the kept rectangle.
        const float sx0 = q.source.x * w, sx1 = q.source.max_x() * w;
        const float sy_top = (1 - q.source.max_y()) * h, sy_bottom = (1 - q.source.y) * h;
        const float ix0 = std::max(sx0, t.x), ix1 = std::min(sx1, t.max_x());
        const float iy_top = std::max(sy_top, t.y), iy_bottom = std::min(sy_bottom, t.max_y());
        // Leaving here when nothing overlaps also keeps the divisions below from having a zero
        // divisor.
        if (ix0 >= ix1 || iy_top >= iy_bottom) return std::nullopt;
        // The quad is a parallelogram: move its corners to the kept part along its edges.
        const float s0 = (ix0 - sx0) / (sx1 - sx0), s1 = (ix1 - sx0) / (sx1 - sx0);
        // Measured from the bottom edge up: with the whole of a 100-pixel-high image as source and
        // rows 10 to 70 kept, t0 is 0.3 and t1 is 0.9.
        const float t0 = (sy_bottom - iy_bottom) / (sy_bottom - sy_top), t1 = (sy_bottom - iy_top) / (sy_bottom - sy_top);
        const Vec2 o = q.corners[0], ex = q.corners[1] - o, ey = q.corners[3] - o;
        auto at = [&](float s, float tt) { return o + ex * s + ey * tt; };
        c[0] = at(s0, t0);
        c[1] = at(s1, t0);
        c[2] = at(s1, t1);
        c[3] = at(s0, t1);
        pl.tx0 = ix0 - t.x, pl.tx1 = ix1 - t.x, pl.ty0 = iy_top - t.y, pl.ty1 = iy_bottom - t.y;
        pl.tw = t.width, pl.th = t.height;
    } else {
        pl.tx1 = pl.ty1 = pl.tw = pl.th = static_cast<float>(checker_cells);
    }

    // The trimmed quad may lie off the output even where the whole one did not.
    if (mapping.misses(c)) return std::nullopt;
    float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f;
    for (int i = 0; i < 4; ++i) {
        pl.corners[i] = mapping.to_pixels(c[i]);
        min_x = std::min(min_x, pl.corners[i].x), max_x = std::max(max_x, pl.corners[i].x);
        min_y = std::min(min_y, pl.corners[i].y), max_y = std::max(max_y, pl.corners[i].y);
    }
    const Vec2* p = pl.corners;
    // A quarter turn fails this test, since its bottom edge then runs vertically.
    pl.axis_aligned = near(p[0].y, p[1].y) && near(p[3].y, p[2].y) && near(p[0].x, p[3].x) && near(p[1].x, p[2].x);
    if (pl.axis_aligned) {
        pl.flip_x = p[1].x < p[0].x;
        pl.flip_y = p[3].y > p[0].y;
        // The size is rounded from the difference, not from rounded ends: 10.4 to 12.6 gives x 10,
        // width 2. A sliver under half a pixel rounds to nothing and is dropped.
        pl.source = PixelRect{static_cast<int>(std::lround(pl.tx0)), static_cast<int>(std::lround(pl.ty0)),
                              static_cast<int>(std::lround(pl.tx1 - pl.tx0)), static_cast<int>(std::lround(pl.ty1 - pl.ty0))};
        if (pl.source.empty()) return std::nullopt;
        pl.destination = Rect{min_x, min_y, max_x - min_x, max_y - min_y};
    }
    return pl;
}

std::optional<PixelRect> unscaled_destination(const PixelRect& source, const Rect& destination) {
    // Sizes are compared rounded but the position is truncated: x 10.7, width 20.3 with a 20-pixel
    // source gives x 10, width 20.
    if (std::lround(destination.width) != source.w || std::lround(destination.height) != source.h) return std::nullopt;
    return PixelRect{static_cast<int>(destination.x), static_cast<int>(destination.y), source.w, source.h};
}

}  // namespace tiara::soft
