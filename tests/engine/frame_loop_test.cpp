/*
 * Feeds a frame loop made-up clock readings in seconds and counts the steps the director takes, so
 * no test waits for real time. The first reading after construction or a restart only starts the
 * clock; each later one returns the number of steps it caused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/director.h"
#include "engine/runtime/frame_loop.h"
#include "tests/engine/engine_fixture.h"

namespace tiara::test {
namespace {

using FrameLoopTest = EngineTest;

constexpr double frame = 1.0 / 60;

TEST_F(FrameLoopTest, StepsByWholeIntervalsOfRealTimeCarryingTheRest) {
    struct Case {
        const char* what;
        std::vector<double> clock;  // successive readings; the first starts the clock
        std::vector<int> steps;     // steps taken at each reading
    };
    // In the carry-over row, 1.5 intervals give one step and leave half, which the next half
    // completes. In the stall row, one second holds sixty intervals, but five are stepped and the
    // other 55 never come back.
    const Case cases[] = {
        {"one interval, one step", {10, 10 + frame, 10 + 2 * frame}, {0, 1, 1}},
        {"a faster display steps every other call", {0, frame / 2, frame, 1.5 * frame, 2 * frame}, {0, 0, 1, 0, 1}},
        {"a slower display takes two steps a call", {0, 2 * frame, 4 * frame}, {0, 2, 2}},
        {"the rest of an interval carries over", {0, 1.5 * frame, 2 * frame, 3 * frame}, {0, 1, 1, 1}},
        {"after a stall at most five steps, the rest dropped", {0, 1.0, 1.0 + frame}, {0, 5, 1}},
        {"a clock going backwards steps nothing", {5, 4, 4 + frame}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameLoop loop(director());
        // Each row gets a new loop but shares the director, so frames are counted from here.
        const auto before = director().frame_count();
        for (std::size_t i = 0; i < c.clock.size(); ++i) EXPECT_EQ(loop.advance(c.clock[i]), c.steps[i]) << "reading " << i;
        int total = 0;
        for (int s : c.steps) total += s;
        EXPECT_EQ(director().frame_count() - before, static_cast<unsigned>(total));
    }
}

TEST_F(FrameLoopTest, SixtyReadingsOfASixtiethMakeSixtyStepsAndOneSecond) {
    FrameLoop loop(director());
    loop.advance(0);
    int steps = 0;
    // The products are rounded, so the gaps between readings need not be exactly one interval.
    for (int i = 1; i <= 60; ++i) steps += loop.advance(i * frame);
    EXPECT_EQ(steps, 60);
    EXPECT_NEAR(director().time(), 1.0, 1e-9);
}

TEST_F(FrameLoopTest, RestartForgetsThePauseAndAnEndedGameIsNotStepped) {
    FrameLoop loop(director());
    loop.advance(0);
    loop.restart();
    // Had the clock not been restarted, this reading would look like a stall and cause catch-up
    // steps.
    EXPECT_EQ(loop.advance(30), 0);  // back from a 30 s pause: no catch-up
    EXPECT_EQ(loop.advance(30 + frame), 1);

    director().end();
    EXPECT_EQ(loop.advance(31), 0);
}

TEST_F(FrameLoopTest, FollowsTheIntervalTheGameSets) {
    director().set_animation_interval(1.0 / 30);
    FrameLoop loop(director());
    loop.advance(0);
    EXPECT_EQ(loop.advance(2 * frame), 1);
    // The interval is now two frames long, so the third frame leaves only half of one.
    EXPECT_EQ(loop.advance(3 * frame), 0);
}

}  // namespace
}  // namespace tiara::test
