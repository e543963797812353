#include "engine/backends/sdl/sdl_texture.h"

#include <atomic>
#include <cstring>
#include <vector>

#include "engine/backends/sdl/png_codec.h"

namespace tiara::sdl {
namespace {

bool has_32bit_alpha(const SDL_Surface& s) { return s.format->BytesPerPixel == 4 && s.format->Amask != 0; }

// Copies `rect` of `source` to `to` (rows `pitch` bytes apart) in the pixel format.
void copy_pixels(const SDL_Surface& source, const SDL_Rect& rect, void* to, int pitch) {
    const Uint8* from = static_cast<const Uint8*>(source.pixels) + rect.y * source.pitch +
                        rect.x * source.format->BytesPerPixel;
    SDL_ConvertPixels(rect.w, rect.h, source.format->format, from, source.pitch, SdlTexture::pixel_format, to, pitch);
}

}  // namespace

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
    if (top == s.h) return {0, 0, 0, 0};
    int bottom = s.h - 1;
    while (bottom > top && !row_has_alpha(bottom)) --bottom;
    int left = s.w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const Uint32* p = row(y);
        for (int x = 0; x < left; ++x)
            if (p[x] & amask) { left = x; break; }
        for (int x = s.w - 1; x > right; --x)
            if (p[x] & amask) { right = x; break; }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

bool all_opaque(const SDL_Surface& s, const SDL_Rect& r) {
    const Uint32 amask = s.format->Amask;
    for (int y = r.y; y < r.y + r.h; ++y) {
        const Uint32* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch) + r.x;
        for (int x = 0; x < r.w; ++x)
            if ((p[x] & amask) != amask) return false;
    }
    return true;
}

std::optional<Tint> single_colour(const SDL_Surface& s, const SDL_Rect& r) {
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
    Tint c;
    SDL_GetRGBA(value, s.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

SdlTexture::SdlTexture(SDL_Renderer* renderer, std::weak_ptr<const void> owner)
    : renderer_(renderer), owner_(std::move(owner)) {
    static std::atomic<std::uint64_t> decodes{0};
    id_ = ++decodes;
}

std::unique_ptr<SdlTexture> SdlTexture::failed_image(std::weak_ptr<const void> owner) {
    std::unique_ptr<SdlTexture> t(new SdlTexture(nullptr, std::move(owner)));
    t->failed_ = true;
    return t;
}

Result<std::unique_ptr<SdlTexture>> SdlTexture::decode(SDL_Renderer* renderer, std::weak_ptr<const void> owner,
                                                       const Bytes& bytes, bool trim, bool soft) {
    std::unique_ptr<SdlTexture> t(new SdlTexture(renderer, std::move(owner)));
    Result<DecodedPng> png = decode_png(bytes);
    if (!png) return Error("cannot decode: " + png.error().message());
    t->warnings_ = std::move(png->warnings);
    SurfacePtr surface = std::move(png->surface);
    // An image without alpha, palette or colour key (a background) is opaque throughout.
    const Uint32 format = surface->format->format;
    const bool solid =
        !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_HasColorKey(surface.get());
    // Palette, grey and colour-keyed images become 32-bit with alpha first; others are converted
    // while their kept rectangle is copied out.
    if (!solid && !has_32bit_alpha(*surface)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), pixel_format, 0));
        if (!surface) return Error(std::string("cannot convert: ") + SDL_GetError());
    }
    t->width_ = surface->w;
    t->height_ = surface->h;
    if (SDL_MUSTLOCK(surface.get())) SDL_LockSurface(surface.get());
    t->trim_ = trim && !solid ? opaque_bounds(*surface) : SDL_Rect{0, 0, surface->w, surface->h};
    Result<void> kept;
    if (t->visible()) {
        t->single_colour_ = sdl::single_colour(*surface, t->trim_);
        if (soft) {
            // Sorting the pixels into runs tells whether all of them are opaque.
            t->soft_ = SoftImage::copy_of(*surface, t->trim_);
            t->opaque_ = solid || t->soft_->opaque();
            if (t->soft_->empty()) kept = Error(std::string("cannot copy: ") + SDL_GetError());
        } else {
            t->opaque_ = solid || all_opaque(*surface, t->trim_);
            kept = t->make_texture(*surface, t->trim_);
        }
    }
    if (SDL_MUSTLOCK(surface.get())) SDL_UnlockSurface(surface.get());
    if (!kept) return kept.error();
    return t;
}

bool SdlTexture::adopt(SDL_Renderer* renderer, const std::shared_ptr<const void>& owner) {
    if (belongs_to(owner)) return true;
    if (!owner_.expired() || (visible() && !soft_)) return false;
    static_cast<void>(texture_.release());
    renderer_ = renderer;
    owner_ = owner;
    return true;
}

SDL_Texture* SdlTexture::texture() const {
    // Only a decode's failure is reported; this one just leaves the placeholder drawn.
    if (!texture_ && soft() && !failed() && !upload(soft_->row(0), soft_->width() * 4, soft_->width(), soft_->height()))
        failed_ = true;
    return texture_.get();
}

Result<void> SdlTexture::make_texture(const SDL_Surface& pixels, const SDL_Rect& rect) const {
    if (pixels.format->format == pixel_format)
        return upload(static_cast<const Uint8*>(pixels.pixels) + rect.y * pixels.pitch + rect.x * 4, pixels.pitch, rect.w,
                      rect.h);
    std::vector<std::uint32_t> copy(static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h));
    copy_pixels(pixels, rect, copy.data(), rect.w * 4);
    return upload(copy.data(), rect.w * 4, rect.w, rect.h);
}

Result<void> SdlTexture::upload(const void* pixels, int pitch, int width, int height) const {
    // Static: the pixels never change, and a streaming texture keeps a second copy for updates.
    texture_.reset(SDL_CreateTexture(renderer_, pixel_format, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture_ || SDL_UpdateTexture(texture_.get(), nullptr, pixels, pitch) != 0) {
        texture_.reset();
        return Error(std::string("cannot create texture: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    return {};
}

std::size_t SdlTexture::bytes() const {
    std::size_t held = soft_ ? soft_->bytes() : 0;
    if (texture_) held += static_cast<std::size_t>(trim_.w) * static_cast<std::size_t>(trim_.h) * 4;
    return held;
}

SdlTexture::~SdlTexture() {
    // A destroyed renderer has already freed its textures.
    if (owner_.expired()) static_cast<void>(texture_.release());
}

}  // namespace tiara::sdl
