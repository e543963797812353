// A bar-type progress node over a sprite: it draws only the revealed part of the sprite.
// Along each axis the revealed extent is 1 - rate * (1 - percentage / 100), placed so that the
// midpoint stays fixed: midpoint (0, 0) with rate (0, 1) grows from the bottom edge upward.
#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace tiara {

class Sprite;

class ProgressBar : public Node {
public:
    static std::unique_ptr<ProgressBar> create(std::unique_ptr<Sprite> sprite);

    // Clamped to 0..1 on each axis.
    void set_midpoint(Vec2 midpoint);
    Vec2 midpoint() const { return midpoint_; }
    void set_bar_change_rate(Vec2 rate) { rate_ = rate; }
    Vec2 bar_change_rate() const { return rate_; }
    // Clamped to 0..100.
    void set_percentage(float percentage);
    float percentage() const { return percentage_; }

    // The revealed part of the sprite, in fractions of its content (origin bottom left).
    Rect revealed_fraction() const;
    const Sprite& sprite() const { return *sprite_; }

    std::string kind() const override { return "ProgressBar"; }
    std::string image_name() const override;
    void draw(RenderTarget& target, const Affine& world) const override;

private:
    explicit ProgressBar(std::unique_ptr<Sprite> sprite);
    std::unique_ptr<Sprite> sprite_;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

}  // namespace tiara
