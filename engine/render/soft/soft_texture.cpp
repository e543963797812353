/*
 * Turns PNG bytes into the pixels the software renderer draws, by way of decode. The decoded image
 * is optionally cut down to the rectangle around its visible pixels, that rectangle is repacked
 * into ARGB words, and a SoftImage is built from them. The full size and the kept rectangle are
 * stored beside it, so a caller can still place the trimmed pixels. Bytes that do not decode yield
 * an Error, and failed_image supplies a marker object instead.
 */
#include "engine/render/soft/soft_texture.h"

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "engine/textures/png_codec.h"

namespace tiara::soft {
namespace {

// The rectangle around the pixels of `png` (B, G, R, A) whose alpha is not zero; empty when
// every pixel is transparent.
PixelRect visible_bounds(const DecodedPng& png) {
    const auto row = [&](int y) { return png.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(png.pitch()); };
    // Alpha is the fourth byte, so this holds only for four-byte pixels; decode calls
    // visible_bounds only when png->alpha is set.
    const auto seen = [&](const std::uint8_t* r, int x) { return r[static_cast<std::size_t>(x) * 4 + 3] != 0; };
    const auto row_seen = [&](int y) {
        for (int x = 0; x < png.width; ++x)
            if (seen(row(y), x)) return true;
        return false;
    };
    int top = 0;
    while (top < png.height && !row_seen(top)) ++top;
    // Past this point row top has a visible pixel, so the scan for bottom ends there at the latest
    // and the loop over the rows is sure to set left and right.
    if (top == png.height) return PixelRect{};
    int bottom = png.height - 1;
    while (bottom > top && !row_seen(bottom)) --bottom;
    int left = png.width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const std::uint8_t* r = row(y);
        // Only columns outside the span found so far are searched. With visible columns 3 to 6,
        // left ends at 3, right at 6 and the width is 6 - 3 + 1 = 4.
        for (int x = 0; x < left; ++x)
            if (seen(r, x)) {
                left = x;
                break;
            }
        for (int x = png.width - 1; x > right; --x)
            if (seen(r, x)) {
                right = x;
                break;
            }
    }
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// `rect` of `png` as ARGB words, row after row.
std::vector<std::uint32_t> argb_pixels(const DecodedPng& png, const PixelRect& rect) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h));
    const auto pitch = static_cast<std::size_t>(png.pitch());
    std::uint32_t* to = out.data();
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const std::uint8_t* from = png.pixels.data() + static_cast<std::size_t>(y) * pitch;
        if (png.alpha) {
            // B, G, R, A in memory: the ARGB word itself.
            std::memcpy(to, from + static_cast<std::size_t>(rect.x) * 4, static_cast<std::size_t>(rect.w) * 4);
            to += rect.w;
            continue;
        }
        // Without alpha a pixel takes three bytes, so each word is built singly with its alpha set
        // to 0xFF.
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            const std::uint8_t* p = from + static_cast<std::size_t>(x) * 3;
            *to++ = 0xFF000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
        }
    }
    return out;
}

}  // namespace

SoftTexture::SoftTexture() {
    static std::atomic<std::uint64_t> decodes{0};
    // Ids start at 1 and stay unique across threads; failed_image uses one up too.
    id_ = ++decodes;
}

std::unique_ptr<SoftTexture> SoftTexture::failed_image() {
    std::unique_ptr<SoftTexture> t(new SoftTexture());
    t->failed_ = true;
    return t;
}

Result<std::unique_ptr<SoftTexture>> SoftTexture::decode(const Bytes& bytes, bool trim) {
    Result<DecodedPng> png = decode_png(bytes);
    if (!png) return Error("cannot decode: " + png.error().message());
    std::unique_ptr<SoftTexture> t(new SoftTexture());
    t->warnings_ = std::move(png->warnings);
    t->width_ = png->width;
    t->height_ = png->height;
    // An image without any transparency (a background) is kept whole.
    t->trim_ = trim && png->alpha ? visible_bounds(*png) : PixelRect{0, 0, png->width, png->height};
    // A fully transparent image skips this step and still succeeds, with image() returning null.
    if (!t->trim_.empty()) {
        t->image_ = SoftImage::from_pixels(t->trim_.w, t->trim_.h, argb_pixels(*png, t->trim_));
        if (t->image_.empty()) return Error("cannot keep " + std::to_string(t->trim_.w) + " x " +
                                            std::to_string(t->trim_.h) + " pixels");
    }
    return t;
}

}  // namespace tiara::soft
