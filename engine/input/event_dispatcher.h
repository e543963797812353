// Delivers touches to listeners bound to nodes of the running scene, and key releases to layers.
// One touch is tracked at a time: further fingers are ignored while one is down. A touch that
// begins outside the design area (in the show-all borders) is ignored; one that began inside is
// followed wherever it goes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/key_code.h"
#include "engine/input/touch_listener.h"

namespace tiara {

class Node;

class EventDispatcher : public InputSink {
public:
    // The listener is live while its node is part of the running scene; it is removed when the
    // node is destroyed.
    TouchListener* add_touch_listener(std::unique_ptr<TouchListener> listener, Node& node);
    // Removed listeners get no further events. A handler may remove listeners, its own among
    // them: those are released once the event has been delivered.
    void remove_listeners(const Node* node);
    std::size_t listener_count() const;

    // Touch events in view coordinates.
    void touch_began(Vec2 view_point);
    void touch_moved(Vec2 view_point);
    void touch_ended(Vec2 view_point);
    void touch_cancelled(Vec2 view_point);
    bool touch_down() const { return touch_active_; }

    // Calls on_key_released on every key-enabled layer of the running scene, topmost first.
    void key_released(KeyCode code);

    // The call above that the event names.
    void deliver(const InputEvent& event) override;
    // Called, before the listeners, with each event the game receives: a touch that begins on
    // the design area and the rest of that touch, and every key release (a recording of the
    // session sees exactly what the game saw).
    void set_observer(std::function<void(const InputEvent&)> observer) { observer_ = std::move(observer); }

private:
    struct Binding {
        std::unique_ptr<TouchListener> listener;
        Node* node;  // null once removed during a delivery
    };
    // Counts the deliveries under way; the last one to end releases the removed listeners.
    class Delivery {
    public:
        explicit Delivery(EventDispatcher& d) : d_(d) { ++d_.deliveries_; }
        ~Delivery();
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;

    private:
        EventDispatcher& d_;
    };
    bool live(const TouchListener* listener) const;
    void drop_removed();
    void observe(InputEvent::Kind kind, Vec2 view_point, KeyCode key = KeyCode::none) const;
    template <class F>
    void for_claimed(Vec2 view_point, F&& deliver);

    std::vector<Binding> listeners_;
    std::vector<TouchListener*> claimed_;
    std::function<void(const InputEvent&)> observer_;
    int deliveries_ = 0;
    bool touch_active_ = false;
};

}  // namespace tiara
