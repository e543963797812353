/*
 * Keeps one Texture per name and bounds the memory of the pixels attached to them. A first lookup
 * reads just the header to fix the size; decoded data arrives later through attach, which evicts
 * by the frame stamps that drawn leaves. The held total must equal the sum of the textures'
 * held_bytes_, so data is dropped through release.
 */
#include "engine/textures/texture_cache.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/textures/image_limit.h"
#include "engine/textures/png_header.h"

namespace tiara {

const Texture* TextureCache::get(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second.get();

    std::unique_ptr<Texture> texture;
    const Result<Bytes> head = assets_->read(name, png_header_bytes);
    if (!head) {
        log_problem("image", name, head.error().message() + "; drawing a placeholder");
    } else if (const std::optional<PixelSize> size = read_png_size(*head)) {
        const Result<void> allowed = check_image_size(*size);
        if (allowed) texture = std::make_unique<Texture>(name, size->width, size->height, false);
        else log_problem("image", name, allowed.error().message() + "; drawing a placeholder");
    } else {
        log_problem("image", name, "not a readable PNG; drawing a placeholder");
    }
    if (!texture) texture = std::make_unique<Texture>(name, placeholder_size, placeholder_size, true);
    // Placeholders are stored too, so a bad file is neither read nor reported again by later
    // lookups.
    return textures_.emplace(name, std::move(texture)).first->second.get();
}

Result<Bytes> TextureCache::read_file(const std::string& name) const {
    return assets_->read_whole(name, largest_image_file_bytes);
}


void TextureCache::attach(const Texture& texture, std::unique_ptr<Texture::RendererData> data) {
    // The old data goes first, so that a replacement is not counted twice against the budget.
    release(texture);
    drawn(texture);
    const std::size_t bytes = data ? data->bytes() : 0;
    // With a budget of 64, 60 held and 10 coming, releasing an old 8 leaves 52 + 10, which fits.
    // Each pass empties one texture, so the loop ends.
    while (held_ + bytes > budget_) {
        const Texture* oldest = nullptr;
        for (const auto& [name, t] : textures_)
            if (t->renderer_data_ && t->drawn_frame_ < frame_ && (!oldest || t->drawn_frame_ < oldest->drawn_frame_))
                oldest = t.get();
        if (!oldest) break;  // all drawn in this frame: held over the budget until the next
        release(*oldest);
    }
    texture.renderer_data_ = std::move(data);
    texture.held_bytes_ = bytes;
    held_ += bytes;
    peak_ = std::max(peak_, held_);
}

void TextureCache::release(const Texture& texture) {
    // Zeroing the count makes a repeated release subtract nothing.
    held_ -= texture.held_bytes_;
    texture.held_bytes_ = 0;
    texture.renderer_data_.reset();
}

void TextureCache::release_decoded() {
    for (const auto& [name, texture] : textures_) release(*texture);
}

}  // namespace tiara
