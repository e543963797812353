/*
 * Checks how the headless driver reports a failed launch, turns seconds into frames and records
 * audio. The clock tests never start a game: they put a scene straight into the driver's director
 * and let its timer end the application. Timers and audio calls reach that same director through
 * Director::instance(), so each test or row makes its own driver.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "engine/backends/headless/headless_driver.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"

namespace tiara::test {
namespace {

// A driver on an empty scene whose one timer ends the application after `seconds`.
struct EndingRun {
    explicit EndingRun(float seconds) : driver(HeadlessDriver::Options{nullptr, testing::TempDir(), {768, 1024}}) {
        auto scene = Scene::create();
        // The timer runs on the driver's stepped frames, so ending at 0.5 means half a second of
        // game time and not of real time.
        scene->schedule_once("end", [](float) { Director::instance().end(); }, seconds);
        driver.director().replace_scene(std::move(scene));
    }
    HeadlessDriver driver;
};

// An application whose launch reports that it could not start.
struct RefusingApp : Application {
    bool on_launch_finished() override { return false; }
    void on_enter_background() override {}
    void on_enter_foreground() override {}
};

// The hook returns nothing, so the application it makes is kept here to outlive the call.
std::unique_ptr<RefusingApp> refusing_app;

TEST(HeadlessDriverStart, EachWayALaunchFailsIsNamed) {
    const struct {
        StartHook hook;
        const char* message;
    } cases[] = {
        {nullptr, "the game failed to launch: there is no start-up hook"},
        {[](void*) {}, "the game failed to launch: the start-up hook made no application"},
        {[](void*) { refusing_app = std::make_unique<RefusingApp>(); },
         "the game failed to launch: the application reported that it could not start"},
    };
    for (const auto& c : cases) {
        HeadlessDriver driver(HeadlessDriver::Options{c.hook, testing::TempDir(), {768, 1024}});
        const Result<void> started = driver.start();
        ASSERT_FALSE(started) << c.message;
        EXPECT_EQ(started.error().message(), c.message);
        // Otherwise the static pointer would keep the application alive after its driver is gone.
        refusing_app.reset();
    }
}

TEST(HeadlessDriverClock, AWaitOrDragTooLongToCountRunsUntilTheGameEnds) {
    constexpr double huge = 1e300;
    constexpr double inf = std::numeric_limits<double>::infinity();
    // At sixty frames a second 1e17 seconds is 6e18 frames, which still fits a signed 64-bit count
    // but is more than a double counts one by one; 1e300 and infinity fit no integer count.
    const std::function<void(HeadlessDriver&)> long_runs[] = {
        [](HeadlessDriver& d) { d.run_for(huge); },
        [](HeadlessDriver& d) { d.run_for(inf); },
        [](HeadlessDriver& d) { d.run_for(1e17); },
        [](HeadlessDriver& d) { d.drag({1, 1}, {2, 2}, huge); },
        [](HeadlessDriver& d) { d.drag({1, 1}, {2, 2}, 1e17); },
    };
    for (std::size_t i = 0; i < std::size(long_runs); ++i) {
        SCOPED_TRACE(i);
        EndingRun run(0.5f);
        // This returns only because the timer ends the game, after about thirty frames.
        long_runs[i](run.driver);
        EXPECT_TRUE(run.driver.ended());
        EXPECT_NEAR(run.driver.time(), 0.5, 1e-6);
    }
}

TEST(HeadlessDriverClock, NoTimeOrNotANumberStepsNoFrame) {
    // Ten seconds keeps the timer well clear of the 0.25 run below.
    EndingRun run(10);
    run.driver.run_for(0);
    run.driver.run_for(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(run.driver.director().frame_count(), 0u);
    run.driver.run_for(0.25);
    // The count covers all three runs, and 0.25 * 60 = 15 comes from the last alone.
    EXPECT_EQ(run.driver.director().frame_count(), 15u);
}

TEST(HeadlessDriverAudio, TheRecordingOutlivesAudioTheGameInstalls) {
    HeadlessDriver driver(HeadlessDriver::Options{nullptr, testing::TempDir(), {768, 1024}});
    Director::instance().audio().play_effect("before.mp3");
    // This replaces the audio that was recording, so the second effect goes to the new one. The
    // driver's recording must stay readable afterwards, still holding just the first call.
    Director::instance().set_audio(std::make_unique<SilentAudio>());
    Director::instance().audio().play_effect("after.mp3");
    ASSERT_EQ(driver.audio().calls().size(), 1u);
    EXPECT_EQ(driver.audio().calls()[0].file, "before.mp3");
}

}  // namespace
}  // namespace tiara::test
