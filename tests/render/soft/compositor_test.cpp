// The software compositor's parts: sampled pixels against the arithmetic they stand for, what an
// opaque paint may hide, the damage union and the pieces an area is cut into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/soft/compositor.h"
#include "engine/render/soft/cover_split.h"
#include "engine/render/soft/frame_damage.h"
#include "engine/render/soft/paint.h"
#include "engine/render/soft/soft_image.h"

namespace tiara::soft {
namespace {

constexpr int out_w = 200, out_h = 160;

// round(x / 255), halves up.
std::uint32_t div255(std::uint32_t x) { return (2 * x + 255) / 510; }
std::uint32_t channel(std::uint32_t p, int shift) { return (p >> shift) & 0xFFu; }

// Pixels of every alpha: transparent, opaque and between, in random colours.
SoftImage random_image(int w, int h, std::mt19937& random) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
    for (std::uint32_t& p : pixels) {
        const std::uint32_t kind = random() % 4;
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
        p = alpha << 24 | (random() & 0xFFFFFFu);
    }
    return SoftImage::from_pixels(w, h, std::move(pixels));
}

// Opaque pixels in random colours, with a column of every alpha every 61 pixels.
SoftImage banded_image(int w, int h, std::mt19937& random) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t alpha = i % static_cast<std::size_t>(w) % 61 == 7 ? random() % 256 : 255;
        pixels[i] = alpha << 24 | (random() & 0xFFFFFFu);
    }
    return SoftImage::from_pixels(w, h, std::move(pixels));
}

std::vector<std::uint32_t> random_backdrop(std::mt19937& random) {
    std::vector<std::uint32_t> pixels(out_w * out_h);
    for (std::uint32_t& p : pixels) p = 0xFF000000u | (random() & 0xFFFFFFu);
    return pixels;
}

// Output pixel (x, y) under `m` as the sampling's own definition has it, one channel at a time.
std::uint32_t expected(std::uint32_t d, int x, int y, const SoftImage& image, const Sampling& m, Tint tint,
                       bool additive) {
    const std::int64_t u = m.u + x * m.u_x + y * m.u_y, v = m.v + x * m.v_x + y * m.v_y;
    if (u < std::max<std::int64_t>(m.u_min, 0) || u >= std::min<std::int64_t>(m.u_max, std::int64_t{image.width()} << 16) ||
        v < std::max<std::int64_t>(m.v_min, 0) || v >= std::min<std::int64_t>(m.v_max, std::int64_t{image.height()} << 16))
        return d;
    const std::uint32_t p = image.row(static_cast<int>(v >> 16))[u >> 16];
    const std::uint32_t by[4] = {tint.b, tint.g, tint.r, tint.a};
    std::uint32_t s[4];
    for (int c = 0; c < 4; ++c) s[c] = div255(channel(p, 8 * c) * by[c]);
    const std::uint32_t a = s[3];
    if (a == 0) return d;
    std::uint32_t result = 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
        const std::uint32_t under = channel(d, 8 * c);
        const std::uint32_t mixed = additive ? std::min<std::uint32_t>(255, under + div255(s[c] * a))
                                             : div255(s[c] * a + under * (255 - a));
        result |= mixed << (8 * c);
    }
    return result;
}

struct SampleCase {
    const char* name;
    const SoftImage& image;
    Vec2 bl, br, tl;  // output corners of the image
    Tint tint;
    bool additive;
};

