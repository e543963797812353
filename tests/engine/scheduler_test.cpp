/*
 * Checks timers by stepping whole frames and recording the frame number in which each callback
 * runs. Most tests note the frame count before scheduling and subtract it, so their expectations
 * read as frames since then. A timer is identified by its node together with a method or a string,
 * and scheduling the same key again replaces the earlier timer. Nothing counts until the node's
 * scene is running.
 */
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "tests/engine/engine_fixture.h"

namespace tiara::test {
namespace {

// The two methods do the same work; they are separate so that a test has two different keys to
// schedule.
class Counter : public Node {
public:
    void tick(float) { fired.push_back(Director::instance().frame_count()); }
    void once(float) { fired.push_back(Director::instance().frame_count()); }
    std::vector<std::uint64_t> fired;
};

class Timers : public EngineTest {
protected:
    // Each call runs a new scene, which releases the previous one, so a counter from an earlier
    // call must not be used afterwards.
    Counter* running_counter() {
        Layer* layer = run_layer_scene();
        return layer->add_child(std::make_unique<Counter>());
    }
};

TEST_F(Timers, RepeatingTenthOfASecondFiresEverySixthFrameAtSixtyHertz) {
    director().set_animation_interval(0.016666668f);
    Counter* c = running_counter();
    const std::uint64_t start = director().frame_count();
    c->schedule(&Counter::tick, 0.1f);
    step(600);
    ASSERT_EQ(c->fired.size(), 100u);
    // Firings fall on frames 6, 12 and so on up to 600, so rounding must not build up over a
    // hundred intervals.
    for (std::size_t i = 0; i < c->fired.size(); ++i) EXPECT_EQ(c->fired[i] - start, 6 * (i + 1)) << "firing " << i;
}

TEST_F(Timers, ARepeatingTimerBetweenFrameLengthsKeepsItsRateByCarryingTheSurplus) {
    director().set_animation_interval(1.0 / 60.0);
    // 0.025 s is 1.5 frames and 0.04 s is 2.4. Without the carried surplus they would fire every 2
    // and 3 frames, giving 30 and 20 calls instead of 40 and 25.
    const struct {
        float interval;
        std::size_t calls_a_second;
    } cases[] = {{0.025f, 40}, {0.04f, 25}, {0.1f, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        Counter* counter = running_counter();
        counter->schedule(&Counter::tick, c.interval);
        step(60);
        EXPECT_EQ(counter->fired.size(), c.calls_a_second);
    }
}

TEST_F(Timers, ATimerOfAFrameAndAHalfFiresOnTwoFramesOfEveryThree) {
    director().set_animation_interval(1.0 / 60.0);
    Counter* c = running_counter();
    const std::uint64_t start = director().frame_count();
    // Frame 2 is the first past 1.5 frames and leaves half a frame over; with that, frame 3
    // completes the next interval exactly, and the pattern starts again.
    c->schedule(&Counter::tick, 0.025f);
    step(12);
    for (std::uint64_t& frame : c->fired) frame -= start;
    EXPECT_EQ(c->fired, (std::vector<std::uint64_t>{2, 3, 5, 6, 8, 9, 11, 12}));
}

TEST_F(Timers, ReschedulingAOneShotRestartsItAndNeverDuplicates) {
    Counter* c = running_counter();
    const std::uint64_t start = director().frame_count();
    c->schedule_once(&Counter::once, 0.5f);
    step(20);
    c->schedule_once(&Counter::once, 0.5f);  // restart: 0.5 s from now
    step(10);
    c->schedule_once(&Counter::once, 0.5f);
    EXPECT_TRUE(c->is_scheduled(&Counter::once));
    // Long enough for a leftover from either earlier schedule to show up as a second firing.
    step(200);
    ASSERT_EQ(c->fired.size(), 1u);
    // The last restart came at frame 20 + 10 = 30, and 0.5 s is another 30 frames.
    EXPECT_EQ(c->fired[0] - start, 30u + 30u);
    EXPECT_FALSE(c->is_scheduled(&Counter::once));
}

TEST_F(Timers, ReschedulingARepeatingKeyTakesTheNewIntervalAndRepeatAndRestartsTheClock) {
    Counter* c = running_counter();
    const std::uint64_t start = director().frame_count();
    c->schedule(&Counter::tick, 0.1f);
    step(4);
    c->schedule(&Counter::tick, 0.2f);  // 12 frames from now, then every 12
    step(30);
    c->schedule_once(&Counter::tick, 0.05f);  // the same key, now firing once, 3 frames on
    step(30);
    for (std::uint64_t& frame : c->fired) frame -= start;
    // The 0.2 s interval gives 4 + 12 = 16 and then 28. Its next firing, due at 40, is lost when
    // frame 34 turns the key into a one-shot, which fires at 34 + 3 = 37.
    EXPECT_EQ(c->fired, (std::vector<std::uint64_t>{16, 28, 37}));
    EXPECT_EQ(director().scheduler().count(), 0u);
}

TEST_F(Timers, FiresAtMostOnceAFrameAndPassesTheTimeSinceItsLastCall) {
    director().set_animation_interval(1.0 / 60.0);
    Counter* c = running_counter();
    std::vector<float> fast, slow;
    c->schedule("fast", [&](float dt) { fast.push_back(dt); }, 0.001f);
    c->schedule("slow", [&](float dt) { slow.push_back(dt); }, 0.1f);
    step(30);
    ASSERT_EQ(fast.size(), 30u);
    // The time passed is the real frame length, not the 0.001 s asked for, and intervals missed
    // within a frame aren't made up by extra calls.
    for (const float dt : fast) EXPECT_NEAR(dt, 1.0 / 60.0, 1e-6);
    ASSERT_EQ(slow.size(), 5u);
    for (const float dt : slow) EXPECT_NEAR(dt, 0.1, 1e-6);
}

TEST_F(Timers, DifferentCallbacksAreDifferentTimers) {
    Counter* c = running_counter();
    c->schedule(&Counter::tick, 0.1f);
    c->schedule_once(&Counter::once, 0.1f);
    EXPECT_EQ(director().scheduler().count(), 2u);
    c->unschedule(&Counter::tick);
    EXPECT_FALSE(c->is_scheduled(&Counter::tick));
    EXPECT_TRUE(c->is_scheduled(&Counter::once));
}

TEST_F(Timers, WaitForTheSceneToRunAndEndWithTheNode) {
    auto scene = Scene::create();
    Counter* c = scene->add_child(std::make_unique<Counter>());
    // An interval of 0 fires on every frame.
    c->schedule(&Counter::tick, 0.0f);
    step(5);  // not running: nothing counts
    EXPECT_TRUE(c->fired.empty());
    director().replace_scene(std::move(scene));
    step(3);
    EXPECT_EQ(c->fired.size(), 3u);  // from the scene's first frame on
    director().replace_scene(Scene::create());
    // The counter is destroyed in this step, so only the scheduler may be asked from here on.
    step();
    EXPECT_EQ(director().scheduler().count(), 0u);
}

TEST_F(Timers, ACallbackMayRescheduleItselfAndOthers) {
    Counter* c = running_counter();
    int calls = 0;
    c->schedule_once(
        "chain",
        [&](float) {
            ++calls;
            // Replaces the timer whose callback is still running. The new callback only counts and
            // schedules nothing, so the total stops at 2.
            if (calls < 3) c->schedule_once("chain", [&](float) { ++calls; }, 0.05f);
        },
        0.05f);
    step(30);
    EXPECT_EQ(calls, 2);
}

TEST_F(Timers, ATimerEndingWithAnActionSeesTheActionsEndState) {
    Counter* c = running_counter();
    c->run_action(actions::move_to(0.3, {100, 0}));
    Vec2 seen{-1, -1};
    // Both end on frame 18. If timers ran before actions, this would see a position short of 100,
    // and the action's last update would then overwrite (7, 7).
    c->schedule_once("settle", [&](float) { seen = c->position(); c->set_position(7, 7); }, 0.3f);
    step(18);
    EXPECT_EQ(seen, (Vec2{100, 0}));
    EXPECT_EQ(c->position(), (Vec2{7, 7}));  // the timer's placement is the last word
}

TEST_F(Timers, ATimerScheduledByAnActionCountsFromThatMomentLikeAnActionStartedThere) {
    Counter* c = running_counter();
    const std::uint64_t start = director().frame_count();
    std::uint64_t moved_in = 0;
    c->run_action(actions::sequence(actions::delay(0.5), actions::call([&] {
        // Runs in frame 30 from within an action. That frame's own time must not count towards the
        // new timer, or it would fire at 35 and not 36.
        c->schedule_once(&Counter::once, 0.1f);
        c->run_action(actions::sequence(actions::delay(0.1), actions::call([&] {
            moved_in = Director::instance().frame_count();
        })));
    })));
    step(60);
    ASSERT_EQ(c->fired.size(), 1u);
    EXPECT_EQ(c->fired[0] - start, 30u + 6u);
    EXPECT_EQ(moved_in, c->fired[0]);
}

}  // namespace
}  // namespace tiara::test
