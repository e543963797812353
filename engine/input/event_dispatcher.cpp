#include "engine/input/event_dispatcher.h"

#include <algorithm>

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"

namespace tiara {
namespace {

// Every node of the tree, hidden ones included, in draw order.
void collect_draw_order(const Node& node, std::vector<const Node*>& out) {
    in_draw_order(
        node, [&](const Node& child) { collect_draw_order(child, out); }, [&] { out.push_back(&node); });
}

std::vector<const Node*> running_draw_order() {
    std::vector<const Node*> order;
    if (const Scene* scene = Stage::instance().running_scene()) collect_draw_order(*scene, order);
    return order;
}

}  // namespace

TouchListener* EventDispatcher::add_touch_listener(std::unique_ptr<TouchListener> listener, Node& node) {
    TouchListener* raw = listener.get();
    listeners_.push_back({std::move(listener), &node});
    return raw;
}

void EventDispatcher::remove_listeners(const Node* node) {
    for (Binding& b : listeners_)
        if (b.node == node) {
            claimed_.erase(std::remove(claimed_.begin(), claimed_.end(), b.listener.get()), claimed_.end());
            b.node = nullptr;
        }
    // A listener whose handler is running must outlive its call.
    if (deliveries_ == 0) drop_removed();
}

void EventDispatcher::drop_removed() {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](const Binding& b) { return !b.node; }),
                     listeners_.end());
}

EventDispatcher::Delivery::~Delivery() {
    if (--d_.deliveries_ == 0) d_.drop_removed();
}

std::size_t EventDispatcher::listener_count() const {
    return static_cast<std::size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const Binding& b) { return b.node != nullptr; }));
}

bool EventDispatcher::live(const TouchListener* listener) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [listener](const Binding& b) { return b.node && b.listener.get() == listener; });
}

void EventDispatcher::touch_began(Vec2 view_point) {
    if (touch_active_) return;  // one finger at a time
    // Touches that begin in the borders show-all leaves around the design area reach nothing:
    // screens park nodes just beyond the design's edges, out of sight, and a wide window's bars
    // lie over them.
    if (!Stage::instance().on_design_area(view_point)) return;
    observe(InputEvent::Kind::touch_began, view_point);
    touch_active_ = true;
    claimed_.clear();
    // Offer the touch topmost first: reverse draw order of the listeners' nodes; among listeners
    // of one node, the later registration first.
    const std::vector<const Node*> order = running_draw_order();
    std::vector<std::pair<std::size_t, TouchListener*>> ranked;
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        const Binding& b = listeners_[i];
        if (!b.node || !b.listener->enabled() || !b.node->running()) continue;
        auto pos = std::find(order.begin(), order.end(), b.node);
        if (pos == order.end()) continue;
        ranked.push_back({static_cast<std::size_t>(pos - order.begin()) * listeners_.size() + i, b.listener.get()});
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    const Touch touch{view_point};
    const Delivery delivery(*this);
    for (const auto& entry : ranked) {
        TouchListener* l = entry.second;
        if (!live(l)) continue;  // removed by an earlier handler
        if (!l->on_began || !l->on_began(touch)) continue;
        // One that its own handler removed claims nothing and swallows nothing.
        if (!live(l)) continue;
        claimed_.push_back(l);
        if (l->swallow_touches()) break;
    }
}

template <class F>
void EventDispatcher::for_claimed(Vec2 view_point, F&& deliver) {
    const Touch touch{view_point};
    const Delivery delivery(*this);
    // Copy: a handler may remove listeners, which also drops them from claimed_.
    const std::vector<TouchListener*> claimed = claimed_;
    for (TouchListener* l : claimed)
        if (std::find(claimed_.begin(), claimed_.end(), l) != claimed_.end()) deliver(*l, touch);
}

void EventDispatcher::touch_moved(Vec2 view_point) {
    if (!touch_active_) return;
    observe(InputEvent::Kind::touch_moved, view_point);
    for_claimed(view_point, [](TouchListener& l, const Touch& t) {
        if (l.on_moved) l.on_moved(t);
    });
}

void EventDispatcher::touch_ended(Vec2 view_point) {
    if (!touch_active_) return;
    observe(InputEvent::Kind::touch_ended, view_point);
    for_claimed(view_point, [](TouchListener& l, const Touch& t) {
        if (l.on_ended) l.on_ended(t);
    });
    claimed_.clear();
    touch_active_ = false;
}

void EventDispatcher::touch_cancelled(Vec2 view_point) {
    if (!touch_active_) return;
    observe(InputEvent::Kind::touch_cancelled, view_point);
    for_claimed(view_point, [](TouchListener& l, const Touch& t) {
        if (l.on_cancelled) l.on_cancelled(t);
    });
    claimed_.clear();
    touch_active_ = false;
}

void EventDispatcher::key_released(KeyCode code) {
    observe(InputEvent::Kind::key_released, {}, code);
    std::vector<const Node*> order = running_draw_order();
    std::vector<Layer*> layers;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* layer = dynamic_cast<Layer*>(const_cast<Node*>(*it));
        if (layer && layer->keyboard_enabled()) layers.push_back(layer);
    }
    // Every enabled layer hears it, even if an earlier handler added layers; never swallowed.
    for (Layer* layer : layers) layer->on_key_released(code);
}

void EventDispatcher::deliver(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    switch (e.kind) {
        case Kind::touch_began: touch_began(e.view_point); break;
        case Kind::touch_moved: touch_moved(e.view_point); break;
        case Kind::touch_ended: touch_ended(e.view_point); break;
        case Kind::touch_cancelled: touch_cancelled(e.view_point); break;
        case Kind::key_released: key_released(e.key); break;
    }
}

void EventDispatcher::observe(InputEvent::Kind kind, Vec2 view_point, KeyCode key) const {
    if (observer_) observer_({kind, view_point, key});
}

}  // namespace tiara
