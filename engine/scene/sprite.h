// An image node. Its content size is its texture's pixel size; the anchor defaults to the centre.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace tiara {

class Texture;

class Sprite : public Node {
public:
    // Loads the image through the texture cache. A missing image gives a placeholder texture
    // (reported once on standard error); the sprite is still created.
    static std::unique_ptr<Sprite> create(const std::string& image);

    // Swaps the image through the texture cache; the content size follows the new image.
    void set_texture(const std::string& image);
    const Texture& texture() const { return *texture_; }
    const std::string& texture_name() const;

    std::string kind() const override { return "Sprite"; }
    std::string image_name() const override { return texture_name(); }
    void draw(RenderTarget& target, const Affine& world) const override;

protected:
    explicit Sprite(const std::string& image);

private:
    const Texture* texture_ = nullptr;
};

}  // namespace tiara
