// An image known by name. Its size comes from the file header; its pixels are decoded by the
// renderer when first drawn, so building a screen decodes nothing.
#pragma once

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

    // Renderer-owned data (decoded pixels, GPU texture), created on first draw.
    struct RendererData {
        virtual ~RendererData() = default;
    };
    RendererData* renderer_data() const { return renderer_data_.get(); }
    void set_renderer_data(std::unique_ptr<RendererData> data) const { renderer_data_ = std::move(data); }

private:
    std::string name_;
    int width_;
    int height_;
    bool placeholder_;
    mutable std::unique_ptr<RendererData> renderer_data_;
};

}  // namespace tiara
