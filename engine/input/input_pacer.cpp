/*
 * Queues input events and hands on at most one per frame count, on arrival or at a later
 * release().
 */
#include "engine/input/input_pacer.h"

namespace tiara {

void InputPacer::deliver(const InputEvent& event) {
    const bool move = event.kind == InputEvent::Kind::touch_moved;
    if (move && !waiting_.empty() && waiting_.back().kind == InputEvent::Kind::touch_moved)
        waiting_.back() = event;
    else
        waiting_.push_back(event);
    release();
}

void InputPacer::release() {
    if (waiting_.empty()) return;
    const std::uint64_t now = frame_();
    // Before the first event last_frame_ is empty and equals no number, so even frame 0 passes.
    if (last_frame_ == now) return;
    last_frame_ = now;
    const InputEvent next = waiting_.front();
    waiting_.pop_front();
    game_.deliver(next);
}

}  // namespace tiara
