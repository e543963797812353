// An image known by name. Its size comes from the file header; its pixels are decoded by the
// renderer when first drawn, so building a screen decodes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace tiara {

class Texture {
public:
    Texture(std::string name, int width, int height, bool placeholder)
        : name_(std::move(name)), width_(width), height_(height), placeholder_(placeholder) {}

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // True when the file was missing or unreadable: drawn as a loud checker instead.
    bool placeholder() const { return placeholder_; }

    // Renderer-owned data (decoded pixels, GPU texture), created on first draw and attached
    // through the TextureCache, which counts it and may release it again.
    struct RendererData {
        virtual ~RendererData() = default;
        // The memory it holds for its pixels.
        virtual std::size_t bytes() const = 0;
        // True when it stands for an image that could not be decoded (and was reported so).
        virtual bool failed() const = 0;
    };
    RendererData* renderer_data() const { return renderer_data_.get(); }

private:
    friend class TextureCache;

    std::string name_;
    int width_;
    int height_;
    bool placeholder_;
    mutable std::unique_ptr<RendererData> renderer_data_;
    mutable std::size_t held_bytes_ = 0;     // renderer_data_'s bytes() when attached
    mutable std::uint64_t drawn_frame_ = 0;  // the cache's frame in which it was last drawn
};

}  // namespace tiara
