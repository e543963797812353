/*
 * Steps the actions of running nodes from one list, in which an entry with a null target is
 * retired and waits to be erased. While update walks the list nothing is erased: finished or
 * removed actions only lose their target, and one sweep at the end drops them. Outside an update,
 * removal erases at once.
 */
#include "engine/scheduler/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace tiara {

Action* ActionManager::add(std::unique_ptr<Action> action, Node& target) {
    Action* raw = action.get();
    action->start(target);
    entries_.push_back({&target, std::move(action)});
    // The action keeps its address when the vector grows, so this pointer holds until the entry is
    // erased.
    return raw;
}

void ActionManager::remove_all(const Node* target) {
    if (updating_) {
        // The action being advanced may be among them: stop them now, drop them after the update.
        for (Entry& e : entries_)
            if (e.target == target) {
                e.action->stop();
                e.target = nullptr;
            }
        return;
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [target](const Entry& e) { return e.target == target; }),
                   entries_.end());
}

std::size_t ActionManager::count(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [target](const Entry& e) { return e.target == target; }));
}

std::size_t ActionManager::count() const { return entries_.size() - count(nullptr); }

void ActionManager::update(double dt) {
    updating_ = true;
    // Fixed before the loop, so that entries appended by an action are not stepped with this dt.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Node* target = entries_[i].target;
        if (!target || !target->running()) continue;
        // Entries may be appended (and the vector reallocated) while the action runs: hold it.
        Action* action = entries_[i].action.get();
        action->step(dt);
        if (action->done() && entries_[i].target) entries_[i].target = nullptr;
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.target == nullptr; }),
                   entries_.end());
    updating_ = false;
}

}  // namespace tiara
