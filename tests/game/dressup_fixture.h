// Helpers for the dress-up scenarios: finding the screen's sprites by image, tapping them, and
// reading what the player sees (positions, worn images, visible badges, pop-ups).
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/node.h"
#include "game/dressup_section.h"
#include "tests/support/game_test.h"

class DressupTest : public GameTest {
protected:
    // Design points of the panel column, from the game's table.
    static constexpr float column_x = static_cast<float>(dressup::column_x);
    static constexpr float shoe_x = static_cast<float>(dressup::shoe_column_x);
    static constexpr std::array<float, 4> rows = as_floats(dressup::common_rows);
    static constexpr std::array<float, 4> shoe_rows = as_floats(dressup::shoe_rows);

    dressup_section* open() { return open_screen<dressup_section>(); }

    // The one node showing `image` (fails the test if there is not exactly one).
    tiara::Node& only(const std::string& image) const;
    tiara::Vec2 position_of(const std::string& image) const { return only(image).position(); }
    // The menu holding the item that shows `image`.
    tiara::Vec2 menu_position(const std::string& image) const;
    bool shows(const std::string& image) const { return !nodes_with(image).empty(); }

    // Taps the centre of the node's box, in scene coordinates.
    void tap_node(const tiara::Node& node);
    void tap_image(const std::string& image) { tap_node(only(image)); }
    void tap(tiara::Vec2 p) { driver().tap(p); }
    void wait(double seconds) { driver().run_for(seconds); }

    // Panel item n of a category by its pattern, e.g. item("Panel_Dress_Button (%d).png", 2).
    static std::string item(const char* pattern, int n);
    // The positions of the visible "Get_free_50.png" badges.
    std::vector<tiara::Vec2> visible_badges() const;
    // The largest number of badges seen at once while stepping `seconds` frame by frame.
    std::size_t most_badges_during(double seconds);
    int popups();
    int effect_count(const std::string& file) const;
    int host_call_count(const std::string& method) const;
};

// Position comparison to a float's precision at screen scale.
void expect_at(tiara::Vec2 actual, float x, float y, const char* what = "");
