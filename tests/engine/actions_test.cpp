#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "tests/engine/engine_fixture.h"

namespace tiara::test {
namespace {

namespace act = tiara::actions;

class Actions : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director().set_animation_interval(1.0 / 60.0);
        add_image("a.png", 10, 10);
        add_image("b.png", 20, 20);
        layer = run_layer_scene();
        node = layer->add_child(Sprite::create("a.png"));
    }
    Layer* layer = nullptr;
    Sprite* node = nullptr;
};

TEST_F(Actions, ConcurrentActionsOnOneNodeAllAdvance) {
    node->run_action(act::move_to(1.0, {60, 0}));
    node->run_action(act::scale_to(1.0, 3.0f));
    node->run_action(act::fade_to(0.5, 0));
    step(30);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_NEAR(node->scale_x(), 2, 1e-3);
    EXPECT_EQ(node->opacity(), 0);
    step(30);
    EXPECT_NEAR(node->position().x, 60, 1e-3);
    EXPECT_EQ(node->running_action_count(), 0u);
}

TEST_F(Actions, LaterActionsOnTheSamePropertyWinAndStartValuesAreCapturedAtStart) {
    node->set_scale(1);
    node->run_action(act::scale_to(1.0, 2.0f));
    step(30);  // first one at 1.5
    node->run_action(act::scale_to(1.0, 0.0f));  // starts from 1.5, not from 1
    step(60);
    // Both ran to their end; the later one, started second, sets the value last.
    EXPECT_NEAR(node->scale_x(), 0, 1e-4);

    // A sequence step captures its start when it begins, not when the sequence is made.
    node->set_position(0, 0);
    node->run_action(act::sequence(act::delay(0.5), act::move_to(0.5, {100, 0})));
    step(15);
    node->set_position(50, 0);  // moved during the delay
    step(30);
    EXPECT_NEAR(node->position().x, 75, 1e-3);  // halfway from 50 to 100
}

TEST_F(Actions, BackOutOvershootsThenSettles) {
    node->set_position(0, 0);
    node->run_action(act::ease_back_out(act::move_to(1.0, {100, 0})));
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        step();
        peak = std::max(peak, node->position().x);
    }
    // Back-out with overshoot 1.70158 peaks near 110 % at about 60 % of the time.
    EXPECT_NEAR(peak, 110.0, 0.5);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
}

struct ArcCase {
    float from, to, halfway;
};
class RotateTo : public Actions, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(RotateTo, TakesTheShortestArc) {
    const ArcCase c = GetParam();
    node->set_rotation(c.from);
    node->run_action(act::rotate_to(1.0, c.to));
    step(30);
    EXPECT_NEAR(node->rotation(), c.halfway, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Arcs, RotateTo,
                         ::testing::Values(ArcCase{0, 90, 45}, ArcCase{0, -5, -2.5f}, ArcCase{350, 10, 360},
                                           ArcCase{10, 350, 0}, ArcCase{-5, 5, 0}, ArcCase{720, 0, 720}));

TEST_F(Actions, RepeatedSequencesDoNotDriftOverOneHundredCycles) {
    director().set_animation_interval(0.016666668f);
    node->set_position(0, 0);
    int cycles = 0;
    node->run_action(act::repeat_forever(act::sequence(act::move_to(0.5, {10, 0}), act::move_to(0.5, {0, 0}),
                                                       act::call([&] { ++cycles; }))));
    // 100 cycles of 1 s at 60 frames a second.
    step(6000);
    EXPECT_EQ(cycles, 100);
    EXPECT_NEAR(node->position().x, 0, 0.5);
    step(15);  // a quarter cycle further: halfway out
    EXPECT_NEAR(node->position().x, 5, 0.5);
}

TEST_F(Actions, SurplusCarriesAcrossCyclesOfNoWholeNumberOfFrames) {
    int cycles = 0;
    node->run_action(act::repeat_forever(act::sequence(act::delay(0.07), act::call([&] { ++cycles; }))));
    // Cycle n ends at 0.07 n s, in frame ceil(4.2 n); dropping the surplus would make every cycle
    // five frames long (83 cycles by frame 419).
    step(419);
    EXPECT_EQ(cycles, 99);
    step(2);
    EXPECT_EQ(cycles, 100);
}

TEST_F(Actions, ARepeatBeginsItsNextCycleInTheFrameTheLastOneEnds) {
    // At exactly 1/60 s a 0.1 s step ends on a frame boundary with no surplus left over.
    add_image("c.png", 30, 30);
    node->run_action(act::repeat_forever(act::animate({"a.png", "b.png", "c.png"}, 0.1)));
    std::vector<std::uint64_t> calls;
    node->run_action(act::repeat_forever(
        act::sequence(act::call([&] { calls.push_back(director().frame_count()); }), act::delay(0.1))));
    const std::uint64_t start = director().frame_count();
    std::string shown;
    for (int i = 0; i < 36; ++i) {
        step();
        shown += node->texture_name()[0];
    }
    // Six frames per image in every cycle after the first frame.
    EXPECT_EQ(shown, "aaaaabbbbbbccccccaaaaaabbbbbbcccccca");
    // In step with a 0.1 s timer, which fires in frames 6, 12, 18 ...
    for (std::uint64_t& frame : calls) frame -= start;
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{1, 6, 12, 18, 24, 30, 36}));
}

