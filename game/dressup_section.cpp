// The dress-up screen as built: every sprite, menu, timer and listener, in the order that decides
// the drawing order.
#include "game/dressup_section.h"

#include "engine/scene/sprite.h"
#include "game/numbered.h"
#include "host/ad_bridge.h"

using game::nth;
using namespace dressup;
using tiara::Sprite;

bool dressup_section::init() {
    if (!Layer::init()) return false;
    AdBridge::Hide_BoxAD();
    set_keyboard_enabled(true);
    nodes(Category::dress).selected = 1;
    page_ = 1;
    set_touch_enabled(true);
    measure_screen();

    add_looks();
    add_controls();
    add_panel_items();
    game_trailer_create(607.999084, 877.999817);
    add_badges();

    schedule(&dressup_section::GetFree_Checker, 0.1f);
    register_touch_listener(*this);
    return true;
}

// Background, finish and home buttons, the character, her makeup and the seven worn items.
void dressup_section::add_looks() {
    const tiara::Vec2 centre = window_centre();
    background_ = add_sprite("dressup_bg.png", centre, 0);
    finish_button_ = add_sprite("coman_next_Button.png", design(708, 880), 0);
    home_button_ = add_sprite("level_btn_final.png", design(67, 880), 0);
    character_ = add_sprite("dressup_character.png", centre, 0);

    for (std::size_t i = 0; i < look_count; ++i) {
        const LookInfo& look = looks[i];
        const std::string image = look.variable ? numbered(look.pattern, *look.variable) : look.pattern;
        looks_[i] = add_sprite(image, design(look.at), look.z, look.scale_x, look.scale_y);
    }

    for (Category c : worn_build_order) {
        const CategoryInfo& cat = info(c);
        nodes(c).worn = add_sprite(numbered(cat.worn_pattern, cat.worn_at_build), centre, 1);
    }
}

// Down and Up menus, the panel, the category column and the second home button.
void dressup_section::add_controls() {
    add_down_up(design(735, 185.651337), design(7300, 764), 2);

    panel_ = add_sprite("comman_Panel.png", design(712, 479), 0, 1.1f, 1.0f);

    for (Category c : button_build_order) {
        const CategoryInfo& cat = info(c);
        nodes(c).button = add_sprite(cat.button_image, design(67, cat.button_y), 2, 0.7f, 0.7f);
    }

    second_home_button_ = add_sprite("level_btn_final.png", design(6700, 854), 2);
}

// All 70 items; the dress category opens on page 1, everything else waits parked.
void dressup_section::add_panel_items() {
    for (Category c : item_build_order) {
        const CategoryInfo& cat = info(c);
        for (int n = 1; n <= items_per_category; ++n) {
            const bool shown = c == Category::dress && n <= 4;
            const tiara::Vec2 at = design(shown ? column_x : parked_x, nth(common_rows, row_of(n)));
            nth(nodes(c).items, n) = add_sprite(numbered(cat.item_pattern, n), at, 0, cat.item_scale, cat.item_scale);
        }
    }
}

// Four hidden badges per category, all on the spots of dress items 2 (badges 1, 3) and 4 (2, 4).
void dressup_section::add_badges() {
    const CategoryNodes& dress = nodes(Category::dress);
    for (int n = 1; n <= badges_per_category; ++n) {
        const tiara::Vec2 at = nth(dress.items, n % 2 == 1 ? 2 : 4)->position();
        for (Category c : badge_build_order) {
            Sprite* badge = add_sprite("Get_free_50.png", at, 0, 0.8f, 0.8f);
            badge->set_visible(false);
            nth(nodes(c).badges, n) = badge;
        }
    }
    // Shown whatever GetFree_Dress says; for a freed category the checker hides them 0.1 s later.
    nth(dress.badges, 1)->set_visible(true);
    nth(dress.badges, 2)->set_visible(true);
}

void dressup_section::on_key_released(tiara::KeyCode) { open_exit_popup(false); }
