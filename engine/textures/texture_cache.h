// Every image is loaded once by name through this cache. A missing or unreadable file, or one
// larger than the image limit (image_limit.h), is reported once, by name, on standard error and
// replaced by a placeholder of placeholder_size; it never stops the game.
#pragma once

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

    // The whole file, for a renderer decoding pixels; nothing if it cannot be read.
    std::optional<Bytes> read_file(const std::string& name) const;
    const AssetSource& assets() const { return *assets_; }

private:
    const AssetSource* assets_;
    std::map<std::string, std::unique_ptr<Texture>> textures_;
};

}  // namespace tiara
