#include "engine/render/soft/compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Four pixels at a time where the compiler targets SSE2 (x86), unless the build asks for the
// scalar loops (TIARA_SOFT_SSE2 off), which are what WebAssembly runs.
#if defined(__SSE2__) && !defined(TIARA_SOFT_SCALAR)
#define TIARA_SOFT_FOUR_AT_A_TIME 1
#include <emmintrin.h>
#endif

namespace tiara::soft {
namespace {

constexpr double fixed_one = 65536.0;
constexpr std::uint32_t opaque_alpha = 0xFF000000u;

// x / 255, rounded, for x in 0..65280 (a product of two channels), on the two channels held in
// bits 0-15 and 16-31 of `pair`.
std::uint32_t divide_pair_by_255(std::uint32_t pair) {
    pair += 0x00800080u;
    return ((pair + ((pair >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// `d` with `s` laid over it at alpha `a` (0-255); the result is opaque.
std::uint32_t blend(std::uint32_t d, std::uint32_t s, std::uint32_t a) {
    const std::uint32_t na = 255 - a;
    const std::uint32_t rb = divide_pair_by_255((s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * na);
    const std::uint32_t g = divide_pair_by_255(((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * na) << 8;
    return opaque_alpha | rb | g;
}

// `d` plus `s` at alpha `a`, each channel saturating.
std::uint32_t add(std::uint32_t d, std::uint32_t s, std::uint32_t a) {
    const std::uint32_t rb = divide_pair_by_255((s & 0x00FF00FFu) * a);
    const std::uint32_t g = divide_pair_by_255(((s >> 8) & 0xFFu) * a);
    const std::uint32_t r = std::min<std::uint32_t>(255, ((d >> 16) & 0xFFu) + (rb >> 16));
    const std::uint32_t gg = std::min<std::uint32_t>(255, ((d >> 8) & 0xFFu) + g);
    const std::uint32_t b = std::min<std::uint32_t>(255, (d & 0xFFu) + (rb & 0xFFu));
    return opaque_alpha | (r << 16) | (gg << 8) | b;
}

// c * by / 255, rounded, as divide_pair_by_255 rounds.
std::uint32_t scale_channel(std::uint32_t c, std::uint32_t by) { return divide_pair_by_255(c * by) & 0xFFu; }

#if defined(TIARA_SOFT_FOUR_AT_A_TIME)
// Four pixels at a time, giving exactly the values of the functions above. Pixels are handled
// two to a register as 16-bit channels.
namespace four {

inline __m128i low(__m128i p) { return _mm_unpacklo_epi8(p, _mm_setzero_si128()); }
inline __m128i high(__m128i p) { return _mm_unpackhi_epi8(p, _mm_setzero_si128()); }
// round(x / 255) in each lane, x up to 65280, as divide_pair_by_255 rounds.
inline __m128i divide(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
// Each pixel's alpha in all four of its lanes.
inline __m128i alphas(__m128i p16) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p16, 0xFF), 0xFF); }
// s over d at alpha a, per lane.
inline __m128i over(__m128i s16, __m128i d16, __m128i a16) {
    return divide(_mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(_mm_set1_epi16(255), a16))));
}
inline __m128i opaque(__m128i p) { return _mm_or_si128(p, _mm_set1_epi32(static_cast<int>(opaque_alpha))); }
inline __m128i load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store(std::uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

}  // namespace four
#endif

// dst[i] with src[i] laid over it at its alpha scaled by `opacity`, for n pixels; every result is
// opaque.
void blend_span(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t opacity) {
    int i = 0;
#if defined(TIARA_SOFT_FOUR_AT_A_TIME)
    const __m128i by = _mm_set1_epi16(static_cast<short>(opacity));
    auto two = [&](__m128i s, __m128i d) {
        __m128i a = four::alphas(s);
        if (opacity != 255) a = four::divide(_mm_mullo_epi16(a, by));
        return four::over(s, d, a);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i s = four::load(src + i), d = four::load(dst + i);
        four::store(dst + i, four::opaque(_mm_packus_epi16(two(four::low(s), four::low(d)), two(four::high(s), four::high(d)))));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t alpha = opacity == 255 ? src[i] >> 24 : scale_channel(src[i] >> 24, opacity);
        dst[i] = blend(dst[i], src[i], alpha);
    }
}

std::uint32_t tinted(std::uint32_t p, const Tint& t) {
    return (scale_channel(p >> 24, t.a) << 24) | (scale_channel((p >> 16) & 0xFFu, t.r) << 16) |
           (scale_channel((p >> 8) & 0xFFu, t.g) << 8) | scale_channel(p & 0xFFu, t.b);
}

PixelRect on_output(const PixelTarget& out, const PixelRect& clip) {
    PixelRect r{0, 0, 0, 0};
    const PixelRect all{0, 0, out.width, out.height};
    intersect(all, clip, r);
    return r;
}

std::int64_t to_fixed(double v) { return static_cast<std::int64_t>(std::floor(v * fixed_one)); }

}  // namespace

int pixels_at_a_time() {
#if defined(TIARA_SOFT_FOUR_AT_A_TIME)
    return 4;
#else
    return 1;
#endif
}

bool Sampling::between(const Vec2& bl, const Vec2& br, const Vec2& tl, float x0, float y0, float x1,
                       float y1, Sampling& out) {
    const double ex_x = br.x - bl.x, ex_y = br.y - bl.y, ey_x = tl.x - bl.x, ey_y = tl.y - bl.y;
    const double det = ex_x * ey_y - ex_y * ey_x;
    if (std::fabs(det) < 1e-9) return false;
    // (s, t): the fractions along the bottom and left edges of the output point p.
    //   s = ((p - bl) x ey) / det, t = (ex x (p - bl)) / det; u = x0 + s (x1 - x0), v = y1 - t (y1 - y0).
    const double du = x1 - x0, dv = y1 - y0;
    const double s_x = ey_y / det, s_y = -ey_x / det, t_x = -ex_y / det, t_y = ex_x / det;
    const double s_0 = -(bl.x * s_x + bl.y * s_y), t_0 = -(bl.x * t_x + bl.y * t_y);
    const double u_x = s_x * du, u_y = s_y * du, v_x = -t_x * dv, v_y = -t_y * dv;
    // Pixel centres: the value at (x + 0.5, y + 0.5) folded into the constant.
    const double u_0 = x0 + s_0 * du + 0.5 * (u_x + u_y), v_0 = y1 - t_0 * dv + 0.5 * (v_x + v_y);
    out.u = to_fixed(u_0), out.u_x = to_fixed(u_x), out.u_y = to_fixed(u_y);
    out.v = to_fixed(v_0), out.v_x = to_fixed(v_x), out.v_y = to_fixed(v_y);
    out.u_min = to_fixed(x0), out.u_max = to_fixed(x1), out.v_min = to_fixed(y0), out.v_max = to_fixed(y1);
    return true;
}

bool Sampling::operator==(const Sampling& o) const {
    return u == o.u && u_x == o.u_x && u_y == o.u_y && v == o.v && v_x == o.v_x && v_y == o.v_y && u_min == o.u_min &&
           u_max == o.u_max && v_min == o.v_min && v_max == o.v_max;
}

void copy_image(const PixelTarget& out, const PixelRect& clip, const SoftImage& image, const PixelRect& source, int x,
                int y, std::uint8_t opacity) {
    PixelRect src{0, 0, 0, 0};
    if (!intersect(source, PixelRect{0, 0, image.width(), image.height()}, src)) return;
    const PixelRect dst{x + src.x - source.x, y + src.y - source.y, src.w, src.h};
    PixelRect to{0, 0, 0, 0};
    if (!intersect(dst, on_output(out, clip), to)) return;
    // Image pixel (ix, iy) lands on output pixel (ix + shift_x, iy + shift_y).
    const int shift_x = dst.x - src.x, shift_y = dst.y - src.y;
    const int first = to.x - shift_x, last = to.x + to.w - shift_x;  // image columns drawn
    for (int oy = to.y; oy < to.y + to.h; ++oy) {
        const int iy = oy - shift_y;
        const std::uint32_t* from = image.row(iy);
        std::uint32_t* row = out.pixels + static_cast<std::ptrdiff_t>(oy) * out.pitch + shift_x;
        for (const SoftImage::Run* run = image.runs_begin(iy); run != image.runs_end(iy); ++run) {
            const int a = std::max<int>(run->x, first), b = std::min<int>(run->x + run->length, last);
            if (a >= b) continue;
            if (run->opaque && opacity == 255) std::memcpy(row + a, from + a, static_cast<std::size_t>(b - a) * 4);
            else blend_span(row + a, from + a, b - a, opacity);
        }
    }
}

namespace {

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
std::int64_t ceil_div(std::int64_t a, std::int64_t b) { return -floor_div(-a, b); }

// Narrows [first, last] (inclusive) to the x where low <= start + x * step <= high.
void keep_where(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, std::int64_t& first,
                std::int64_t& last) {
    if (step == 0) {
        if (start < low || start > high) last = first - 1;
        return;
    }
    const std::int64_t a = step > 0 ? ceil_div(low - start, step) : ceil_div(high - start, step);
    const std::int64_t b = step > 0 ? floor_div(high - start, step) : floor_div(low - start, step);
    first = std::max(first, a);
    last = std::min(last, b);
}

// One row of sample_image, over output pixels [first, last], all of which fall inside the image.
template <bool plain, bool additive>
void sample_row(std::uint32_t* row, int first, int last, std::int64_t u, std::int64_t v, std::int64_t u_x,
                std::int64_t v_x, [[maybe_unused]] std::int64_t u_ahead, [[maybe_unused]] std::int64_t v_ahead,
                const SoftImage& image, const Tint& tint) {
    const std::uint32_t* pixels = image.row(0);
    const auto width = static_cast<std::ptrdiff_t>(image.width());
    auto fetch = [&] {
        const std::uint32_t p = pixels[(v >> 16) * width + (u >> 16)];
        u += u_x, v += v_x;
        return p;
    };
    int ox = first;
#if defined(TIARA_SOFT_FOUR_AT_A_TIME)
    const std::int64_t u_end = std::int64_t{image.width() - 1}, v_end = std::int64_t{image.height() - 1};
    const __m128i by = _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
    const __m128i alpha_bits = _mm_set1_epi32(static_cast<int>(opaque_alpha)), zero = _mm_setzero_si128();
    for (; ox + 4 <= last + 1; ox += 4) {
        if (((ox - first) & 15) == 0) {
            const std::int64_t pu = std::clamp<std::int64_t>((u + u_ahead) >> 16, 0, u_end);
            const std::int64_t pv = std::clamp<std::int64_t>((v + v_ahead) >> 16, 0, v_end);
            _mm_prefetch(reinterpret_cast<const char*>(pixels + pv * width + pu), _MM_HINT_T0);
        }
        alignas(16) std::uint32_t fetched[4];
        for (std::uint32_t& p : fetched) p = fetch();
        __m128i s = _mm_load_si128(reinterpret_cast<const __m128i*>(fetched));
        __m128i s_lo = four::low(s), s_hi = four::high(s);
        if (!plain) {
            s_lo = four::divide(_mm_mullo_epi16(s_lo, by));
            s_hi = four::divide(_mm_mullo_epi16(s_hi, by));
            s = _mm_packus_epi16(s_lo, s_hi);
        }
        // Transparent pixels leave the output as it is; opaque ones replace it.
        const __m128i alpha = _mm_and_si128(s, alpha_bits);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        const int clear_mask = _mm_movemask_epi8(clear);
        if (clear_mask == 0xFFFF) continue;
        if (!additive && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alpha_bits)) == 0xFFFF) {
            four::store(row + ox, s);
            continue;
        }
        const __m128i d = four::load(row + ox);
        __m128i mixed;
        if (additive) {
            const __m128i added = _mm_packus_epi16(four::divide(_mm_mullo_epi16(s_lo, four::alphas(s_lo))),
                                                   four::divide(_mm_mullo_epi16(s_hi, four::alphas(s_hi))));
            mixed = four::opaque(_mm_adds_epu8(d, added));
        } else {
            mixed = four::opaque(_mm_packus_epi16(four::over(s_lo, four::low(d), four::alphas(s_lo)),
                                                  four::over(s_hi, four::high(d), four::alphas(s_hi))));
        }
        four::store(row + ox, clear_mask ? _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed)) : mixed);
    }
#endif
    for (; ox <= last; ++ox) {
        std::uint32_t p = fetch();
        if (!plain) p = tinted(p, tint);
        const std::uint32_t alpha = p >> 24;
        if (alpha == 0) continue;
        if (additive) row[ox] = add(row[ox], p, alpha);
        else if (alpha == 255) row[ox] = p;
        else row[ox] = blend(row[ox], p, alpha);
    }
}

// row[ox] = from[(at + (ox - first) * u_x) >> 16] for ox in [first, last]. Scaled by nearly 1
// (a pulse), long stretches of output pixels read neighbouring image pixels: each is copied whole.
void gather_row(std::uint32_t* row, std::int64_t first, std::int64_t last, std::int64_t at, std::int64_t u_x,
                const std::uint32_t* from) {
    constexpr std::int64_t one = 1 << 16;
    // How far each sample slips from where its left neighbour's next pixel lies; stretches run
    // about one / |drift| pixels. Shorter ones cost more copied than read one by one.
    const std::int64_t drift = u_x - one;
    if (drift < -one / 16 || drift > one / 16) {
        for (std::int64_t ox = first; ox <= last; ++ox, at += u_x) row[ox] = from[at >> 16];
        return;
    }
    for (std::int64_t ox = first; ox <= last;) {
        // Pixels ox + k read from[(at >> 16) + k] while the fraction of at + k u_x stays within
        // the pixel: 0 <= f + k drift < one.
        const std::int64_t f = at & (one - 1);
        std::int64_t n = last - ox + 1;
        if (drift < 0) n = std::min(n, f / -drift + 1);
        else if (drift > 0) n = std::min(n, (one - 1 - f) / drift + 1);
        std::memcpy(row + ox, from + (at >> 16), static_cast<std::size_t>(n) * 4);
        ox += n;
        at += n * u_x;
    }
}

// One row of an upright, unmirrored sample_image (the image row `from` throughout), through the
// image's runs: transparent ones skipped, opaque ones copied without blending.
void sample_upright_row(std::uint32_t* row, std::int64_t first, std::int64_t last, std::int64_t u, std::int64_t u_x,
                        const SoftImage& image, int iy) {
    const std::uint32_t* from = image.row(iy);
    for (const SoftImage::Run* run = image.runs_begin(iy); run != image.runs_end(iy); ++run) {
        std::int64_t a = first, b = last;
        keep_where(u, u_x, std::int64_t{run->x} << 16, (std::int64_t{run->x + run->length} << 16) - 1, a, b);
        std::int64_t at = u + a * u_x;
        if (run->opaque) {
            gather_row(row, a, b, at, u_x, from);
            continue;
        }
        // Translucent: gathered a stretch at a time, then blended together.
        constexpr int stretch = 64;
        std::uint32_t fetched[stretch];
        for (auto ox = static_cast<int>(a); ox <= b; ox += stretch) {
            const int n = static_cast<int>(std::min<std::int64_t>(stretch, b - ox + 1));
            for (int i = 0; i < n; ++i, at += u_x) fetched[i] = from[at >> 16];
            blend_span(row + ox, fetched, n, 255);
        }
    }
}

}  // namespace

PixelRect Sampling::cover(const PixelRect& part, const PixelRect& area) const {
    const PixelRect none{0, 0, 0, 0};
    // The samples inside: u in [u0, u1], v in [v0, v1].
    const std::int64_t u0 = std::max(std::int64_t{part.x} << 16, u_min), u1 = std::min(std::int64_t{part.x + part.w} << 16, u_max) - 1;
    const std::int64_t v0 = std::max(std::int64_t{part.y} << 16, v_min), v1 = std::min(std::int64_t{part.y + part.h} << 16, v_max) - 1;
    if (part.w <= 0 || part.h <= 0 || u0 > u1 || v0 > v1) return none;
    std::int64_t left = area.x, right = std::int64_t{area.x} + area.w - 1;
    std::int64_t top = area.y, bottom = std::int64_t{area.y} + area.h - 1;
    if (u_y == 0 && v_x == 0) {
        keep_where(u, u_x, u0, u1, left, right);
        keep_where(v, v_y, v0, v1, top, bottom);
    } else {
        // Turned, the samples inside fill a parallelogram. An upright rectangle about its centre,
        // shaped like the part, as large as fits: half sizes (a, b) with |u_x| a + |u_y| b and
        // |v_x| a + |v_y| b within the part's half sizes.
        const double du = 0.5 * static_cast<double>(u1 - u0), dv = 0.5 * static_cast<double>(v1 - v0);
        const double ux = static_cast<double>(u_x), uy = static_cast<double>(u_y), vx = static_cast<double>(v_x),
                     vy = static_cast<double>(v_y);
        const double det = ux * vy - uy * vx;
        if (std::fabs(det) < 1) return none;
        const double cu = static_cast<double>(u0) + du - static_cast<double>(u), cv = static_cast<double>(v0) + dv - static_cast<double>(v);
        const double cx = (cu * vy - uy * cv) / det, cy = (ux * cv - cu * vx) / det;
        const double shape = (dv / std::hypot(vx, vy)) / (du / std::hypot(ux, uy));
        const double a = std::min(du / (std::fabs(ux) + std::fabs(uy) * shape), dv / (std::fabs(vx) + std::fabs(vy) * shape));
        const double b = a * shape;
        std::int64_t x0 = static_cast<std::int64_t>(std::ceil(cx - a)), x1 = static_cast<std::int64_t>(std::floor(cx + a));
        std::int64_t y0 = static_cast<std::int64_t>(std::ceil(cy - b)), y1 = static_cast<std::int64_t>(std::floor(cy + b));
        // Rounding aside, the corners decide: the samples between them lie between theirs.
        auto inside = [&](std::int64_t x, std::int64_t y) {
            const std::int64_t su = u + x * u_x + y * u_y, sv = v + x * v_x + y * v_y;
            return su >= u0 && su <= u1 && sv >= v0 && sv <= v1;
        };
        while (x0 <= x1 && y0 <= y1 && !(inside(x0, y0) && inside(x1, y0) && inside(x0, y1) && inside(x1, y1)))
            ++x0, --x1, ++y0, --y1;
        left = std::max(left, x0), right = std::min(right, x1), top = std::max(top, y0), bottom = std::min(bottom, y1);
    }
    if (left > right || top > bottom) return none;
    return PixelRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left + 1),
                    static_cast<int>(bottom - top + 1)};
}

