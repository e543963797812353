// Helpers shared by the makeup section's scenario tests: where the player taps, and how to find
// what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/makeup_section.h"
#include "game/tables.h"
#include "tests/support/game_test.h"

namespace makeup_test {

// Panel slot heights and the column of items on view, from the game's table.
inline constexpr std::array<float, makeup::slot_count> slot_y = as_floats(makeup::slot_y);
inline constexpr float panel_x = static_cast<float>(makeup::item_on_view_x);

inline tiara::Vec2 slot_point(int slot) { return {panel_x, game::nth(slot_y, slot)}; }
inline tiara::Vec2 item_point(int n) { return slot_point((n - 1) % 5 + 1); }

inline const tiara::Vec2 down_point{720, 219};
inline const tiara::Vec2 up_point{720, 765};
inline const tiara::Vec2 bar_next_point{721.425049f, 80.830727f};
inline const tiara::Vec2 bar_back_point{43.657238f, 80.830727f};
inline const tiara::Vec2 home_point{60, 880};
inline const tiara::Vec2 dressup_point{708, 880};
inline const tiara::Vec2 waiting_tool_point{590, 417};

inline tiara::Vec2 centre_of(const tiara::Node& n) {
    const tiara::Rect box = n.world_box();
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// What each category is called on screen: its bar button, the bar page it is on, and its look.
struct CategoryView {
    const char* name;
    const char* button;
    bool second_bar_page;
    const char* face_at_build;
    const char* item_image;  // "%d"
    const char* face_image;  // "%d"
    std::int32_t* unlock;
};

const std::vector<CategoryView>& category_views();

class MakeupTest : public GameTest {
protected:
    makeup_section* open();

    tiara::Node* node(const std::string& image) const;
    // The one node showing `image`; throws (failing the test) if there is not exactly one.
    tiara::Node& only(const std::string& image) const;
    std::vector<tiara::Node*> visible_badges() const;
    // The visible badges as "category slot", known by the order they were added in: for each
    // slot 1 to 5, one per category in the order eye lens, eyelash, eye shadow, eyebrow, lips, blush.
    std::vector<std::string> badge_owners() const;
    // The sprite showing the category's look (found as built, then followed by pointer).
    tiara::Node* face(const CategoryView& c) const;

    // Taps the category's bar button, turning the bar page first if needed, and waits for the
    // items to settle and the Down / Up lock to lift.
    void choose(const CategoryView& c);
    // Chooses the category and turns to the item's page, then clears the logs.
    void show_item(const CategoryView& c, int n);
    void tap_item(int n) { driver().tap(item_point(n)); }
    // A tap whose down and up reach the game at the same instant (for exact timings).
    void instant_tap(tiara::Vec2 p) {
        driver().touch_down(p);
        driver().touch_up(p);
    }
    bool leaves_for_dressup();

    makeup_section* screen_ = nullptr;
    std::vector<std::pair<const CategoryView*, tiara::Node*>> faces_;
};

}  // namespace makeup_test
