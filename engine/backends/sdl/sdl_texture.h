// A decoded image held by one SDL renderer as a static texture, attached to the engine's Texture
// on first draw through SDL. With trimming, only the rectangle around the image's
// non-transparent pixels is kept; the image keeps its full logical size and callers map their
// quads to trim().
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/core/result.h"
#include "engine/render/soft/compositor.h"
#include "engine/textures/asset_source.h"
#include "engine/textures/texture.h"

namespace tiara::sdl {

class SdlTexture : public Texture::RendererData {
public:
    // The pixel format every decoded image is converted to.
    static constexpr Uint32 pixel_format = SDL_PIXELFORMAT_ARGB8888;

    // Decodes PNG bytes for `renderer` (engine/textures/png_codec.h). `owner` expires when the
    // renderer is destroyed (SDL then frees the texture itself). Never null when it succeeds; the
    // Error says why the image cannot be drawn ("cannot decode: IDAT: CRC error").
    static Result<std::unique_ptr<SdlTexture>> decode(SDL_Renderer* renderer, std::weak_ptr<const void> owner,
                                                      const Bytes& bytes, bool trim);
    // What an image that could not be decoded keeps in the cache, so that it is reported once:
    // failed(), nothing to draw.
    static std::unique_ptr<SdlTexture> failed_image(std::weak_ptr<const void> owner);
    ~SdlTexture() override;

    bool failed() const override { return failed_; }
    // What libpng noted while decoding, or empty.
    const std::string& warnings() const { return warnings_; }
    // False when the image is fully transparent or failed: there is nothing to draw.
    bool visible() const { return !failed() && trim_.w > 0; }
    // The kept rectangle as a texture; null when not visible.
    SDL_Texture* texture() const { return texture_.get(); }
    // Decoded image size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // The kept rectangle in image pixels, origin top left.
    const SDL_Rect& trim() const { return trim_; }
    // True when every kept pixel is fully opaque: drawn at full opacity it needs no blending.
    bool opaque() const { return opaque_; }
    // The colour of every kept pixel (alpha included) when they are all alike: a veil.
    const std::optional<soft::Tint>& single_colour() const { return single_colour_; }
    bool trimmed() const { return trim_.x != 0 || trim_.y != 0 || trim_.w != width_ || trim_.h != height_; }
    bool belongs_to(const std::shared_ptr<const void>& owner) const { return !owner_.owner_before(owner) && !owner.owner_before(owner_); }
    std::size_t bytes() const override;

private:
    explicit SdlTexture(std::weak_ptr<const void> owner);
    // `rect` of `pixels` (32-bit with alpha, or an opaque image as decoded) as the texture.
    Result<void> make_texture(SDL_Renderer* renderer, const SDL_Surface& pixels, const SDL_Rect& rect);
    // Pixels in pixel_format, rows `pitch` bytes apart, as the texture.
    Result<void> upload(SDL_Renderer* renderer, const void* pixels, int pitch, int width, int height);

    std::weak_ptr<const void> owner_;
    TexturePtr texture_;
    int width_ = 0, height_ = 0;
    SDL_Rect trim_{0, 0, 0, 0};
    bool opaque_ = false;
    std::optional<soft::Tint> single_colour_;
    bool failed_ = false;
    std::string warnings_;
};

}  // namespace tiara::sdl