void sample_image(const PixelTarget& out, const PixelRect& clip, const PixelRect& area, const SoftImage& image,
                  const Sampling& m, Tint tint, bool additive) {
    PixelRect to{0, 0, 0, 0};
    if (image.empty() || !intersect(area, on_output(out, clip), to)) return;
    // Image pixels outside the image are never read, whatever the sampling says.
    const std::int64_t u_low = std::max<std::int64_t>(m.u_min, 0), v_low = std::max<std::int64_t>(m.v_min, 0);
    const std::int64_t u_high = std::min<std::int64_t>(m.u_max, std::int64_t{image.width()} << 16) - 1;
    const std::int64_t v_high = std::min<std::int64_t>(m.v_max, std::int64_t{image.height()} << 16) - 1;
    const bool plain = tint == Tint{};
    // Upright and unmirrored, untinted: each output row reads one image row, left to right.
    const bool upright = plain && !additive && m.u_y == 0 && m.v_x == 0 && m.u_x > 0;
    // Turned images are read along a slant the processor does not foresee: the image pixels a
    // few rows further on are fetched while this row is drawn.
    constexpr std::int64_t ahead = 4;
    for (int oy = to.y; oy < to.y + to.h; ++oy) {
        // The row's values at x = 0; the pixels whose values fall inside the source.
        const std::int64_t u = m.u + oy * m.u_y, v = m.v + oy * m.v_y;
        std::int64_t first = to.x, last = to.x + to.w - 1;
        keep_where(u, m.u_x, u_low, u_high, first, last);
        keep_where(v, m.v_x, v_low, v_high, first, last);
        if (first > last) continue;
        std::uint32_t* row = out.pixels + static_cast<std::ptrdiff_t>(oy) * out.pitch;
        const auto f = static_cast<int>(first), l = static_cast<int>(last);
        const std::int64_t u_f = u + first * m.u_x, v_f = v + first * m.v_x;
        if (upright) {
            sample_upright_row(row, first, last, u, m.u_x, image, static_cast<int>(v >> 16));
        } else if (additive) {
            if (plain) sample_row<true, true>(row, f, l, u_f, v_f, m.u_x, m.v_x, ahead * m.u_y, ahead * m.v_y, image, tint);
            else sample_row<false, true>(row, f, l, u_f, v_f, m.u_x, m.v_x, ahead * m.u_y, ahead * m.v_y, image, tint);
        } else {
            if (plain) sample_row<true, false>(row, f, l, u_f, v_f, m.u_x, m.v_x, ahead * m.u_y, ahead * m.v_y, image, tint);
            else sample_row<false, false>(row, f, l, u_f, v_f, m.u_x, m.v_x, ahead * m.u_y, ahead * m.v_y, image, tint);
        }
    }
}

void fill(const PixelTarget& out, const PixelRect& clip, const PixelRect& area, Tint c, bool additive) {
    PixelRect to{0, 0, 0, 0};
    if (!intersect(area, on_output(out, clip), to)) return;
    const std::uint32_t p = (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    for (int oy = to.y; oy < to.y + to.h; ++oy) {
        std::uint32_t* row = out.pixels + static_cast<std::ptrdiff_t>(oy) * out.pitch;
        for (int ox = to.x; ox < to.x + to.w; ++ox) {
            if (additive) row[ox] = add(row[ox], p, c.a);
            else if (c.a == 255) row[ox] = p;
            else if (c.a) row[ox] = blend(row[ox], p, c.a);
        }
    }
}

}  // namespace tiara::soft
