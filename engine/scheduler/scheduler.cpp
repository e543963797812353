/*
 * Keeps keyed timers in one vector and fires the due ones from update. Cancelling only marks a
 * timer dead; lookups skip it and the end of the next update erases it, which lets callbacks
 * cancel timers during the walk. A timer made or restarted while a frame is open is fresh and sits
 * out that update, after which the flag is cleared.
 */
#include "engine/scheduler/scheduler.h"

#include <algorithm>

#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace tiara {

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) {
    // Skipping dead timers lets a cancelled key, or a one-shot that is firing, be scheduled again
    // as a new entry.
    for (Timer& t : timers_)
        if (!t.dead && t.target == target && t.key == key) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) const {
    return const_cast<Scheduler*>(this)->find(target, key);
}

void Scheduler::schedule(Node* target, const std::string& key, Callback callback, double interval, bool once) {
    if (Timer* t = find(target, key)) {
        t->callback = std::move(callback);
        t->interval = interval;
        t->once = once;
        t->elapsed = 0;
        t->since_call = 0;
        t->fresh = updating_;
        return;
    }
    timers_.push_back({target, key, std::move(callback), interval, 0.0, 0.0, once, false, updating_});
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    if (Timer* t = find(target, key)) t->dead = true;
}

void Scheduler::unschedule_all(const Node* target) {
    for (Timer& t : timers_)
        if (t.target == target) t.dead = true;
}

bool Scheduler::is_scheduled(const Node* target, const std::string& key) const { return find(target, key) != nullptr; }

std::size_t Scheduler::count() const {
    return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.dead; }));
}

void Scheduler::update(double dt) {
    updating_ = true;
    // Index loop: callbacks may schedule (append) or unschedule (mark dead) timers.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].dead || timers_[i].fresh || !timers_[i].target->running()) continue;
        Timer& t = timers_[i];
        t.elapsed += dt;
        t.since_call += dt;
        if (t.elapsed + time_epsilon < t.interval) continue;
        const auto elapsed = static_cast<float>(t.since_call);
        t.since_call = 0;
        // Interval 0.5 with 0.6 elapsed leaves 0.1 towards the next call; with 2.0 elapsed the
        // surplus of 1.5 is cut to 0.5, so a repeating timer is due again next frame and the rest
        // is dropped.
        if (t.once) {
            t.dead = true;
        } else {
            // Carry the surplus so that a repeating timer keeps its rhythm; at most one call a frame.
            t.elapsed = t.interval > 0 ? std::clamp(t.elapsed - t.interval, 0.0, t.interval) : 0;
        }
        // Copy: the callback may reschedule its own key and replace the stored function.
        Callback callback = t.callback;
        // The callback may append a timer and move the vector's storage, so t must not be used
        // after this call.
        callback(elapsed);
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.dead; }), timers_.end());
    for (Timer& t : timers_) t.fresh = false;
    updating_ = false;
}

}  // namespace tiara
