/*
 * Shows a cached texture as a node and turns a content rectangle into the quad the renderer
 * receives. Creation and image swaps both pass through set_texture, which keeps the texture and
 * the content size in step. Drawing hands the whole image to draw_texture, which menu items use as
 * well.
 */
#include "engine/scene/sprite.h"

#include "engine/render/render_target.h"
#include "engine/scene/stage.h"
#include "engine/scene/texture_quad.h"
#include "engine/textures/texture_cache.h"

namespace tiara {

std::unique_ptr<Sprite> Sprite::create(const std::string& image) {
    return std::unique_ptr<Sprite>(new Sprite(image));
}

Sprite::Sprite(const std::string& image) {
    set_anchor({0.5f, 0.5f});
    set_texture(image);
}

void Sprite::set_texture(const std::string& image) {
    texture_ = Stage::instance().textures().get(image);
    set_content_size(texture_->size());
}

const std::string& Sprite::texture_name() const { return texture_->name(); }

void draw_texture(RenderTarget& target, const Texture& texture, const Affine& world, Size content,
                  std::uint8_t opacity, bool flipped_x, Rect source) {
    Quad q;
    q.texture = &texture;
    q.source = source;
    const float x0 = source.x * content.width, x1 = source.max_x() * content.width;
    const float y0 = source.y * content.height, y1 = source.max_y() * content.height;
    // Corners keep the order of the source's bottom left, bottom right, top right and top left, so
    // only x changes. With content width 100 and source columns 0 to 0.25, x runs from 100 to 75
    // instead of 0 to 25.
    if (flipped_x) {
        // Mirror inside the content rectangle: the source's columns land on the other side.
        q.corners[0] = world.apply({content.width - x0, y0});
        q.corners[1] = world.apply({content.width - x1, y0});
        q.corners[2] = world.apply({content.width - x1, y1});
        q.corners[3] = world.apply({content.width - x0, y1});
    } else {
        q.corners[0] = world.apply({x0, y0});
        q.corners[1] = world.apply({x1, y0});
        q.corners[2] = world.apply({x1, y1});
        q.corners[3] = world.apply({x0, y1});
    }
    q.opacity = opacity;
    target.draw_quad(q);
}

void Sprite::draw(RenderTarget& target, const Affine& world) const {
    draw_texture(target, *texture_, world, content_size(), opacity(), flipped_x(), {0, 0, 1, 1});
}

}  // namespace tiara
