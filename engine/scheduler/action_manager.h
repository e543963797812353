// Runs the actions started on nodes. Several actions on one node all advance, in the order they
// were started; none stops another. Actions of nodes outside the running scene wait.
#pragma once

#include <memory>
#include <vector>

#include "engine/actions/action.h"

namespace tiara {

class Node;

class ActionManager {
public:
    Action* add(std::unique_ptr<Action> action, Node& target);
    void remove_all(const Node* target);
    std::size_t count(const Node* target) const;
    std::size_t count() const;

    // Advances every action by dt; finished actions are dropped. Actions started during the
    // update begin advancing on the next one.
    void update(double dt);

private:
    struct Entry {
        Node* target;
        std::unique_ptr<Action> action;
    };
    std::vector<Entry> entries_;
    bool updating_ = false;
};

}  // namespace tiara