TEST(CompositorTest, SampledPixelsAreThoseOfTheArithmetic) {
    // Turned, mirrored and scaled, tinted, translucent and added: rows long and short, of every
    // length modulo four, over every alpha. Scaled by nearly 1, long opaque rows read stretch by
    // stretch.
    std::mt19937 random(7);
    const SoftImage speckled = random_image(37, 29, random);
    const SoftImage banded = banded_image(190, 24, random);
    const std::vector<SampleCase> cases = {
        {"turned", speckled, {30, 140}, {170, 120}, {50, 10}, Tint{}, false},
        {"turned the other way", speckled, {20, 110}, {150, 140}, {10, 20}, Tint{}, false},
        {"mirrored", speckled, {180, 150}, {20, 150}, {180, 10}, Tint{}, false},
        {"shrunk and flipped", speckled, {10, 20}, {63, 20}, {10, 97}, Tint{}, false},
        {"tinted", speckled, {30, 140}, {170, 120}, {50, 10}, Tint{200, 90, 255, 255}, false},
        {"faded", speckled, {5, 150}, {195, 150}, {5, 3}, Tint{255, 255, 255, 97}, false},
        {"tinted and faded", speckled, {40, 130}, {130, 150}, {20, 40}, Tint{30, 250, 120, 180}, false},
        {"added", speckled, {30, 140}, {170, 120}, {50, 10}, Tint{255, 255, 255, 255}, true},
        {"tinted and added", speckled, {20, 110}, {150, 140}, {10, 20}, Tint{220, 100, 40, 150}, true},
        {"grown a little", banded, {2, 150}, {199, 150}, {2, 10}, Tint{}, false},
        {"shrunk a little", banded, {9, 120}, {190, 120}, {9, 40}, Tint{}, false},
        {"unscaled", banded, {5, 100}, {195, 100}, {5, 76}, Tint{}, false},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> pixels = random_backdrop(random);
        const std::vector<std::uint32_t> before = pixels;
        Sampling m;
        const float w = static_cast<float>(c.image.width()), h = static_cast<float>(c.image.height());
        ASSERT_TRUE(Sampling::between(c.bl, c.br, c.tl, 0, 0, w, h, m));
        const PixelTarget out{pixels.data(), out_w, out_w, out_h};
        const PixelRect all{0, 0, out_w, out_h};
        sample_image(out, all, all, c.image, m, c.tint, c.additive);
        int wrong = 0, changed = 0;
        for (int y = 0; y < out_h; ++y)
            for (int x = 0; x < out_w; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * out_w + x);
                changed += pixels[i] != before[i];
                if (pixels[i] != expected(before[i], x, y, c.image, m, c.tint, c.additive) && wrong++ == 0)
                    ADD_FAILURE() << "first wrong pixel at (" << x << ", " << y << ")";
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(changed, 1000);
    }
}

