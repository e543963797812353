#include "engine/textures/texture_cache.h"

#include "engine/core/log.h"
#include "engine/textures/image_limit.h"
#include "engine/textures/png_header.h"

namespace tiara {

const Texture* TextureCache::get(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second.get();

    std::unique_ptr<Texture> texture;
    const std::optional<Bytes> head = assets_->read(name, png_header_bytes);
    if (!head) {
        log_problem("image", name, "file not found; drawing a placeholder");
    } else if (const std::optional<PixelSize> size = read_png_size(*head)) {
        const std::string fault = image_size_fault(*size);
        if (fault.empty()) texture = std::make_unique<Texture>(name, size->width, size->height, false);
        else log_problem("image", name, fault + "; drawing a placeholder");
    } else {
        log_problem("image", name, "not a readable PNG; drawing a placeholder");
    }
    if (!texture) texture = std::make_unique<Texture>(name, placeholder_size, placeholder_size, true);
    return textures_.emplace(name, std::move(texture)).first->second.get();
}

std::optional<Bytes> TextureCache::read_file(const std::string& name) const { return assets_->read(name); }

}  // namespace tiara
