// The window as the engine sees it: its size in pixels (the frame) and how the design area maps
// onto it. Under show-all the design is scaled uniformly by the smaller window/design ratio and
// centred with borders; the window size the game reads is then the design size.
#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace tiara {

enum class ResolutionPolicy : int { exact_fit = 0, no_border = 1, show_all = 2 };

// Drawing-context attributes a game asks for before the view is made.
struct ContextAttributes {
    int red_bits = 8, green_bits = 8, blue_bits = 8, alpha_bits = 8, depth_bits = 24, stencil_bits = 8;
};

class View {
public:
    static constexpr Size default_frame{768, 1024};

    static std::unique_ptr<View> create(std::string title, Size frame = default_frame);

    const std::string& title() const { return title_; }
    void set_frame_size(Size pixels);
    Size frame_size() const { return frame_; }

    void set_design_resolution(Size design, ResolutionPolicy policy);
    Size design_size() const { return design_; }
    ResolutionPolicy policy() const { return policy_; }
    // What the game reads as the window size: the design size once one is set, else the frame.
    Size visible_size() const;

    // Pixels per design unit on each axis, and the design area's place in the frame.
    float scale_x() const { return scale_x_; }
    float scale_y() const { return scale_y_; }
    // The design area in frame pixels (origin top left), borders excluded.
    Rect viewport() const;
    // Where show-all puts a design of `design` units in a frame of `frame` pixels: scaled
    // uniformly by the smaller frame/design ratio and centred.
    static Rect show_all_viewport(Size design, Size frame);

    // View pixels (origin top left) to design units (origin bottom left), and back.
    Vec2 to_design(Vec2 view_point) const;
    Vec2 to_view(Vec2 design_point) const;

    static void set_context_attributes(const ContextAttributes& attributes);
    static ContextAttributes context_attributes();

private:
    View(std::string title, Size frame);
    void update_scale();

    std::string title_;
    Size frame_;
    Size design_;
    ResolutionPolicy policy_ = ResolutionPolicy::show_all;
    bool has_design_ = false;
    float scale_x_ = 1, scale_y_ = 1;
};

}  // namespace tiara