TEST_F(Actions, ARepeatOfACycleTooShortToTimeRunsItOnceAFrame) {
    // Cycles shorter than the frame loop's slack count as instant, like one of zero length.
    for (const double cycle : {0.0, 1e-9, 1e-7}) {
        SCOPED_TRACE(cycle);
        int calls = 0;
        node->run_action(act::repeat_forever(act::sequence(act::delay(cycle), act::call([&] { ++calls; }))));
        step(3);
        EXPECT_EQ(calls, 3);
        node->stop_all_actions();
    }
}

TEST_F(Actions, InstantStepsRunInOrderAndSurplusCarriesOver) {
    node->set_visible(false);
    std::vector<std::string> log;
    node->run_action(act::sequence(act::delay(0.1), act::show(), act::call([&] { log.push_back("called"); }),
                                   act::scale_to(0.1, 5.0f)));
    step(5);
    EXPECT_FALSE(node->visible());
    step(1);  // the delay ends within this frame
    EXPECT_TRUE(node->visible());
    EXPECT_EQ(log.size(), 1u);
    step(6);
    EXPECT_NEAR(node->scale_x(), 5, 1e-4);
}

TEST_F(Actions, FrameAnimationSwapsImagesAndSizes) {
    node->run_action(act::repeat_forever(act::animate({"a.png", "b.png"}, 0.3)));
    step(1);
    EXPECT_EQ(node->texture_name(), "a.png");
    step(18);
    EXPECT_EQ(node->texture_name(), "b.png");
    EXPECT_EQ(node->content_size(), (Size{20, 20}));
    step(18);
    EXPECT_EQ(node->texture_name(), "a.png");
}

TEST_F(Actions, StoppingActionsFromInsideACallbackIsSafe) {
    node->run_action(act::sequence(act::delay(0.05), act::call([this] { node->stop_all_actions(); }),
                                   act::move_to(1.0, {500, 0})));
    node->run_action(act::move_to(1.0, {0, 500}));
    step(60);
    EXPECT_EQ(node->running_action_count(), 0u);
    EXPECT_LT(node->position().y, 500);  // the second action was stopped too
}

TEST_F(Actions, ACallThatStopsItsNodesActionsEndsTheSequenceItRunsIn) {
    int after = 0;
    const auto stopping_cycle = [&] {
        return act::sequence(act::delay(0.05), act::call([this] { node->stop_all_actions(); }), act::show(),
                             act::call([&] { ++after; }), act::move_to(1.0, {500, 0}));
    };
    for (const bool repeated : {false, true}) {
        SCOPED_TRACE(repeated ? "in a repeat" : "alone");
        node->set_visible(false);
        node->set_position(0, 0);
        node->run_action(repeated ? act::repeat_forever(stopping_cycle()) : stopping_cycle());
        step(60);
        EXPECT_EQ(after, 0);
        EXPECT_FALSE(node->visible());
        EXPECT_EQ(node->position(), (Vec2{0, 0}));
        EXPECT_EQ(node->running_action_count(), 0u);
    }
}

}  // namespace
}  // namespace tiara::test
