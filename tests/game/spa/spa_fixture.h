// Scenario fixture for the spa makeover section: opens the screen and plays it the way a finger
// would, through the headless driver, in design units (sx = sy = 1 under the launch view).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/makeover_section.h"
#include "tests/support/game_test.h"

using makeover::Tool;

class SpaTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        spa = open_screen<makeover_section>();
        ASSERT_NE(spa, nullptr);
    }

    tiara::Vec2 button(Tool tool) const { return spa->tool_menus[makeover::index(tool)]->position(); }
    tiara::MenuItem& item(Tool tool) const { return *spa->tool_items[makeover::index(tool)]; }
    tiara::Sprite& held(Tool tool) const { return *spa->in_hand[makeover::index(tool)]; }

    // Taps the tool's button (the pick-up runs when the finger lifts), with fresh sound logs.
    void pick(Tool tool) {
        clear_logs();
        driver().tap(button(tool));
    }
    // Taps Next (or Back) and lets the slide and its settle routine finish.
    void next_page() {
        driver().tap(spa->next_menu->position());
        driver().run_for(0.35);
    }
    void prev_page() {
        driver().tap(spa->back_menu->position());
        driver().run_for(0.35);
    }
    void go_to_page(int page) {
        while (spa->page < page) next_page();
        while (spa->page > page) prev_page();
    }

    // Moves every frame from the first point along each leg, each leg taking `seconds_per_leg`
    // (a repeated point holds still); the finger is already down.
    void move_along(const std::vector<tiara::Vec2>& points, double seconds_per_leg = 0.1) {
        const int moves = static_cast<int>(seconds_per_leg * 60 + 0.5);
        for (std::size_t i = 1; i < points.size(); ++i) {
            const tiara::Vec2 a = points[i - 1], b = points[i];
            for (int m = 1; m <= moves; ++m) {
                const float t = static_cast<float>(m) / static_cast<float>(moves);
                driver().touch_move({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
                driver().step(1);
            }
        }
    }
    // One touch: down at the first point, along the legs, up at the last point.
    void stroke(const std::vector<tiara::Vec2>& points, double seconds_per_leg = 0.1) {
        driver().touch_down(points.front());
        driver().step(1);
        move_along(points, seconds_per_leg);
        driver().touch_up(points.back());
        driver().step(1);
    }
    // One touch held still at p for `moves` moves.
    void rub(tiara::Vec2 p, int moves) {
        driver().touch_down(p);
        driver().step(1);
        for (int m = 0; m < moves; ++m) {
            driver().touch_move(p);
            driver().step(1);
        }
        driver().touch_up(p);
        driver().step(1);
    }
    // Past every put-back delay (the longest is 0.6 s).
    void let_put_back() { driver().run_for(0.7); }

    // One-shot particle systems of a definition, in draw order.
    std::vector<tiara::ParticleSystem*> systems(const std::string& file) const {
        std::vector<tiara::ParticleSystem*> out;
        for (tiara::Node* n : nodes_with(file))
            if (auto* p = dynamic_cast<tiara::ParticleSystem*>(n)) out.push_back(p);
        return out;
    }
    int enabled_items() const {
        int n = spa->next_item->enabled() + spa->back_item->enabled();
        for (auto* i : spa->tool_items) n += i->enabled();
        return n;
    }

    makeover_section* spa = nullptr;
};

inline tiara::Vec2 at(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The node sits at (x, y), to a thousandth of a unit.
inline ::testing::AssertionResult is_at(const tiara::Node& node, double x, double y) {
    const tiara::Vec2 p = node.position();
    if (std::abs(p.x - x) < 1e-3 && std::abs(p.y - y) < 1e-3) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << node.image_name() << " at (" << p.x << ", " << p.y
                                         << "), expected (" << x << ", " << y << ")";
}

// The node is on its way from `from` to `to`: on the line between them, past half way and not
// yet there.
inline ::testing::AssertionResult flying(const tiara::Node& node, tiara::Vec2 from, tiara::Vec2 to) {
    const tiara::Vec2 d = to - from, p = node.position() - from;
    const float length2 = d.x * d.x + d.y * d.y;
    const float t = (p.x * d.x + p.y * d.y) / length2;
    const float off_line = std::abs(p.x * d.y - p.y * d.x) / std::sqrt(length2);
    if (t > 0.5f && t < 1.0f && off_line < 0.5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << node.image_name() << " at (" << node.position().x << ", "
                                         << node.position().y << "): t " << t << ", off the line by " << off_line;
}
