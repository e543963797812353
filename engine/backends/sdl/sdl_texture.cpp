#include "engine/backends/sdl/sdl_texture.h"

#include <cstring>
#include <vector>

#include "engine/textures/png_codec.h"

namespace tiara::sdl {
namespace {

// Copies `rect` of `source` to `to` (rows `pitch` bytes apart) in the pixel format.
void copy_pixels(const SDL_Surface& source, const SDL_Rect& rect, void* to, int pitch) {
    const Uint8* from = static_cast<const Uint8*>(source.pixels) + rect.y * source.pitch +
                        rect.x * source.format->BytesPerPixel;
    SDL_ConvertPixels(rect.w, rect.h, source.format->format, from, source.pitch, SdlTexture::pixel_format, to, pitch);
}

// The rectangle around the pixels whose alpha is not zero, in a 32-bit surface with alpha;
// empty (w == 0) when every pixel is transparent.
SDL_Rect opaque_bounds(const SDL_Surface& s) {
    const Uint32 amask = s.format->Amask;
    auto row = [&](int y) { return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch); };
    auto row_has_alpha = [&](int y) {
        const Uint32* p = row(y);
        for (int x = 0; x < s.w; ++x)
            if (p[x] & amask) return true;
        return false;
    };
    int top = 0;
    while (top < s.h && !row_has_alpha(top)) ++top;
    // Past this check row top holds a visible pixel, so left and right are sure to be set below.
    if (top == s.h) return {0, 0, 0, 0};
    int bottom = s.h - 1;
    while (bottom > top && !row_has_alpha(bottom)) --bottom;
    int left = s.w, right = -1;
    // Each row is searched only outside the bounds found so far. In a 10-pixel-wide image whose
    // first kept row spans 4 to 6, the next row looks at 0 to 3 and 9 down to 7.
    for (int y = top; y <= bottom; ++y) {
        const Uint32* p = row(y);
        for (int x = 0; x < left; ++x)
            if (p[x] & amask) { left = x; break; }
        for (int x = s.w - 1; x > right; --x)
            if (p[x] & amask) { right = x; break; }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// Whether every pixel of `r` in a 32-bit surface with alpha is fully opaque.
bool all_opaque(const SDL_Surface& s, const SDL_Rect& r) {
    const Uint32 amask = s.format->Amask;
    for (int y = r.y; y < r.y + r.h; ++y) {
        const Uint32* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch) + r.x;
        for (int x = 0; x < r.w; ++x)
            if ((p[x] & amask) != amask) return false;
    }
    return true;
}

// The colour of every pixel of `r` in a surface of 3 or 4 bytes a pixel, when they are all alike.
std::optional<soft::Tint> single_colour(const SDL_Surface& s, const SDL_Rect& r) {
    const int bytes = s.format->BytesPerPixel;
    if ((bytes != 3 && bytes != 4) || r.w <= 0 || r.h <= 0) return std::nullopt;
    const Uint8* first = static_cast<const Uint8*>(s.pixels) + r.y * s.pitch + r.x * bytes;
    for (int y = r.y; y < r.y + r.h; ++y) {
        const Uint8* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + r.x * bytes;
        for (int x = 0; x < r.w; ++x, p += bytes)
            if (std::memcmp(p, first, static_cast<std::size_t>(bytes)) != 0) return std::nullopt;
    }
    Uint32 value = 0;
    std::memcpy(&value, first, static_cast<std::size_t>(bytes));
    soft::Tint c;
    SDL_GetRGBA(value, s.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace

SdlTexture::SdlTexture(std::weak_ptr<const void> owner) : owner_(std::move(owner)) {}

std::unique_ptr<SdlTexture> SdlTexture::failed_image(std::weak_ptr<const void> owner) {
    std::unique_ptr<SdlTexture> t(new SdlTexture(std::move(owner)));
    t->failed_ = true;
    return t;
}

Result<std::unique_ptr<SdlTexture>> SdlTexture::decode(SDL_Renderer* renderer, std::weak_ptr<const void> owner,
                                                       const Bytes& bytes, bool trim) {
    std::unique_ptr<SdlTexture> t(new SdlTexture(std::move(owner)));
    Result<DecodedPng> png = decode_png(bytes);
    if (!png) return Error("cannot decode: " + png.error().message());
    t->warnings_ = std::move(png->warnings);
    // The decoded pixels seen as a surface, not copied: 24-bit RGB for an image without any
    // transparency (a background, opaque throughout), else 32-bit in the pixel format.
    const bool solid = !png->alpha;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(png->pixels.data(), png->width, png->height, solid ? 24 : 32,
                                                          png->pitch(), solid ? Uint32{SDL_PIXELFORMAT_RGB24} : pixel_format));
    if (!surface) return Error(std::string("cannot convert: ") + SDL_GetError());
    t->width_ = surface->w;
    t->height_ = surface->h;
    t->trim_ = trim && !solid ? opaque_bounds(*surface) : SDL_Rect{0, 0, surface->w, surface->h};
    if (t->visible()) {
        t->opaque_ = solid || all_opaque(*surface, t->trim_);
        t->single_colour_ = sdl::single_colour(*surface, t->trim_);
        const Result<void> made = t->make_texture(renderer, *surface, t->trim_);
        if (!made) return made.error();
    }
    return t;
}

Result<void> SdlTexture::make_texture(SDL_Renderer* renderer, const SDL_Surface& pixels, const SDL_Rect& rect) {
    if (pixels.format->format == pixel_format)
        return upload(renderer, static_cast<const Uint8*>(pixels.pixels) + rect.y * pixels.pitch + rect.x * 4,
                      pixels.pitch, rect.w, rect.h);
    std::vector<std::uint32_t> copy(static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h));
    copy_pixels(pixels, rect, copy.data(), rect.w * 4);
    return upload(renderer, copy.data(), rect.w * 4, rect.w, rect.h);
}

Result<void> SdlTexture::upload(SDL_Renderer* renderer, const void* pixels, int pitch, int width, int height) {
    // Static: the pixels never change, and a streaming texture keeps a second copy for updates.
    texture_.reset(SDL_CreateTexture(renderer, pixel_format, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture_ || SDL_UpdateTexture(texture_.get(), nullptr, pixels, pitch) != 0) {
        texture_.reset();
        return Error(std::string("cannot create texture: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    return {};
}

std::size_t SdlTexture::bytes() const {
    return texture_ ? static_cast<std::size_t>(trim_.w) * static_cast<std::size_t>(trim_.h) * 4 : 0;
}

SdlTexture::~SdlTexture() {
    // A destroyed renderer has already freed its textures.
    if (owner_.expired()) static_cast<void>(texture_.release());
}

}  // namespace tiara::sdl
