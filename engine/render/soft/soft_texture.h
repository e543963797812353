// A decoded image as the software renderer draws it, attached to the engine's Texture on first
// draw: a SoftImage of the pixels kept. With trimming, only the rectangle around the image's
// non-transparent pixels is kept; the image keeps its full size and callers map their quads to
// trim().
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/result.h"
#include "engine/render/soft/pixel_rect.h"
#include "engine/render/soft/soft_image.h"
#include "engine/textures/asset_source.h"
#include "engine/textures/texture.h"

namespace tiara::soft {

class SoftTexture : public Texture::RendererData {
public:
    // Decodes PNG bytes (engine/textures/png_codec.h). Never null when it succeeds; the Error says
    // why the image cannot be drawn ("cannot decode: IDAT: CRC error").
    static Result<std::unique_ptr<SoftTexture>> decode(const Bytes& bytes, bool trim);
    // What an image that could not be decoded keeps in the cache, so that it is reported once:
    // failed(), nothing to draw.
    static std::unique_ptr<SoftTexture> failed_image();

    // Unique to this decode, so that what is drawn from it is never taken for another image's.
    std::uint64_t id() const { return id_; }
    bool failed() const override { return failed_; }
    // What libpng noted while decoding, or empty.
    const std::string& warnings() const { return warnings_; }
    // The kept pixels; null when the image is fully transparent or failed: nothing to draw.
    const SoftImage* image() const { return image_.empty() ? nullptr : &image_; }
    // Decoded image size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // The kept rectangle in image pixels, origin top left.
    const PixelRect& trim() const { return trim_; }
    bool trimmed() const { return trim_ != PixelRect{0, 0, width_, height_}; }
    std::size_t bytes() const override { return image_.bytes(); }

private:
    SoftTexture();

    std::uint64_t id_ = 0;
    SoftImage image_;
    int width_ = 0, height_ = 0;
    PixelRect trim_;
    bool failed_ = false;
    std::string warnings_;
};

}  // namespace tiara::soft
