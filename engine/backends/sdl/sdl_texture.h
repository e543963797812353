// A decoded image held by one SDL renderer, attached to the engine's Texture on first draw.
// With trimming, only the rectangle around the image's non-transparent pixels is kept; the
// image keeps its full logical size and callers map their quads to trim().
//
// For a GPU renderer the kept rectangle becomes a static texture at once. For drawing in
// software it is kept as a SoftImage, which the compositor draws straight onto the output; a
// texture is then made from it only if a draw asks for one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/render/soft/compositor.h"
#include "engine/render/soft/soft_image.h"
#include "engine/core/result.h"
#include "engine/textures/asset_source.h"
#include "engine/textures/texture.h"

namespace tiara::sdl {

class SdlTexture : public Texture::RendererData {
public:
    // The pixel format every decoded image is converted to.
    static constexpr Uint32 pixel_format = SDL_PIXELFORMAT_ARGB8888;

    // Decodes PNG bytes for `renderer` (png_codec.h). `owner` expires when the renderer is
    // destroyed (SDL then frees the texture itself). Never null when it succeeds; the Error says
    // why the image cannot be drawn ("cannot decode: IDAT: CRC error").
    static Result<std::unique_ptr<SdlTexture>> decode(SDL_Renderer* renderer, std::weak_ptr<const void> owner,
                                                      const Bytes& bytes, bool trim, bool soft);
    // What an image that could not be decoded keeps in the cache, so that it is reported once:
    // failed(), nothing to draw.
    static std::unique_ptr<SdlTexture> failed_image(std::weak_ptr<const void> owner);
    ~SdlTexture() override;

    // Unique to this decode, so that what is drawn from it is never taken for another image's.
    std::uint64_t id() const { return id_; }
    // True for a failed_image(), and once the texture of a soft image could not be made.
    bool failed() const { return failed_; }
    // What libpng noted while decoding, or empty.
    const std::string& warnings() const { return warnings_; }
    // False when the image is fully transparent or failed: there is nothing to draw.
    bool visible() const { return !failed() && trim_.w > 0; }
    // The kept rectangle as a texture; null when not visible or when it cannot be made.
    SDL_Texture* texture() const;
    // The kept rectangle for the software compositor; null unless decoded soft and visible.
    const SoftImage* soft() const { return soft_ && !soft_->empty() ? &*soft_ : nullptr; }
    // Decoded image size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // The kept rectangle in image pixels, origin top left.
    const SDL_Rect& trim() const { return trim_; }
    // True when every kept pixel is fully opaque: drawn at full opacity it needs no blending.
    bool opaque() const { return opaque_; }
    // The colour of every kept pixel (colour and alpha), when they are all alike: a veil.
    const std::optional<Tint>& single_colour() const { return single_colour_; }
    bool trimmed() const { return trim_.x != 0 || trim_.y != 0 || trim_.w != width_ || trim_.h != height_; }
    bool belongs_to(const std::shared_ptr<const void>& owner) const { return !owner_.owner_before(owner) && !owner.owner_before(owner_); }
    // Taken over by `renderer` (whose `owner` is given) once the renderer it was decoded for is
    // gone, unless its pixels went with that renderer (a GPU texture): an image decoded for
    // software keeps them, and any texture made from them went with the old renderer. Returns
    // whether it now belongs to `owner`.
    bool adopt(SDL_Renderer* renderer, const std::shared_ptr<const void>& owner);
    std::size_t bytes() const override;

private:
    SdlTexture(SDL_Renderer* renderer, std::weak_ptr<const void> owner);
    // `rect` of `pixels` (32-bit with alpha, or an opaque image as decoded) as the texture.
    Result<void> make_texture(const SDL_Surface& pixels, const SDL_Rect& rect) const;
    // Pixels in pixel_format, rows `pitch` bytes apart, as the texture.
    Result<void> upload(const void* pixels, int pitch, int width, int height) const;

    std::uint64_t id_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    std::weak_ptr<const void> owner_;
    mutable TexturePtr texture_;
    std::optional<SoftImage> soft_;
    int width_ = 0, height_ = 0;
    SDL_Rect trim_{0, 0, 0, 0};
    bool opaque_ = false;
    std::optional<Tint> single_colour_;
    mutable bool failed_ = false;
    std::string warnings_;
};

// The rectangle around the pixels whose alpha is not zero, in a 32-bit surface with alpha;
// empty (w == 0) when every pixel is transparent.
SDL_Rect opaque_bounds(const SDL_Surface& surface);
// Whether every pixel of `rect` in a 32-bit surface with alpha is fully opaque.
bool all_opaque(const SDL_Surface& surface, const SDL_Rect& rect);
// The colour of every pixel of `rect` in a surface of 3 or 4 bytes a pixel, when they are all
// alike; nothing otherwise.
std::optional<Tint> single_colour(const SDL_Surface& surface, const SDL_Rect& rect);

}  // namespace tiara::sdl
