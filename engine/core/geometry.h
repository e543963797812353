// Value types for positions, sizes, boxes, colours and 2D affine transforms.
// Design space: 768 x 1024 units, origin bottom left, y up.
#pragma once

#include <cstdint>

namespace tiara {

// Time sums in the frame loop are compared with this slack (a microsecond, far below a frame), so
// that 60 steps of 1/60 s count as one full second, and 18 as a timer of 0.3f, even though the
// rounded sums fall a hair short.
inline constexpr double time_epsilon = 1e-6;

// π, for turns given in degrees.
inline constexpr float pi = 3.14159265358979323846f;

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float f) { return {a.x * f, a.y * f}; }
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(Vec2 a, Vec2 b) { return !(a == b); }
};

struct Size {
    float width = 0;
    float height = 0;

    friend bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
};

// Axis-aligned box: origin is the lower-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float min_x() const { return x; }
    float min_y() const { return y; }
    float max_x() const { return x + width; }
    float max_y() const { return y + height; }
    // Edges count as inside, so a point on a shared edge hits both boxes.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= max_x() && p.y >= y && p.y <= max_y(); }
    bool intersects(const Rect& o) const {
        return !(max_x() < o.x || o.max_x() < x || max_y() < o.y || o.max_y() < y);
    }
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(Color p, Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
};

// Row-major 2x3 affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after inner: first inner, then this.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,   b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,   b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Affine inverse() const;
};

// The axis-aligned box around a rectangle's four corners after a transform.
Rect transform_box(const Affine& t, const Rect& r);

}  // namespace tiara
