/*
 * Maps between window pixels and design units. The frame size and the design resolution are the
 * inputs; setting either one reruns update_scale, and viewport and the two point conversions work
 * from the stored scales. Until a design with positive sides is set, both scales are 1 and the
 * whole frame is the design area. The context attributes belong to no View object: they are one
 * shared set that can be filled before a view exists.
 */
#include "engine/runtime/view.h"

#include <algorithm>

namespace tiara {
namespace {

ContextAttributes& attributes() {
    static ContextAttributes a;
    return a;
}

float show_all_scale(Size design, Size frame) {
    return std::min(frame.width / design.width, frame.height / design.height);
}

Rect centred(Size frame, float width, float height) {
    // A size larger than the frame, as no_border can produce, gives a negative offset, so the
    // excess is split evenly between both sides.
    return {(frame.width - width) / 2, (frame.height - height) / 2, width, height};
}

}  // namespace

std::unique_ptr<View> View::create(std::string title, Size frame) {
    return std::unique_ptr<View>(new View(std::move(title), frame));
}

View::View(std::string title, Size frame) : title_(std::move(title)), frame_(frame), design_(frame) {}

void View::set_frame_size(Size pixels) {
    frame_ = pixels;
    update_scale();
}

void View::set_design_resolution(Size design, ResolutionPolicy policy) {
    design_ = design;
    policy_ = policy;
    has_design_ = design.width > 0 && design.height > 0;
    update_scale();
}

void View::update_scale() {
    if (!has_design_) {
        scale_x_ = scale_y_ = 1;
        return;
    }
    const float rx = frame_.width / design_.width;
    const float ry = frame_.height / design_.height;
    // For a 768 x 1024 design in a 1536 x 1024 frame, rx is 2 and ry is 1: exact_fit stretches by
    // 2 and 1, no_border uses 2 on both axes, show_all uses 1.
    switch (policy_) {
        case ResolutionPolicy::exact_fit: scale_x_ = rx; scale_y_ = ry; break;
        case ResolutionPolicy::no_border: scale_x_ = scale_y_ = std::max(rx, ry); break;
        case ResolutionPolicy::show_all: scale_x_ = scale_y_ = show_all_scale(design_, frame_); break;
    }
}

Size View::visible_size() const { return has_design_ ? design_ : frame_; }

Rect View::viewport() const {
    if (!has_design_) return {0, 0, frame_.width, frame_.height};
    return centred(frame_, design_.width * scale_x_, design_.height * scale_y_);
}

Rect View::show_all_viewport(Size design, Size frame) {
    const float scale = show_all_scale(design, frame);
    return centred(frame, design.width * scale, design.height * scale);
}

Vec2 View::to_design(Vec2 view_point) const {
    const Rect vp = viewport();
    // With a design set, a frame without area makes a scale zero, which the divisions below could
    // not take; the result is then the zero point.
    if (vp.width <= 0 || vp.height <= 0) return {};
    const float x = (view_point.x - vp.x) / scale_x_;
    const float y_down = (view_point.y - vp.y) / scale_y_;
    // Flips y: at a visible height of 1024, a point 24 units below the top edge gets y = 1000.
    return {x, visible_size().height - y_down};
}

Vec2 View::to_view(Vec2 design_point) const {
    const Rect vp = viewport();
    return {vp.x + design_point.x * scale_x_, vp.y + (visible_size().height - design_point.y) * scale_y_};
}

void View::set_context_attributes(const ContextAttributes& a) { attributes() = a; }
ContextAttributes View::context_attributes() { return attributes(); }

}  // namespace tiara
