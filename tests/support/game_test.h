// Fixture for scenario tests of the real game on the committed assets: a headless engine started
// through the native start-up hook, a recording desktop host, and the shared game state put back
// to its start values before each test.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/headless_driver.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"
#include "host/desktop_host.h"
#include "host/host_channel.h"

// A table of design values as the screens place them: in single precision.
template <std::size_t N>
constexpr std::array<float, N> as_floats(const std::array<double, N>& values) {
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<float>(values[i]);
    return out;
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    tiara::HeadlessDriver& driver() { return *driver_; }
    host::DesktopHost& host() { return *host_; }

    // Replaces the running scene with a freshly built screen of class T (its scene()), steps one
    // frame so that it runs, and returns the screen. Clears the sound and host logs first.
    template <class T>
    T* open_screen() {
        clear_logs();
        tiara::Director::instance().replace_scene(T::scene());
        driver_->step(1);
        return driver_->screen_as<T>();
    }

    void clear_logs();
    // Sound calls as text, in order: "effect FILE", "effect FILE loop", "stopall", "music FILE loop",
    // "music_volume 0.50", "effects_volume 1.00".
    std::vector<std::string> sounds() const;
    // Just the files of the effects played, in order.
    std::vector<std::string> effects() const;
    // Host method names requested, in order.
    std::vector<std::string> host_calls() const { return host_->methods(); }
    // Every node of the running scene showing `image`.
    std::vector<tiara::Node*> nodes_with(const std::string& image) const;
    // Whether any of the node's box lies on the 768 x 1024 design, where the player sees it.
    static bool on_view(const tiara::Node& node) { return node.world_box().intersects({0, 0, 768, 1024}); }

private:
    std::unique_ptr<host::DesktopHost> host_;
    std::unique_ptr<host::ScopedHostChannel> channel_;
    std::unique_ptr<tiara::HeadlessDriver> driver_;
};