TEST(CompositorTest, CopiedPixelsAreThoseOfTheArithmetic) {
    // An image of every alpha copied at its own size, whole and faded: what sampling it one image
    // pixel to one output pixel gives, partly off the output's edge.
    std::mt19937 random(11);
    const SoftImage image = random_image(61, 45, random);
    for (const std::uint8_t opacity : {std::uint8_t{255}, std::uint8_t{97}}) {
        SCOPED_TRACE(static_cast<int>(opacity));
        for (const auto& [x, y] : {std::pair{13, 21}, std::pair{out_w - 30, -7}}) {
            std::vector<std::uint32_t> pixels = random_backdrop(random);
            const std::vector<std::uint32_t> before = pixels;
            const PixelTarget out{pixels.data(), out_w, out_w, out_h};
            const PixelRect all{0, 0, out_w, out_h};
            copy_image(out, all, image, PixelRect{0, 0, image.width(), image.height()}, x, y, opacity);
            Sampling one_to_one;
            const float left = float(x), top = float(y), w = float(image.width()), h = float(image.height());
            ASSERT_TRUE(Sampling::between({left, top + h}, {left + w, top + h}, {left, top}, 0, 0, w, h, one_to_one));
            int wrong = 0;
            for (int oy = 0; oy < out_h; ++oy)
                for (int ox = 0; ox < out_w; ++ox) {
                    const std::size_t i = static_cast<std::size_t>(oy * out_w + ox);
                    if (pixels[i] != expected(before[i], ox, oy, image, one_to_one, Tint{255, 255, 255, opacity}, false) &&
                        wrong++ == 0)
                        ADD_FAILURE() << "first wrong pixel at (" << ox << ", " << oy << ")";
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

// The build draws the way it was configured to: four pixels at a time with SSE2, or the scalar
// loops WebAssembly runs (both compared with the arithmetic above).
TEST(CompositorTest, DrawsAsManyPixelsAtATimeAsTheBuildAsks) { EXPECT_EQ(pixels_at_a_time(), TIARA_PIXELS_AT_A_TIME); }

// A w x h image, opaque where `solid` says, half transparent elsewhere.
SoftImage image_of(int w, int h, bool (*solid)(int, int)) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(solid(x, y) ? 0xFF3080C0u : 0x80FF0000u);
    return SoftImage::from_pixels(w, h, std::move(pixels));
}

TEST(CompositorTest, OpaqueCoresAreTheLargestOpaqueRectanglesLeft) {
    struct Case {
        const char* name;
        SoftImage image;
        std::vector<PixelRect> cores;
    };
    const std::vector<Case> cases = {
        {"all opaque", image_of(40, 30, [](int, int) { return true; }), {{0, 0, 40, 30}}},
        {"none", image_of(40, 30, [](int, int) { return false; }), {}},
        // In whole blocks of 8 x 8 pixels: the border's block edges left out.
        {"a border round it", image_of(48, 40, [](int x, int y) { return x >= 3 && x < 45 && y >= 2 && y < 38; }),
         {{8, 8, 32, 24}}},
        // An L: the wide arm (80 x 24) is larger than the tall one (16 x 64); what is left of the
        // tall one is too small to keep.
        {"the larger arm of an L", image_of(80, 64, [](int x, int y) { return x < 16 || y >= 40; }), {{0, 40, 80, 24}}},
        // Beside the hole 152 x 304 either side, the first found of the largest first; then
        // below and above it.
        {"a hole in the middle",
         image_of(400, 304, [](int x, int y) { return !(x >= 152 && x < 248 && y >= 96 && y < 200); }),
         {{0, 0, 152, 304}, {248, 0, 152, 304}, {152, 200, 96, 104}, {152, 0, 96, 96}}},
        // Five pillars, the last of them left out.
        {"no more than four", image_of(480, 96, [](int x, int) { return x % 96 < 80; }),
         {{0, 0, 80, 96}, {96, 0, 80, 96}, {192, 0, 80, 96}, {288, 0, 80, 96}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PixelRect>& cores = c.image.opaque_cores();
        ASSERT_EQ(cores.size(), c.cores.size());
        for (std::size_t i = 0; i < cores.size(); ++i)
            EXPECT_TRUE(cores[i] == c.cores[i])
                << i << ": " << cores[i].x << "," << cores[i].y << " " << cores[i].w << "x" << cores[i].h;
    }
}

// The paint drawn over `backdrop`.
std::vector<std::uint32_t> drawn(const Paint& p, std::vector<std::uint32_t> backdrop) {
    const PixelTarget out{backdrop.data(), out_w, out_w, out_h};
    p.draw(out, PixelRect{0, 0, out_w, out_h});
    return backdrop;
}

TEST(CompositorTest, WhatAPaintCoversDoesNotDependOnWhatLiesBeneath) {
    // An image with a translucent edge round an opaque middle, drawn every way; within its
    // cover a paint must give the same pixels over any backdrop, and a cover must be there
    // where the middle shows.
    const SoftImage image = image_of(64, 48, [](int x, int y) { return x >= 8 && x < 56 && y >= 8 && y < 40; });
    auto sampled = [&](Vec2 bl, Vec2 br, Vec2 tl, Tint tint = {}, bool additive = false) {
        Paint p;
        p.kind = Paint::Kind::sample;
        p.image = &image;
        Sampling::between(bl, br, tl, 0, 0, 64, 48, p.sampling);
        p.tint = tint;
        p.additive = additive;
        const Vec2 tr{br.x + tl.x - bl.x, br.y + tl.y - bl.y};
        const float x0 = std::min({bl.x, br.x, tl.x, tr.x}), x1 = std::max({bl.x, br.x, tl.x, tr.x});
        const float y0 = std::min({bl.y, br.y, tl.y, tr.y}), y1 = std::max({bl.y, br.y, tl.y, tr.y});
        p.bounds = PixelRect{int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1) - std::floor(x0)),
                            int(std::ceil(y1) - std::floor(y0))};
        return p;
    };
    auto turned = [&](double degrees, Tint tint = {}, bool additive = false) {
        const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
        auto at = [&](double x, double y) { return Vec2{float(100 + x * c - y * s), float(80 + x * s + y * c)}; };
        return sampled(at(-45, 30), at(45, 30), at(-45, -30), tint, additive);
    };
    Paint copy;
    copy.kind = Paint::Kind::copy;
    copy.image = &image;
    copy.source = PixelRect{0, 0, 64, 48};
    copy.x = 70, copy.y = 50;
    copy.bounds = PixelRect{70, 50, 64, 48};
    Paint part = copy;  // its left half only
    part.source = PixelRect{0, 0, 32, 48};
    part.bounds = PixelRect{70, 50, 32, 48};
    Paint faded = copy;
    faded.opacity = 200;
    struct Case {
        const char* name;
        Paint paint;
        int least_covered;  // pixels
    };
    const std::vector<Case> cases = {
        {"copied", copy, 48 * 32},
        {"part copied", part, 24 * 32},
        {"scaled", sampled({40, 130}, {160, 130}, {40, 40}), 85 * 55},
        {"mirrored", sampled({160, 130}, {40, 130}, {160, 40}), 85 * 55},
        {"turned a little", turned(3), 60 * 35},
        {"turned back", turned(-7), 50 * 28},
        {"turned upside down", turned(180), 60 * 35},
        {"turned a quarter and more", turned(100), 25 * 25},
        {"faded", faded, 0},
        {"tinted", turned(3, Tint{255, 200, 255, 255}), 0},
        {"added", turned(3, Tint{}, true), 0},
    };
    std::mt19937 random(3);
    const std::vector<std::uint32_t> one = random_backdrop(random), other = random_backdrop(random);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PixelRect> covers;
        c.paint.covers(covers);
        int covered = 0;
        for (const PixelRect& r : covers) covered += r.w * r.h;
        EXPECT_GE(covered, c.least_covered);
        const std::vector<std::uint32_t> a = drawn(c.paint, one), b = drawn(c.paint, other);
        int differing = 0;
        for (const PixelRect& r : covers)
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x)
                    differing += a[static_cast<std::size_t>(y * out_w + x)] != b[static_cast<std::size_t>(y * out_w + x)];
        EXPECT_EQ(differing, 0) << "pixels of the cover showing what lies beneath";
    }
}

// How often each output pixel lies in the rectangles.
std::vector<int> coverage(const std::vector<PixelRect>& rects) {
    std::vector<int> count(out_w * out_h, 0);
    for (const PixelRect& r : rects)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) ++count[static_cast<std::size_t>(y * out_w + x)];
    return count;
}

