#include "engine/runtime/director.h"

#include <functional>

#include "engine/render/render_target.h"
#include "engine/scene/scene.h"

namespace tiara {
namespace {

std::unique_ptr<Director>& current_director() {
    static std::unique_ptr<Director> director;
    return director;
}

// Draws `node` and its subtree in draw order; a hidden node hides its subtree.
void draw_node(const Node& node, const Affine& parent_world, RenderTarget& target) {
    if (!node.visible()) return;
    const Affine world = parent_world * node.node_to_parent();
    in_draw_order(
        node, [&](const Node& child) { draw_node(child, world, target); }, [&] { node.draw(target, world); });
}

}  // namespace

Director& Director::instance() { return *current_director(); }
Director* Director::current() { return current_director().get(); }

Director& Director::make_current(const AssetSource& assets) {
    destroy_current();
    current_director().reset(new Director(assets));
    set_current(current_director().get());
    return *current_director();
}

void Director::destroy_current() {
    std::unique_ptr<Director>& d = current_director();
    if (!d) return;
    // Release the scenes while the engine is still reachable: nodes unregister themselves.
    d->pending_.reset();
    if (d->running_) d->running_->set_running(false);
    d->running_.reset();
    set_current(nullptr);
    d.reset();
}

Director::Director(const AssetSource& assets)
    : assets_(&assets), textures_(assets), audio_(std::make_unique<SilentAudio>()), particle_definitions_(assets) {}

Director::~Director() = default;

void Director::set_view(std::unique_ptr<View> view) { view_ = std::move(view); }

Size Director::window_size() const { return view_ ? view_->visible_size() : View::default_frame; }

Vec2 Director::view_to_scene(Vec2 view_point) const {
    if (view_) return view_->to_design(view_point);
    return {view_point.x, View::default_frame.height - view_point.y};
}

bool Director::on_design_area(Vec2 view_point) const { return !view_ || view_->viewport().contains(view_point); }

Vec2 Director::scene_to_view(Vec2 scene_point) const {
    if (view_) return view_->to_view(scene_point);
    return {scene_point.x, View::default_frame.height - scene_point.y};
}

void Director::run_with_scene(std::unique_ptr<Scene> scene) { replace_scene(std::move(scene)); }

void Director::replace_scene(std::unique_ptr<Scene> scene) { pending_ = std::move(scene); }

void Director::swap_in_pending() {
    std::unique_ptr<Scene> old = std::move(running_);
    running_ = std::move(pending_);
    if (old) {
        old->set_running(false);
        old.reset();  // releases every node, timer, action and listener of the old scene
        // What the old screen decoded goes too; the new screen decodes what it draws.
        textures_.release_decoded();
    }
    if (running_) running_->set_running(true);
}

void Director::step_frame() {
    if (!animating_) return;
    if (pending_) swap_in_pending();
    // The clock moves first, so that what happens during this frame carries its end time.
    time_ += interval_;
    ++frames_;
    // Actions before timers: a slide and a timer of the same length started together end in the
    // same frame, and the timer's callback then sees (and may override) the slide's end state.
    // A timer that an action's callback schedules counts from the next frame, as an action
    // started there does.
    scheduler_.begin_frame();
    actions_.update(interval_);
    scheduler_.update(interval_);
}

void Director::draw(RenderTarget& target) const {
    if (running_) draw_node(*running_, Affine{}, target);
}

void Director::set_audio(std::unique_ptr<AudioEngine> audio) {
    audio_ = audio ? std::move(audio) : std::make_unique<SilentAudio>();
}

}  // namespace tiara
