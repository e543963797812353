/*
 * Animates a node's position, scale, rotation, opacity, image and visibility, and chains or loops
 * such animations. Interval actions read the node's current value in start and set an absolute
 * value in update, so a step in a sequence begins where the one before left the node. Combinators
 * own their inner actions; the sequence and the loop start them, step them and pass unused time
 * on, while the easing wrapper only reshapes progress. The factories at the end are the way in.
 */
#include "engine/actions/actions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace tiara::actions {
namespace {

// Exactly b at the end, whatever the rounding of (b - a) * 1: tests and game rules compare end
// values for equality.
float lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }

class MoveTo : public IntervalAction {
public:
    MoveTo(double d, Vec2 to) : IntervalAction(d), to_(to) {}
    void start(Node& target) override {
        IntervalAction::start(target);
        from_ = target.position();
    }
    void update(float t) override { target()->set_position(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)); }

private:
    Vec2 to_, from_;
};

class ScaleTo : public IntervalAction {
public:
    ScaleTo(double d, float sx, float sy) : IntervalAction(d), to_x_(sx), to_y_(sy) {}
    void start(Node& target) override {
        IntervalAction::start(target);
        from_x_ = target.scale_x();
        from_y_ = target.scale_y();
    }
    // Progress is not capped, so an eased scale from 1 to 1.2 passes through about 1.22 before it
    // settles.
    void update(float t) override { target()->set_scale(lerp(from_x_, to_x_, t), lerp(from_y_, to_y_, t)); }

private:
    float to_x_, to_y_, from_x_ = 1, from_y_ = 1;
};

class RotateTo : public IntervalAction {
public:
    RotateTo(double d, float degrees) : IntervalAction(d), to_(degrees) {}
    void start(Node& target) override {
        IntervalAction::start(target);
        from_ = target.rotation();
        // Shortest way round: the turn lies within (-180, 180].
        float diff = std::fmod(to_ - from_, 360.0f);
        // fmod keeps the sign: from 350 to 10 it gives -340, which becomes +20, so the node ends
        // at 370 rather than 10. A half turn always comes out as +180.
        if (diff > 180) diff -= 360;
        if (diff <= -180) diff += 360;
        delta_ = diff;
    }
    void update(float t) override { target()->set_rotation(from_ + delta_ * t); }

private:
    float to_, from_ = 0, delta_ = 0;
};

class FadeTo : public IntervalAction {
public:
    FadeTo(double d, std::uint8_t to) : IntervalAction(d), to_(to) {}
    void start(Node& target) override {
        IntervalAction::start(target);
        from_ = target.opacity();
    }
    void update(float t) override {
        // An eased t can exceed 1; uncapped, a fade up to 255 would pass it and no longer fit in
        // eight bits.
        target()->set_opacity(static_cast<std::uint8_t>(std::lround(lerp(from_, to_, std::min(t, 1.0f)))));
    }

private:
    float to_, from_ = 255;
};

// The base class's clock does all the waiting, and its surplus still reaches the next step.
class Delay : public IntervalAction {
public:
    explicit Delay(double d) : IntervalAction(d) {}
    void update(float) override {}
};

class Animate : public IntervalAction {
public:
    Animate(std::vector<std::string> frames, double per_frame)
        : IntervalAction(per_frame * static_cast<double>(frames.size())), frames_(std::move(frames)) {}
    void start(Node& target) override {
        IntervalAction::start(target);
        // Forgets the last image, so a repeated run sets its first one again even if the index is
        // the same.
        shown_.reset();
    }
    void update(float t) override {
        if (frames_.empty()) return;
        const std::size_t n = frames_.size();
        // With 4 images, t = 0.5 picks index 2; t = 1 would give 4 and is held at 3, as is any
        // overshoot.
        const std::size_t index = std::min(n - 1, static_cast<std::size_t>(t * static_cast<float>(n)));
        if (shown_ == index) return;
        shown_ = index;
        if (auto* sprite = dynamic_cast<Sprite*>(target())) sprite->set_texture(frames_[index]);
    }

private:
    std::vector<std::string> frames_;
    std::optional<std::size_t> shown_;
};