std::vector<PixelRect> random_rects(std::mt19937& random, int n, int largest) {
    std::vector<PixelRect> rects;
    for (int i = 0; i < n; ++i) {
        const int w = 1 + int(random() % unsigned(largest)), h = 1 + int(random() % unsigned(largest));
        rects.push_back({int(random() % unsigned(out_w - w + 1)), int(random() % unsigned(out_h - h + 1)), w, h});
    }
    return rects;
}

TEST(CompositorTest, DamageIsTheUnionInPiecesThatDoNotOverlap) {
    const PixelRect output{0, 0, out_w, out_h};
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const std::vector<PixelRect> rects = random_rects(random, 1 + round % 12, 40);
        const std::vector<PixelRect> merged = merge_damage(rects, output);
        const std::vector<int> wanted = coverage(rects), got = coverage(merged);
        int missing = 0, twice = 0, extra = 0, wanted_pixels = 0;
        for (std::size_t i = 0; i < got.size(); ++i) {
            missing += wanted[i] > 0 && got[i] == 0;
            twice += got[i] > 1;
            extra += wanted[i] == 0 && got[i] > 0;
            wanted_pixels += wanted[i] > 0;
        }
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(twice, 0);
        // Beyond the union only small gaps are filled in, unless the whole output is taken.
        if (merged.size() != 1 || merged[0].w * merged[0].h != out_w * out_h) {
            EXPECT_LE(extra, wanted_pixels / 4);
        }
    }
}

TEST(CompositorTest, ScatteredDamageStaysSmallAndMostOfTheOutputTakesItAll) {
    const PixelRect output{0, 0, out_w, out_h};
    // A square turning in the middle and specks about it, some touching it.
    std::vector<PixelRect> scattered = {{60, 40, 80, 80}, {10, 10, 6, 6}, {130, 30, 12, 12}, {180, 140, 8, 8},
                                       {55, 110, 10, 10}, {20, 130, 5, 5}};
    std::int64_t area = 0;
    for (const PixelRect& r : merge_damage(scattered, output)) area += std::int64_t{r.w} * r.h;
    EXPECT_LT(area, 80 * 80 + 600);
    const std::vector<PixelRect> most = merge_damage({{0, 0, out_w, out_h - 10}}, output);
    ASSERT_EQ(most.size(), 1u);
    EXPECT_TRUE(most[0] == output);
}

TEST(CompositorTest, PiecesTileTheAreaEachDrawnFromAPaintThatCoversIt) {
    std::mt19937 random(5);
    const PixelRect area{15, 10, 170, 140};
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Some paints with several covers, one with none.
        std::vector<Cover> covers;
        std::size_t paint = 0;
        for (const PixelRect& r : random_rects(random, 1 + round % 10, 120)) {
            paint += 1 + random() % 2;
            covers.push_back({r, paint});
        }
        const std::vector<CoverPiece> pieces = split_by_covers(covers, area);
        std::vector<PixelRect> rects;
        for (const CoverPiece& p : pieces) {
            rects.push_back(p.area);
            if (p.cleared) continue;
            const bool hidden = std::any_of(covers.begin(), covers.end(), [&](const Cover& c) {
                return c.paint == p.first && contains(c.area, p.area);
            });
            EXPECT_TRUE(hidden) << "a piece drawn from a paint that does not cover it";
        }
        const std::vector<int> got = coverage(rects);
        for (int y = 0; y < out_h; ++y)
            for (int x = 0; x < out_w; ++x) {
                const int want = contains(area, PixelRect{x, y, 1, 1}) ? 1 : 0;
                ASSERT_EQ(got[static_cast<std::size_t>(y * out_w + x)], want) << "at (" << x << ", " << y << ")";
            }
    }
    // Under a cover of the whole area, one piece drawn from it; with none, one cleared piece.
    const std::vector<CoverPiece> whole = split_by_covers({{area, 3}, {PixelRect{20, 20, 10, 10}, 4}}, area);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].first, 3u);
    EXPECT_FALSE(whole[0].cleared);
    const std::vector<CoverPiece> bare = split_by_covers({}, area);
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_TRUE(bare[0].cleared);
}

}  // namespace
}  // namespace tiara::soft
