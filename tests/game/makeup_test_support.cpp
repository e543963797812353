/*
 * Opens the makeup screen and drives it by taps, finding nodes by the image they show. One static
 * table describes the six categories, and the helpers take its rows by reference. open() has to
 * run first: it records each category's face node while the screen still shows the images it was
 * built with, and later lookups use the stored pointer instead of the image. show_item() builds on
 * choose(), which leaves the panel settled and unlocked.
 */
#include "tests/game/makeup_test_support.h"

#include <stdexcept>

#include "engine/scene/layer.h"
#include "game/game_state.h"

namespace makeup_test {

const std::vector<CategoryView>& category_views() {
    static const std::vector<CategoryView> views = {
        {"eye lens", "Eye_Lance_Button.png", false, "Eye_Lance_Use (1).png", "Panel_Eye_Lance_Button (%d).png",
         "Eye_Lance_Use (%d).png", &GetFree_Eyelance},
        {"eyelash", "Eye_Lash_Button.png", false, "Eye_Lash_Use (11).png", "Panel_Eye_Lash_Button (%d).png",
         "Eye_Lash_Use (%d).png", &GetFree_Eyelash},
        {"eye shadow", "Eye_Shadow_Button.png", false, "Eye_Shadow_Use (11).png",
         "Panel_Eye_Shadow_Button-(%d).png", "Eye_Shadow_Use (%d).png", &GetFree_Eyeshadow},
        {"lips", "Lips_Button.png", true, "Lips_Use (1).png", "Panel_Lips_Button (%d).png", "Lips_Use (%d).png",
         &GetFree_lips},
        {"blush", "Blush_Button.png", true, "Blush_Use (11).png", "Panel_Blush_Button (%d).png",
         "Blush_Use (%d).png", &GetFree_blush},
        {"eyebrow", "Eye_Brow_Button.png", true, "Eye_Brow_Use_(1).png", "Eye_Brow_Panal_Use_(%d).png",
         "Eye_Brow_Use_(%d).png", &GetFree_Eyebrow},
    };
    return views;
}

makeup_section* MakeupTest::open() {
    screen_ = open_screen<makeup_section>();
    // Drops the pointers into an earlier screen before new ones are recorded, so a second open()
    // in one test starts afresh.
    faces_.clear();
    if (screen_)
        for (const CategoryView& c : category_views()) faces_.emplace_back(&c, &only(c.face_at_build));
    return screen_;
}

tiara::Node* MakeupTest::node(const std::string& image) const {
    const auto all = nodes_with(image);
    return all.empty() ? nullptr : all.front();
}

tiara::Node& MakeupTest::only(const std::string& image) const {
    const auto all = nodes_with(image);
    if (all.size() != 1)
        throw std::runtime_error("expected one node showing " + image + ", found " + std::to_string(all.size()));
    return *all.front();
}

std::vector<tiara::Node*> MakeupTest::visible_badges() const {
    std::vector<tiara::Node*> out;
    for (tiara::Node* badge : nodes_with("Get_free_50.png"))
        if (badge->visible()) out.push_back(badge);
    return out;
}

tiara::Node* MakeupTest::face(const CategoryView& c) const {
    // Compares addresses, so c must be a row of category_views() itself; a copy of a row finds
    // nothing and gives null.
    for (const auto& [view, node] : faces_)
        if (view == &c) return node;
    return nullptr;
}

void MakeupTest::choose(const CategoryView& c) {
    const bool on_view = only(c.button).position().x < 768;
    // Turns the bar only when the button is out of view, towards the page the table gives for it.
    if (!on_view) driver().tap(c.second_bar_page ? bar_next_point : bar_back_point);
    driver().tap(centre_of(only(c.button)));
    driver().run_for(1.05);
}

void MakeupTest::show_item(const CategoryView& c, int n) {
    choose(c);
    if (n > 5) {
        driver().tap(down_point);
        driver().run_for(1.05);
    }
    clear_logs();
}

bool MakeupTest::leaves_for_dressup() {
    driver().tap(dressup_point);
    // The change of screen takes effect on the next frame, so one step is needed before asking
    // which screen is running.
    driver().step(1);
    return driver().screen() && driver().screen()->class_name() == "dressup_section";
}

}  // namespace makeup_test
