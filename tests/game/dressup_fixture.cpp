/*
 * Finds nodes by the image they show and turns them into positions, taps and counts for the
 * dress-up tests. Lookups through only() report a missing or doubled image at once. The counts are
 * taken afresh at each call, so a result is a snapshot and goes stale as frames pass.
 */
#include "tests/game/dressup_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/director.h"
#include "game/numbered.h"

std::string DressupTest::item(const char* pattern, int n) { return numbered(pattern, n); }

tiara::Node& DressupTest::only(const std::string& image) const {
    const std::vector<tiara::Node*> found = nodes_with(image);
    EXPECT_EQ(found.size(), 1u) << image;
    // EXPECT_EQ does not stop the test, and front() on an empty vector is undefined, so this
    // throws. With several matches the failure is recorded and the first is returned.
    if (found.empty()) throw std::runtime_error("no node shows " + image);
    return *found.front();
}

tiara::Vec2 DressupTest::menu_position(const std::string& image) const {
    tiara::Node* menu = only(image).parent();
    return menu ? menu->position() : tiara::Vec2{};
}

void DressupTest::tap_node(const tiara::Node& node) {
    const tiara::Rect box = node.world_box();
    driver().tap({box.x + box.width / 2, box.y + box.height / 2});
}

std::vector<tiara::Vec2> DressupTest::visible_badges() const {
    std::vector<tiara::Vec2> out;
    for (tiara::Node* badge : nodes_with("Get_free_50.png"))
        if (badge->visible()) out.push_back(badge->position());
    return out;
}

std::size_t DressupTest::most_badges_during(double seconds) {
    // The small margin absorbs rounding in the summed frame times, which could otherwise add an
    // extra frame. Badges visible before the first step count too.
    const double end = driver().time() + seconds - 1e-6;
    std::size_t most = visible_badges().size();
    while (driver().time() < end) {
        driver().step(1);
        most = std::max(most, visible_badges().size());
    }
    return most;
}

int DressupTest::popups() {
    int count = 0;
    if (tiara::Node* screen = driver().screen())
        for (tiara::Node* child : screen->children_in_order())
            if (child->kind() == "Layer:Exit_PopUp_Ad_View") ++count;
    return count;
}

int DressupTest::effect_count(const std::string& file) const {
    const std::vector<std::string> played = effects();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
}

int DressupTest::host_call_count(const std::string& method) const {
    const std::vector<std::string> calls = host_calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), method));
}

void expect_at(tiara::Vec2 actual, float x, float y, const char* what) {
    EXPECT_NEAR(actual.x, x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, y, 1e-3f) << what;
}
