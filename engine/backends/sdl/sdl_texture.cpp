#include "engine/backends/sdl/sdl_texture.h"

#include <atomic>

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

// `rect` of `source`, copied into a surface of the pixel format.
SurfacePtr kept_surface(const SDL_Surface& source, const SDL_Rect& rect) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SdlTexture::pixel_format));
    if (s) copy_pixels(source, rect, s->pixels, s->pitch);
    return s;
}

}  // namespace

void make_blittable(SDL_Surface& surface, bool opaque) {
    SDL_SetSurfaceBlendMode(&surface, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(&surface, opaque ? 0 : 1);
}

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

std::unique_ptr<SdlTexture> SdlTexture::decode(SDL_Renderer* renderer, std::weak_ptr<const void> owner,
                                               const Bytes& bytes, bool trim, bool blittable) {
    static std::atomic<std::uint64_t> decodes{0};
    std::unique_ptr<SdlTexture> t(new SdlTexture());
    t->id_ = ++decodes;
    t->renderer_ = renderer;
    t->owner_ = std::move(owner);
    DecodedPng png = decode_png(bytes);
    t->warnings_ = std::move(png.warnings);
    SurfacePtr surface = std::move(png.surface);
    if (!surface) {
        t->error_ = "cannot decode: " + png.error;
        return t;
    }
    // An image without alpha, palette or colour key (a background) is opaque throughout.
    const Uint32 format = surface->format->format;
    const bool solid =
        !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_HasColorKey(surface.get());
    // Palette, grey and colour-keyed images become 32-bit with alpha first; 32-bit ones are
    // converted while copying out their kept rectangle, opaque ones when they are first drawn.
    if (!solid && !has_32bit_alpha(*surface)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), pixel_format, 0));
        if (!surface) {
            t->error_ = std::string("cannot convert: ") + SDL_GetError();
            return t;
        }
    }
    t->width_ = surface->w;
    t->height_ = surface->h;
    if (SDL_MUSTLOCK(surface.get())) SDL_LockSurface(surface.get());
    t->trim_ = trim && !solid ? opaque_bounds(*surface) : SDL_Rect{0, 0, surface->w, surface->h};
    if (t->visible()) {
        t->opaque_ = solid || all_opaque(*surface, t->trim_);
        if (!blittable) t->make_texture(*surface, t->trim_);
    }
    if (SDL_MUSTLOCK(surface.get())) SDL_UnlockSurface(surface.get());
    if (blittable && t->visible()) {
        t->keep_for_blits(std::move(surface), solid);
        if (t->surface_) make_blittable(*t->surface_, t->opaque_);
        else t->error_ = std::string("cannot copy: ") + SDL_GetError();
    }
    return t;
}

void SdlTexture::keep_for_blits(SurfacePtr decoded, bool solid) {
    // An image without a border to trim, in the pixel format or opaque throughout (a screen's
    // background), is kept as it is: copying a full-screen image costs about a sixth as much as
    // decoding it.
    if (!trimmed() && (solid || decoded->format->format == pixel_format)) {
        surface_ = std::move(decoded);
        return;
    }
    // Blits of a whole run-length encoded surface take SDL's fast path, so trimmed images get
    // a surface of their own.
    surface_ = kept_surface(*decoded, trim_);
}

SDL_Surface* SdlTexture::surface_to_blit() const {
    if (surface_ && surface_->format->format != pixel_format && blits_++ > 0) {
        if (SurfacePtr converted{SDL_ConvertSurfaceFormat(surface_.get(), pixel_format, 0)}) {
            make_blittable(*converted, opaque_);
            surface_ = std::move(converted);
        }
    }
    return surface_.get();
}

SDL_Texture* SdlTexture::texture() const {
    if (!texture_ && surface_ && !failed()) {
        // Locking undoes the run-length encoding for the copy; it is redone on the next blit.
        SDL_LockSurface(surface_.get());
        make_texture(*surface_, SDL_Rect{0, 0, trim_.w, trim_.h});
        SDL_UnlockSurface(surface_.get());
    }
    return texture_.get();
}

void SdlTexture::make_texture(const SDL_Surface& pixels, const SDL_Rect& rect) const {
    texture_.reset(SDL_CreateTexture(renderer_, pixel_format, SDL_TEXTUREACCESS_STREAMING, trim_.w, trim_.h));
    void* to = nullptr;
    int pitch = 0;
    if (!texture_ || SDL_LockTexture(texture_.get(), nullptr, &to, &pitch) != 0) {
        error_ = std::string("cannot create texture: ") + SDL_GetError();
        texture_.reset();
        return;
    }
    copy_pixels(pixels, rect, to, pitch);
    SDL_UnlockTexture(texture_.get());
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
}

TexturePtr& SdlTexture::turned(int step) const {
    if (turned_.empty()) turned_.resize(turn_steps);
    return turned_[static_cast<std::size_t>(step)];
}

SdlTexture::~SdlTexture() {
    // A destroyed renderer has already freed its textures.
    if (owner_.expired()) {
        static_cast<void>(texture_.release());
        for (TexturePtr& copy : turned_) static_cast<void>(copy.release());
    }
}

}  // namespace tiara::sdl
