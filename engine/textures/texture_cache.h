// Every image is loaded once by name through this cache. A missing or unreadable file, or one
// larger than the image limit (image_limit.h), is reported once, by name, on standard error and
// replaced by a placeholder of placeholder_size; it never stops the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/textures/asset_source.h"
#include "engine/textures/texture.h"

namespace tiara {

class TextureCache {
public:
    static constexpr int placeholder_size = 64;

    explicit TextureCache(const AssetSource& assets) : assets_(&assets) {}

    // Never null. Reads only the file header.
    const Texture* get(const std::string& name);
    bool contains(const std::string& name) const { return textures_.count(name) != 0; }
    std::size_t size() const { return textures_.size(); }

    // The whole file, for a renderer decoding pixels; the Error says why it cannot be read or is
    // larger than largest_image_file_bytes (image_limit.h).
    Result<Bytes> read_file(const std::string& name) const;
    const AssetSource& assets() const { return *assets_; }

    // --- Decoded pixels -------------------------------------------------------------------
    // Renderers attach what they decode here. It is counted and held within a budget in bytes:
    // attaching beyond it first releases the images drawn longest ago, never one drawn in the
    // current frame, so a budget too small for one screen still shows it (its images are decoded
    // again when next drawn). The Director releases everything when the scene is replaced.
    static constexpr std::size_t default_budget = std::size_t{64} << 20;

    void set_budget(std::size_t bytes) { budget_ = bytes; }
    // Starts a frame's drawing.
    void begin_frame() { ++frame_; }
    // `texture` is drawn in the current frame.
    void drawn(const Texture& texture) const { texture.drawn_frame_ = frame_; }
    // Attaches `data` to `texture` (drawn now), replacing what it held.
    void attach(const Texture& texture, std::unique_ptr<Texture::RendererData> data);
    // Releases every texture's decoded data.
    void release_decoded();
    // Bytes attached now, and the most ever attached at once.
    std::size_t decoded_bytes() const { return held_; }
    std::size_t peak_decoded_bytes() const { return peak_; }

private:
    void release(const Texture& texture);

    const AssetSource* assets_;
    std::map<std::string, std::unique_ptr<Texture>> textures_;
    std::size_t budget_ = default_budget;
    std::size_t held_ = 0;
    std::size_t peak_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace tiara
