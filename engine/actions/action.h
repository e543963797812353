// Actions animate a node over time. An action captures its start values when it starts and is
// advanced by each frame's time. Sequences and repeats carry surplus time into their next step,
// so long animations stay in step with the scheduler.
#pragma once

namespace tiara {

class Node;

class Action {
public:
    virtual ~Action() = default;

    // Binds the action to its node and captures start values. Called again by repeats.
    virtual void start(Node& target);
    // Advances by dt seconds. Returns the part of dt left over once the action has finished
    // (0 while it still runs).
    virtual double step(double dt) = 0;
    virtual bool done() const = 0;
    // Total length in seconds (instant actions: 0; repeat-forever: negative).
    virtual double duration() const = 0;

    Node* target() const { return target_; }

    // Stops the action (and the steps inside it) for good, even in the middle of its own step: a
    // call that stops its node's actions ends the sequence it runs in there and then.
    virtual void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

protected:
    Node* target_ = nullptr;

private:
    bool stopped_ = false;
};

// An action spread over a fixed duration: update(t) is called with t from 0 to 1.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration) : duration_(duration) {}
    void start(Node& target) override;
    double step(double dt) override;
    bool done() const override;
    double duration() const override { return duration_; }
    // t is the eased progress: 0 at the start, 1 at the end (easing may overshoot).
    virtual void update(float t) = 0;

private:
    double duration_;
    double elapsed_ = 0;
    bool started_ = false;
};

}  // namespace tiara
