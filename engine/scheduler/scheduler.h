// Timers keyed by (node, key). There is never more than one timer per key: scheduling an
// existing key updates it and restarts its clock. A repeating timer fires when its accumulated
// time reaches its interval, at most once a frame, carrying the surplus; a one-shot fires once and
// is gone. Timers of nodes outside the running scene wait without counting.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tiara {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // interval 0 fires every frame. once: fire a single time after `interval` seconds.
    void schedule(Node* target, const std::string& key, Callback callback, double interval,
                  bool once);
    void unschedule(const Node* target, const std::string& key);
    void unschedule_all(const Node* target);
    bool is_scheduled(const Node* target, const std::string& key) const;
    std::size_t count() const;

    // Opens a frame: timers scheduled from here on (by actions advancing in this frame, or by
    // timer callbacks) start counting on the next frame, since this frame's time has already
    // passed when they are made. update() closes the frame.
    void begin_frame() { updating_ = true; }
    // Advances every live timer by dt and fires those that are due, in scheduling order.
    // Timers added during the frame start counting on the next one.
    void update(double dt);

private:
    struct Timer {
        Node* target;
        std::string key;
        Callback callback;
        double interval;
        double elapsed;     // towards the next call, with the surplus carried from the last
        double since_call;  // what the callback is given
        bool once;
        bool dead;
        bool fresh;  // added during the current frame
    };
    Timer* find(const Node* target, const std::string& key);
    const Timer* find(const Node* target, const std::string& key) const;

    std::vector<Timer> timers_;
    bool updating_ = false;
};

}  // namespace tiara
