// The scene-graph node: transform, draw order, visibility, and the entry point for actions,
// timers and touch listeners bound to it.
//
// Ownership: a parent owns its children (add_child takes a unique_ptr and hands back a plain
// pointer that stays valid for the child's life). A node's timers, actions and listeners live in
// the Director's facilities, keyed by the node, and end with it. They advance only while the node
// is part of the running scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/geometry.h"

namespace tiara {

class Action;
class RenderTarget;

// Identity of a timer on a node: built from the callback so that re-scheduling the same callback
// finds the same timer.
using TimerKey = std::string;

template <class T>
TimerKey timer_key(void (T::*method)(float)) {
    TimerKey key(typeid(T).name());
    key.push_back('#');
    key.append(reinterpret_cast<const char*>(&method), sizeof(method));
    return key;
}

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- Tree ---------------------------------------------------------------------------
    // Adds a child at local z-order z; children of equal z keep the order they were added in.
    template <class T>
    T* add_child(std::unique_ptr<T> child, int z = 0) {
        T* raw = child.get();
        adopt(std::unique_ptr<Node>(std::move(child)), z);
        return raw;
    }
    Node* parent() const { return parent_; }
    // Children in draw order (z, then insertion order).
    const std::vector<Node*>& children_in_order() const;
    std::size_t child_count() const { return children_.size(); }

    // --- Transform ----------------------------------------------------------------------
    void set_position(Vec2 p) { position_ = p; }
    void set_position(float x, float y) { position_ = {x, y}; }
    Vec2 position() const { return position_; }
    // Anchor in fractions of the content size; the position is where the anchor sits.
    void set_anchor(Vec2 a) { anchor_ = a; }
    Vec2 anchor() const { return anchor_; }
    void set_content_size(Size s) { content_size_ = s; }
    Size content_size() const { return content_size_; }
    void set_scale(float s) { scale_x_ = scale_y_ = s; }
    void set_scale(float sx, float sy) { scale_x_ = sx; scale_y_ = sy; }
    void set_scale_x(float s) { scale_x_ = s; }
    void set_scale_y(float s) { scale_y_ = s; }
    float scale_x() const { return scale_x_; }
    float scale_y() const { return scale_y_; }
    // Degrees, clockwise.
    void set_rotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }

    // Maps content coordinates to the parent's coordinates.
    Affine node_to_parent() const;
    // Maps content coordinates to scene (design) coordinates.
    Affine node_to_world() const;
    // The axis-aligned box of the content rectangle after anchor, scale and rotation, in the
    // parent's coordinates. Mirroring and visibility never change it.
    Rect bounding_box() const;
    // The same box in scene (design) coordinates.
    Rect world_box() const;

    // --- Appearance ---------------------------------------------------------------------
    // 0-255. A node's opacity applies to itself only, not to its children.
    void set_opacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t opacity() const { return opacity_; }
    // A hidden node and its children are not drawn; it keeps its box and its listeners.
    void set_visible(bool v) { visible_ = v; }
    bool visible() const { return visible_; }
    // Whether it and every node above it are visible: whether it can be seen at all.
    bool shown_on_screen() const;
    // Horizontal mirroring of the node's own image.
    void set_flipped_x(bool f) { flipped_x_ = f; }
    bool flipped_x() const { return flipped_x_; }
    // Changing the z-order also makes the node the last added among its new equals.
    void set_z_order(int z);
    int z_order() const { return z_order_; }

    // --- Actions ------------------------------------------------------------------------
    // Starts an action now: it captures its start values at once and advances every frame
    // while this node runs. Returns the action (owned by the engine) for inspection.
    Action* run_action(std::unique_ptr<Action> action);
    void stop_all_actions();
    std::size_t running_action_count() const;

    // --- Timers -------------------------------------------------------------------------
    // One timer per key: scheduling an existing key updates its interval and restarts it.
    // Callbacks receive the elapsed time since their last call, in seconds.
    void schedule(const TimerKey& key, std::function<void(float)> callback, float interval);
    void schedule_once(const TimerKey& key, std::function<void(float)> callback, float delay);
    void unschedule(const TimerKey& key);
    bool is_scheduled(const TimerKey& key) const;
    void unschedule_all();

    // Member-function forms, keyed by the method: schedule(&Screen::tick, 0.1f).
    template <class T>
    void schedule(void (T::*method)(float), float interval) {
        schedule(timer_key(method), bind(method), interval);
    }
    template <class T>
    void schedule_once(void (T::*method)(float), float delay) {
        schedule_once(timer_key(method), bind(method), delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        unschedule(timer_key(method));
    }
    template <class T>
    bool is_scheduled(void (T::*method)(float)) const {
        return is_scheduled(timer_key(method));
    }

    // --- Running state ------------------------------------------------------------------
    // True while the node is part of the running scene.
    bool running() const { return running_; }

    // --- Introspection (scene dumps, tests) ---------------------------------------------
    // "Sprite", "Menu", "Layer:<class name>" ...
    virtual std::string kind() const { return "Node"; }
    // The image (or definition file) this node shows, or "-".
    virtual std::string image_name() const { return "-"; }

    // Draws this node's own content (not its children). world maps content to scene space.
    virtual void draw(RenderTarget& target, const Affine& world) const;

protected:
    // Called when the node joins / leaves the running scene (children follow).
    virtual void on_enter();
    virtual void on_exit();

private:
    friend class Director;
    void adopt(std::unique_ptr<Node> child, int z);
    void set_running(bool running);
    template <class T>
    std::function<void(float)> bind(void (T::*method)(float)) {
        T* self = static_cast<T*>(this);
        return [self, method](float dt) { (self->*method)(dt); };
    }

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  // insertion order
    mutable std::vector<Node*> ordered_;           // draw order cache
    mutable bool order_dirty_ = false;
    std::uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size content_size_;
    float scale_x_ = 1;
    float scale_y_ = 1;
    float rotation_ = 0;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool flipped_x_ = false;
    int z_order_ = 0;
    bool running_ = false;
};

// One level of the draw order: child(c) for each negative-z child, then self(), then child(c)
// for the other children, each in z then insertion order. Drawing and the touch ranking both
// walk the tree through it, so a touch goes first to what is drawn on top.
template <class Child, class Self>
void in_draw_order(const Node& node, Child&& child, Self&& self) {
    const std::vector<Node*>& kids = node.children_in_order();
    auto it = kids.begin();
    for (; it != kids.end() && (*it)->z_order() < 0; ++it) child(**it);
    self();
    for (; it != kids.end(); ++it) child(**it);
}

}  // namespace tiara
