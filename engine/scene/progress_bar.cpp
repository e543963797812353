/*
 * Draws a sprite's texture cropped to a percentage. The sprite is owned but is not a child node:
 * it supplies the texture, mirroring and initial size, while position, scale and opacity come from
 * the bar itself.
 */
#include "engine/scene/progress_bar.h"

#include <algorithm>

#include "engine/scene/sprite.h"
#include "engine/scene/texture_quad.h"

namespace tiara {

std::unique_ptr<ProgressBar> ProgressBar::create(std::unique_ptr<Sprite> sprite) {
    if (!sprite) return nullptr;
    return std::unique_ptr<ProgressBar>(new ProgressBar(std::move(sprite)));
}

ProgressBar::ProgressBar(std::unique_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {
    set_anchor({0.5f, 0.5f});
    set_content_size(sprite_->content_size());
}

void ProgressBar::set_midpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressBar::set_percentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

Rect ProgressBar::revealed_fraction() const {
    const float p = percentage_ / 100.0f;
    // A rate of 0 keeps the axis fully shown. At 25% with rate (0,1) and midpoint (0,0) the result
    // is (0,0,1,0.25); with rate (1,1) and midpoint (0.5,0.5) it is (0.375,0.375,0.25,0.25).
    const float ex = 1 - rate_.x * (1 - p);
    const float ey = 1 - rate_.y * (1 - p);
    return {midpoint_.x * (1 - ex), midpoint_.y * (1 - ey), ex, ey};
}

std::string ProgressBar::image_name() const { return sprite_->texture_name(); }

void ProgressBar::draw(RenderTarget& target, const Affine& world) const {
    const Rect part = revealed_fraction();
    if (part.width <= 0 || part.height <= 0) return;
    draw_texture(target, sprite_->texture(), world, content_size(), opacity(), sprite_->flipped_x(), part);
}

}  // namespace tiara
