/*
 * Inverts affine transforms and finds the upright box enclosing a transformed rectangle.
 */
#include "engine/core/geometry.h"

#include <algorithm>

namespace tiara {

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // Exactly singular: the all-zero result sends every point to the origin and avoids dividing by
    // zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float inv = 1.0f / det;
    Affine r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Needs the inverted a to d set above: scale 2 with tx 10 gives -(0.5 * 10) = -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Rect transform_box(const Affine& t, const Rect& r) {
    // Rotation or a flip can make any corner the extreme one, so all four count.
    const Vec2 p[4] = {t.apply({r.x, r.y}), t.apply({r.max_x(), r.y}), t.apply({r.x, r.max_y()}),
                       t.apply({r.max_x(), r.max_y()})};
    float lo_x = p[0].x, hi_x = p[0].x, lo_y = p[0].y, hi_y = p[0].y;
    for (const Vec2& q : p) {
        lo_x = std::min(lo_x, q.x);
        hi_x = std::max(hi_x, q.x);
        lo_y = std::min(lo_y, q.y);
        hi_y = std::max(hi_y, q.y);
    }
    return {lo_x, lo_y, hi_x - lo_x, hi_y - lo_y};
}

}  // namespace tiara
