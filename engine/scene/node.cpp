/*
 * Keeps the scene tree: ownership, draw order, transforms and running state. Adding a child or
 * changing its z-order marks the parent's cached order dirty, and children_in_order rebuilds it on
 * the next request. A child joining a running parent starts with its whole subtree through
 * set_running. Transforms are computed afresh on each call. Actions and timers go to the current
 * stage under the node's address, which the destructor uses to withdraw them.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/stage.h"
#include "engine/scheduler/action_manager.h"
#include "engine/scheduler/scheduler.h"

namespace tiara {
namespace {

// One counter serves all nodes, and children of equal z are ordered by it.
std::uint64_t next_arrival = 0;

}  // namespace

Node::Node() : arrival_(++next_arrival) {}

Node::~Node() {
    // Children go first so that their facilities are released while the parent is still whole.
    children_.clear();
    // A node may be released when no stage exists, so this tests current(); instance() would
    // dereference null.
    if (Stage* stage = Stage::current()) {
        stage->scheduler().unschedule_all(this);
        stage->actions().remove_all(this);
        stage->events().remove_listeners(this);
    }
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_order_ = z;
    child->arrival_ = ++next_arrival;
    Node* raw = child.get();
    children_.push_back(std::move(child));
    order_dirty_ = true;
    // This comes last because on_enter may look at the parent, the z-order or the siblings, which
    // must already be in place.
    if (running_) raw->set_running(true);
}

const std::vector<Node*>& Node::children_in_order() const {
    if (order_dirty_ || ordered_.size() != children_.size()) {
        ordered_.clear();
        for (const auto& c : children_) ordered_.push_back(c.get());
        std::stable_sort(ordered_.begin(), ordered_.end(), [](const Node* a, const Node* b) {
            if (a->z_order_ != b->z_order_) return a->z_order_ < b->z_order_;
            return a->arrival_ < b->arrival_;
        });
        order_dirty_ = false;
    }
    return ordered_;
}

void Node::set_z_order(int z) {
    if (z == z_order_) return;
    z_order_ = z;
    // With A, B, C at z 0, moving A to 1 and back to 0 gives B, C, A. Setting the same z returns
    // above and keeps the place.
    arrival_ = ++next_arrival;
    if (parent_) parent_->order_dirty_ = true;
}

Affine Node::node_to_parent() const {
    const float rad = rotation_ * 3.14159265358979323846f / 180.0f;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    const float ax = anchor_.x * content_size_.width;
    const float ay = anchor_.y * content_size_.height;
    // position * rotate(clockwise) * scale * translate(-anchor)
    Affine t;
    t.a = cs * scale_x_;
    t.b = -sn * scale_x_;
    t.c = sn * scale_y_;
    t.d = cs * scale_y_;
    // The translation puts the anchor on the position: size 100 by 40, centre anchor, scale 2, no
    // rotation and position (200, 100) give (100, 60).
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    return t;
}

Affine Node::node_to_world() const {
    Affine t = node_to_parent();
    // Each parent multiplies from the left, so the node's own transform applies first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->node_to_parent() * t;
    return t;
}

Rect Node::bounding_box() const {
    return transform_box(node_to_parent(), {0, 0, content_size_.width, content_size_.height});
}

bool Node::shown_on_screen() const {
    for (const Node* n = this; n; n = n->parent())
        if (!n->visible()) return false;
    return true;
}

Rect Node::world_box() const {
    return transform_box(node_to_world(), {0, 0, content_size_.width, content_size_.height});
}

Action* Node::run_action(std::unique_ptr<Action> action) {
    return Stage::instance().actions().add(std::move(action), *this);
}

void Node::stop_all_actions() { Stage::instance().actions().remove_all(this); }

std::size_t Node::running_action_count() const { return Stage::instance().actions().count(this); }

void Node::schedule(const TimerKey& key, std::function<void(float)> callback, float interval) {
    Stage::instance().scheduler().schedule(this, key, std::move(callback), interval, false);
}

void Node::schedule_once(const TimerKey& key, std::function<void(float)> callback, float delay) {
    Stage::instance().scheduler().schedule(this, key, std::move(callback), delay, true);
}

void Node::unschedule(const TimerKey& key) { Stage::instance().scheduler().unschedule(this, key); }

bool Node::is_scheduled(const TimerKey& key) const {
    return Stage::instance().scheduler().is_scheduled(this, key);
}

void Node::unschedule_all() { Stage::instance().scheduler().unschedule_all(this); }

void Node::draw(RenderTarget&, const Affine&) const {}

void Node::on_enter() {}
void Node::on_exit() {}

void Node::set_running(bool running) {
    if (running == running_) return;
    // Set before on_enter, so a child added there is started by adopt, and the loop below then
    // finds it running and returns at once. Parents enter before their children and exit after
    // them.
    running_ = running;
    if (running) on_enter();
    // By index: an on_enter may add children here or to a parent, which can move the vector.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->set_running(running);
    if (!running) on_exit();
}

}  // namespace tiara
