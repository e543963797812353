// Random play over every screen: seeded taps, drags, key releases and pauses, with the game's
// invariants checked after each step. A failure names the seed and the step, so it replays exactly.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>

#include "engine/scene/layer.h"
#include "game/game_state.h"
#include "tests/support/game_test.h"

namespace {

class Soak : public GameTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // The process-wide values, checked against what the game allows.
    static std::string broken_invariant(const std::vector<std::pair<std::string, std::int32_t>>& before) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            const auto now = game_state::snapshot()[i];
            const std::string& name = now.first;
            const std::int32_t v = now.second;
            if (name == "open_check" && v != 0 && v != 1) return name + " is " + std::to_string(v);
            if (name.rfind("GetFree_", 0) == 0) {
                if (v != 1 && v != 2) return name + " is " + std::to_string(v);
                if (before[i].second == 2 && v == 1) return name + " went back to locked";
            }
            if (name.rfind("pass_", 0) == 0 && (v < 1 || v > 11)) return name + " is " + std::to_string(v);
        }
        return {};
    }
};

TEST_P(Soak, RandomPlayKeepsTheGameConsistent) {
    const unsigned seed = GetParam();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(-20, 788), y(-20, 1044), pause(0, 1.5f), drag_time(0.05f, 0.8f);
    std::uniform_int_distribution<int> pick(0, 99);
    std::set<std::string> visited;

    for (int step = 0; step < 1500; ++step) {
        const auto before = game_state::snapshot();
        const int what = pick(rng);
        std::ostringstream action;
        if (what < 60) {
            const tiara::Vec2 p{x(rng), y(rng)};
            action << "tap " << p.x << ' ' << p.y;
            driver().tap(p);
        } else if (what < 85) {
            const tiara::Vec2 a{x(rng), y(rng)}, b{x(rng), y(rng)};
            const float t = drag_time(rng);
            action << "drag " << a.x << ' ' << a.y << ' ' << b.x << ' ' << b.y << ' ' << t;
            driver().drag(a, b, t);
        } else if (what < 88) {
            action << "key";
            driver().key_release();
            driver().step(1);
        } else {
            const float t = pause(rng);
            action << "wait " << t;
            driver().run_for(t);
        }
        const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + " (" + action.str() + ")";

        if (driver().ended()) {
            // The title screen's key ends the application; start a new run in a fresh engine.
            TearDown();
            SetUp();
            continue;
        }
        ASSERT_NE(driver().screen(), nullptr) << where;
        visited.insert(driver().screen()->class_name());
        const std::string broken = broken_invariant(before);
        ASSERT_TRUE(broken.empty()) << broken << " after " << where;
    }
    // A long random run reaches the hub and at least one section.
    EXPECT_TRUE(visited.count("level_screen")) << "seed " << seed;
    EXPECT_GE(visited.size(), 4u) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(1u, 7u, 2024u));

}  // namespace
