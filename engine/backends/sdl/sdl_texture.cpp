#include "engine/backends/sdl/sdl_texture.h"

#include <atomic>

#include <SDL_image.h>

namespace tiara::sdl {
namespace {

bool has_32bit_alpha(const SDL_Surface& s) { return s.format->BytesPerPixel == 4 && s.format->Amask != 0; }

}  // namespace

SurfacePtr blit_surface(const SDL_Surface& source, const SDL_Rect& rect, bool opaque) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SdlTexture::pixel_format));
    if (!s) return s;
    const Uint8* from = static_cast<const Uint8*>(source.pixels) + rect.y * source.pitch + rect.x * 4;
    SDL_ConvertPixels(rect.w, rect.h, source.format->format, from, source.pitch, SdlTexture::pixel_format, s->pixels,
                      s->pitch);
    SDL_SetSurfaceBlendMode(s.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!opaque) SDL_SetSurfaceRLE(s.get(), 1);
    return s;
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

std::vector<SdlTexture::Span> find_spans(const SDL_Surface& s, const SDL_Rect& r) {
    enum Kind : int { empty = 0, partial = 1, solid = 2 };
    const Uint32 amask = s.format->Amask;
    std::vector<SdlTexture::Span> spans;
    const auto width = static_cast<std::size_t>(r.w);
    std::vector<int> kind(width);
    // Per column of a band: the alpha bits OR-ed (any pixel shows) and AND-ed (all are opaque).
    std::vector<Uint32> any(width), all(width);
    for (int band = 0; band < r.h; band += SdlTexture::span_rows) {
        const int rows = std::min(SdlTexture::span_rows, r.h - band);
        std::fill(any.begin(), any.end(), 0u);
        std::fill(all.begin(), all.end(), amask);
        for (int y = 0; y < rows; ++y) {
            const Uint32* p =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + (r.y + band + y) * s.pitch) + r.x;
            for (std::size_t x = 0; x < width; ++x) {
                any[x] |= p[x];
                all[x] &= p[x];
            }
        }
        for (std::size_t x = 0; x < width; ++x)
            kind[x] = (all[x] & amask) == amask ? solid : (any[x] & amask) ? partial : empty;
        // Runs of one kind; short empty or solid runs are blended with their neighbours.
        std::vector<std::pair<int, int>> runs;  // (kind, end column)
        for (int x = 0; x < r.w; ++x) {
            int k = kind[x];
            int end = x;
            while (end + 1 < r.w && kind[end + 1] == k) ++end;
            if (k != partial && end - x + 1 < SdlTexture::span_min_run) k = partial;
            if (!runs.empty() && runs.back().first == k) runs.back().second = end;
            else runs.push_back({k, end});
            x = end;
        }
        int start = 0;
        for (const auto& [k, end] : runs) {
            if (k != empty) spans.push_back({{start, band, end - start + 1, rows}, k == solid});
            start = end + 1;
        }
    }
    return spans;
}

std::unique_ptr<SdlTexture> SdlTexture::decode(SDL_Renderer* renderer, std::weak_ptr<const void> owner,
                                               const Bytes& bytes, bool trim, bool blittable) {
    static std::atomic<std::uint64_t> decodes{0};
    std::unique_ptr<SdlTexture> t(new SdlTexture());
    t->id_ = ++decodes;
    t->owner_ = std::move(owner);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr surface(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!surface) {
        t->error_ = std::string("cannot decode: ") + IMG_GetError();
        return t;
    }
    // Palette, grey and colour-keyed images become 32-bit with alpha first; 32-bit ones are
    // converted while copying into the texture.
    if (!has_32bit_alpha(*surface)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), pixel_format, 0));
        if (!surface) {
            t->error_ = std::string("cannot convert: ") + SDL_GetError();
            return t;
        }
    }
    t->width_ = surface->w;
    t->height_ = surface->h;
    if (SDL_MUSTLOCK(surface.get())) SDL_LockSurface(surface.get());
    t->trim_ = trim ? opaque_bounds(*surface) : SDL_Rect{0, 0, surface->w, surface->h};
    if (t->trim_.w > 0 && t->trim_.h > 0) {
        t->opaque_ = all_opaque(*surface, t->trim_);
        if (trim && !t->opaque_) t->spans_ = find_spans(*surface, t->trim_);
        t->texture_.reset(SDL_CreateTexture(renderer, pixel_format, SDL_TEXTUREACCESS_STREAMING, t->trim_.w, t->trim_.h));
        void* pixels = nullptr;
        int pitch = 0;
        if (t->texture_ && SDL_LockTexture(t->texture_.get(), nullptr, &pixels, &pitch) == 0) {
            const Uint8* src = static_cast<const Uint8*>(surface->pixels) + t->trim_.y * surface->pitch + t->trim_.x * 4;
            SDL_ConvertPixels(t->trim_.w, t->trim_.h, surface->format->format, src, surface->pitch, pixel_format,
                              pixels, pitch);
            SDL_UnlockTexture(t->texture_.get());
            SDL_SetTextureBlendMode(t->texture_.get(), SDL_BLENDMODE_BLEND);
            if (blittable) t->surface_ = blit_surface(*surface, t->trim_, t->opaque_);
        } else {
            t->error_ = std::string("cannot create texture: ") + SDL_GetError();
            t->texture_.reset();
        }
    }
    if (SDL_MUSTLOCK(surface.get())) SDL_UnlockSurface(surface.get());
    return t;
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