class EaseBackOut : public IntervalAction {
public:
    // The base is built before inner_, so the duration is read while inner still holds its action.
    explicit EaseBackOut(IntervalPtr inner) : IntervalAction(inner->duration()), inner_(std::move(inner)) {}
    void start(Node& target) override {
        IntervalAction::start(target);
        inner_->start(target);
    }
    // Drives the inner update directly; the inner clock never advances. Progress 0.5 becomes about
    // 1.09, and 1 stays exactly 1, so the end value is still hit.
    void update(float t) override {
        constexpr float overshoot = 1.70158f;
        const float u = t - 1;
        inner_->update(u * u * ((overshoot + 1) * u + overshoot) + 1);
    }

private:
    IntervalPtr inner_;
};

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> run) : run_(std::move(run)) {}
    void start(Node& target) override {
        Action::start(target);
        done_ = false;
    }
    double step(double dt) override {
        if (!done_) {
            // Marked before the call, so the action already counts as done while run_ executes. A
            // further step does nothing until start clears the mark.
            done_ = true;
            run_(*target());
        }
        // Takes no time: the whole dt goes on to the next step in the same frame.
        return dt;
    }
    bool done() const override { return done_; }
    double duration() const override { return 0; }

private:
    std::function<void(Node&)> run_;
    bool done_ = false;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}
    void start(Node& target) override {
        Action::start(target);
        index_ = 0;
        if (!steps_.empty()) steps_[0]->start(target);
    }
    double step(double dt) override {
        while (index_ < steps_.size()) {
            const double left = steps_[index_]->step(dt);
            // A call inside the step may have stopped this sequence; without the check the next
            // step would still start.
            if (stopped() || !steps_[index_]->done()) return 0;
            dt = left;
            // Each step starts only when its turn comes, so it captures the values left by its
            // predecessor. If 0.4 s of a 0.5 s step have run and dt is 0.2, the next one starts
            // now and gets 0.1.
            if (++index_ < steps_.size()) steps_[index_]->start(*target());
        }
        return dt;
    }
    bool done() const override { return index_ >= steps_.size(); }
    // Passed down so that a nested sequence or loop also breaks off in its own step. Starting
    // again does not clear the flag.
    void stop() override {
        Action::stop();
        for (const auto& s : steps_) s->stop();
    }
    double duration() const override {
        double total = 0;
        for (const auto& s : steps_) total += s->duration();
        return total;
    }

private:
    std::vector<ActionPtr> steps_;
    std::size_t index_ = 0;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    void start(Node& target) override {
        Action::start(target);
        inner_->start(target);
    }
    double step(double dt) override {
        // A cycle of zero length would spin forever within one frame, and one shorter than the
        // frame loop's slack nearly so (it counts as done as soon as it starts): such a cycle runs
        // once a frame instead.
        const bool zero_length = inner_->duration() < time_epsilon;
        for (;;) {
            const double left = inner_->step(dt);
            if (stopped() || !inner_->done()) return 0;
            inner_->start(*target());
            if (zero_length) return 0;
            if (left <= 0) {
                // The next cycle begins at this frame's end: it takes its start state now, as it
                // would with a hair of surplus (a call runs, an animation shows its first image).
                inner_->step(0);
                return 0;
            }
            // For a fresh 0.2 s cycle and dt 0.5, two cycles complete here and the third runs for
            // the last 0.1.
            dt = left;
        }
    }
    // Never done, so steps placed after it in a sequence are not reached.
    bool done() const override { return false; }
    void stop() override {
        Action::stop();
        inner_->stop();
    }
    double duration() const override { return -1; }

private:
    ActionPtr inner_;
};

}  // namespace

IntervalPtr move_to(double seconds, Vec2 to) { return std::make_unique<MoveTo>(seconds, to); }
IntervalPtr scale_to(double seconds, float scale) { return std::make_unique<ScaleTo>(seconds, scale, scale); }
IntervalPtr scale_to(double seconds, float scale_x, float scale_y) {
    return std::make_unique<ScaleTo>(seconds, scale_x, scale_y);
}
IntervalPtr rotate_to(double seconds, float degrees) { return std::make_unique<RotateTo>(seconds, degrees); }
IntervalPtr fade_to(double seconds, std::uint8_t opacity) { return std::make_unique<FadeTo>(seconds, opacity); }
IntervalPtr delay(double seconds) { return std::make_unique<Delay>(seconds); }
IntervalPtr animate(std::vector<std::string> frames, double seconds_per_frame) {
    return std::make_unique<Animate>(std::move(frames), seconds_per_frame);
}
// The inner action must not be null: its duration is read at once.
IntervalPtr ease_back_out(IntervalPtr inner) { return std::make_unique<EaseBackOut>(std::move(inner)); }

ActionPtr show() { return std::make_unique<Instant>([](Node& n) { n.set_visible(true); }); }
ActionPtr hide() { return std::make_unique<Instant>([](Node& n) { n.set_visible(false); }); }
ActionPtr call(std::function<void()> fn) {
    return std::make_unique<Instant>([fn = std::move(fn)](Node&) { fn(); });
}

// Takes over the steps; an empty list is done at once and returns all its time.
ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr repeat_forever(ActionPtr inner) { return std::make_unique<RepeatForever>(std::move(inner)); }

}  // namespace tiara::actions
