// A decoded image held by one SDL renderer, attached to the engine's Texture on first draw.
// With trimming, only the rectangle around the image's non-transparent pixels is drawn; the
// image keeps its full logical size and callers map their quads to trim().
//
// For a software renderer a blittable image keeps its pixels as a surface, which the renderer
// blits straight onto its output; the texture, for the draws a blit cannot do, is then made
// from the surface when first asked for.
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
    static constexpr int turn_steps = 64;  // turned copies of a particle image: every 5.625 degrees

    // The pixel format every decoded image is converted to.
    static constexpr Uint32 pixel_format = SDL_PIXELFORMAT_ARGB8888;

    // Decodes PNG bytes for `renderer` (png_codec.h). `owner` expires when the renderer is
    // destroyed (SDL then frees the texture itself). Never null: a file that does not decode
    // gives a texture with failed() true and the reason in error().
    static std::unique_ptr<SdlTexture> decode(SDL_Renderer* renderer, std::weak_ptr<const void> owner,
                                              const Bytes& bytes, bool trim, bool blittable = false);
    ~SdlTexture() override;

    // Unique to this decode, so that copies made from it are never taken for another image's.
    std::uint64_t id() const { return id_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // What libpng noted while decoding, or empty.
    const std::string& warnings() const { return warnings_; }
    // False when the image is fully transparent or failed: there is nothing to draw.
    bool visible() const { return !failed() && trim_.w > 0; }
    // The kept rectangle as a texture; null when not visible or when it cannot be made.
    SDL_Texture* texture() const;
    // The kept rectangle for blitting onto a software renderer's output; null unless decoded
    // blittable. Copied without blending when opaque(); otherwise run-length encoded on its
    // first blit, which then skips the transparent runs and copies the opaque ones without
    // blending. An opaque image may still be in the format it was decoded in (24-bit, say).
    SDL_Surface* surface() const { return surface_.get(); }
    // surface() for a blit now. One still in its decoded format is converted to the pixel format
    // on its second blit: a blit that converts as it goes costs less than converting, so the
    // first frame that shows the image comes sooner, and the later ones copy it plainly.
    SDL_Surface* surface_to_blit() const;
    // Decoded image size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // The kept rectangle in image pixels, origin top left.
    const SDL_Rect& trim() const { return trim_; }
    // True when every kept pixel is fully opaque: drawn at full opacity it needs no blending.
    bool opaque() const { return opaque_; }
    bool trimmed() const { return trim_.x != 0 || trim_.y != 0 || trim_.w != width_ || trim_.h != height_; }
    // The cache slot of the copy turned by `step` turn steps (the renderer fills it).
    TexturePtr& turned(int step) const;
    bool belongs_to(const std::shared_ptr<const void>& owner) const { return !owner_.owner_before(owner) && !owner.owner_before(owner_); }

private:
    SdlTexture() = default;
    // Makes surface_ from the decoded image (its pixels, or a copy of the kept rectangle);
    // `solid`: it has no alpha at all.
    void keep_for_blits(SurfacePtr decoded, bool solid);
    // `rect` of `pixels` (32-bit with alpha, or an opaque image as decoded) as the texture.
    void make_texture(const SDL_Surface& pixels, const SDL_Rect& rect) const;

    std::uint64_t id_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    std::weak_ptr<const void> owner_;
    mutable TexturePtr texture_;
    mutable SurfacePtr surface_;
    mutable int blits_ = 0;
    int width_ = 0, height_ = 0;
    SDL_Rect trim_{0, 0, 0, 0};
    bool opaque_ = false;
    mutable std::vector<TexturePtr> turned_;
    mutable std::string error_;
    std::string warnings_;
};

// The rectangle around the pixels whose alpha is not zero, in a 32-bit surface with alpha;
// empty (w == 0) when every pixel is transparent.
SDL_Rect opaque_bounds(const SDL_Surface& surface);
// Whether every pixel of `rect` in a 32-bit surface with alpha is fully opaque.
bool all_opaque(const SDL_Surface& surface, const SDL_Rect& rect);
// Readies a surface for blits: without blending when `opaque`, otherwise blended and
// run-length encoded.
void make_blittable(SDL_Surface& surface, bool opaque);

}  // namespace tiara::sdl
