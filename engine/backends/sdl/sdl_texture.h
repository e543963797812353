// A decoded image held by one SDL renderer, attached to the engine's Texture on first draw.
// With trimming, only the rectangle around the image's non-transparent pixels is kept; the
// image keeps its full logical size and callers map their quads to trim().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/textures/asset_source.h"
#include "engine/textures/texture.h"

namespace tiara::sdl {

class SdlTexture : public Texture::RendererData {
public:
    // A piece of the kept rectangle (in texture pixels, origin top left) with no fully
    // transparent stretch worth skipping inside it; an opaque one needs no blending.
    struct Span {
        SDL_Rect rect;
        bool opaque;
    };
    static constexpr int span_rows = 24;      // height of the bands the image is cut into
    static constexpr int span_min_run = 32;   // shorter empty or opaque runs are blended instead
    static constexpr int turn_steps = 64;     // turned copies of a particle image: every 5.625 degrees

    // The pixel format every decoded image is converted to.
    static constexpr Uint32 pixel_format = SDL_PIXELFORMAT_ARGB8888;

    // Decodes PNG (or any SDL_image format) bytes for `renderer`. `owner` expires when the
    // renderer is destroyed (SDL then frees the texture itself). With `blittable`, the kept
    // pixels are also held as a surface for blits. Never null: a file that does not decode
    // gives a texture with failed() true and the reason in error().
    static std::unique_ptr<SdlTexture> decode(SDL_Renderer* renderer, std::weak_ptr<const void> owner,
                                              const Bytes& bytes, bool trim, bool blittable = false);
    ~SdlTexture() override;

    // Unique to this decode, so that copies made from it are never taken for another image's.
    std::uint64_t id() const { return id_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Null when the image is fully transparent (or failed).
    SDL_Texture* texture() const { return texture_.get(); }
    // The kept rectangle as a surface for blitting onto a software renderer's output, null
    // unless decoded blittable. Run-length encoded on its first blit, which then skips the
    // transparent runs and copies the opaque ones without blending.
    SDL_Surface* surface() const { return surface_.get(); }
    // Decoded image size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // The kept rectangle in image pixels, origin top left.
    const SDL_Rect& trim() const { return trim_; }
    // True when every kept pixel is fully opaque: drawn at full opacity it needs no blending.
    bool opaque() const { return opaque_; }
    // The kept rectangle cut into bands of span_rows rows, each without its empty runs.
    const std::vector<Span>& spans() const { return spans_; }
    bool trimmed() const { return trim_.x != 0 || trim_.y != 0 || trim_.w != width_ || trim_.h != height_; }
    // The cache slot of the copy turned by `step` turn steps (the renderer fills it).
    TexturePtr& turned(int step) const;
    bool belongs_to(const std::shared_ptr<const void>& owner) const { return !owner_.owner_before(owner) && !owner.owner_before(owner_); }

private:
    SdlTexture() = default;

    std::uint64_t id_ = 0;
    std::weak_ptr<const void> owner_;
    TexturePtr texture_;
    SurfacePtr surface_;
    int width_ = 0, height_ = 0;
    SDL_Rect trim_{0, 0, 0, 0};
    bool opaque_ = false;
    std::vector<Span> spans_;
    mutable std::vector<TexturePtr> turned_;
    std::string error_;
};

// `rect` of a 32-bit surface with alpha as a blittable surface: copied without blending when
// `opaque`, otherwise blended and run-length encoded.
SurfacePtr blit_surface(const SDL_Surface& source, const SDL_Rect& rect, bool opaque);
// The rectangle around the pixels whose alpha is not zero, in a 32-bit surface with alpha;
// empty (w == 0) when every pixel is transparent.
SDL_Rect opaque_bounds(const SDL_Surface& surface);
// Whether every pixel of `rect` in a 32-bit surface with alpha is fully opaque.
bool all_opaque(const SDL_Surface& surface, const SDL_Rect& rect);
// The spans of `rect` in a 32-bit surface with alpha, relative to rect's top-left corner.
std::vector<SdlTexture::Span> find_spans(const SDL_Surface& surface, const SDL_Rect& rect);

}  // namespace tiara::sdl
