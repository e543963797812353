// Touch handling of the dress-up screen: the home buttons, the category column, putting items on
// and the rewarded unlock of badged items, the badge checker, and the finish.
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/dressup_section.h"
#include "game/game_state.h"
#include "game/numbered.h"
#include "game/off_screen.h"
#include "host/video_bridge.h"

using game::nth;
using namespace dressup;

// Every test runs even after an earlier hit, so one tap can handle two overlapping items; only a
// locked item's unlock ends the handling (flowers go on being put on).
bool dressup_section::on_touch_began(const tiara::Touch& touch) {
    const tiara::Vec2 p = touch_location(touch);
    if (home_button_->bounding_box().contains(p)) open_exit_popup(true);
    if (second_home_button_->bounding_box().contains(p)) open_exit_popup(true);

    for (Category c : button_touch_order)
        if (nodes(c).button->bounding_box().contains(p)) category_switch(c);

    for (Category c : item_touch_order) {
        std::int32_t& state = *info(c).unlock_state;
        for (int n = 1; n <= items_per_category; ++n) {
            if (!nth(nodes(c).items, n)->bounding_box().contains(p)) continue;
            if (badged_item(n) && state == 1) {
                Get_Free_Video();
                state = 2;
                if (c != Category::flower) return true;
            }
            put_on(c, n);
        }
    }

    if (finish_button_->bounding_box().contains(p)) finish();
    return true;
}

void dressup_section::put_on(Category c, int n) {
    play_effect("Change_Sound.mp3");
    nodes(c).worn->set_texture(numbered(info(c).worn_pattern, n));
    add_particles("multicolor_dot.plist", window_centre(), 10, 1.0f, 0.8f);
}

void dressup_section::Get_Free_Video() { VideoBridge::Show_Video(); }

void dressup_section::GetFree_Checker(float) {
    for (Category c : checker_order) hide_badges_if_free(*info(c).unlock_state, nodes(c).badges);
}

void dressup_section::finish() {
    play_effect("ohwow.mp3");
    play_tap_sound();
    for (CategoryNodes& cat : categories_) cat.selected = 0;
    page_ = 0;
    second_home_button_->set_position(design(67, 854));

    for (CategoryNodes& cat : categories_) cat.button->set_position(off_screen::away);
    panel_->set_position(off_screen::away);
    down_menu_->set_position(off_screen::away);
    up_menu_->set_position(off_screen::away);
    finish_button_->set_position(off_screen::away);
    home_button_->set_position(off_screen::away);
    for (CategoryNodes& cat : categories_) park_items(cat.items, [](int) { return off_screen::far_right; });
    hide_all_badges();

    add_particles("coverBackParticles.plist", design(384, 512), 10);
}
