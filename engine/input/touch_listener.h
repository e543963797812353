// A single-touch listener bound to a node. It is offered touch downs in reverse draw order of
// the nodes (topmost first). If on_began returns true the listener claims the touch and receives
// its moves and its end; if it also swallows, lower listeners are not offered that touch.
#pragma once

#include <functional>

#include "engine/input/touch.h"

namespace tiara {

class TouchListener {
public:
    std::function<bool(const Touch&)> on_began;
    std::function<void(const Touch&)> on_moved;
    std::function<void(const Touch&)> on_ended;
    std::function<void(const Touch&)> on_cancelled;

    void set_swallow_touches(bool swallow) { swallow_ = swallow; }
    bool swallow_touches() const { return swallow_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

private:
    bool swallow_ = false;
    bool enabled_ = true;
};

}  // namespace tiara
