// Building the makeup screen. Children of equal z-order draw in the order added, so the order of
// the build steps below is the drawing order.
#include "game/makeup_section.h"

#include "engine/scene/sprite.h"
#include "game/game_state.h"
#include "game/numbered.h"
#include "host/ad_bridge.h"

using game::nth;
using makeup::Category;
using tiara::Sprite;

bool makeup_section::init() {
    if (!Layer::init()) return false;
    AdBridge::Hide_BoxAD();
    set_keyboard_enabled(true);

    nodes(Category::eye_lens).selected = 1;

    // The looks the dress-up section shows for the categories not chosen on this visit. Eyebrow 10
    // differs from the eyebrow image 1 this screen starts with; both are as intended.
    game_state::reset_makeup_looks();

    set_touch_enabled(true);
    measure_screen();

    add_face();
    dressup_button_ = add_sprite("coman_next_Button.png", design(708, 880));
    home_button_ = add_sprite("level_btn_final.png", design(60, 880));
    add_tools();
    bar_background_ = add_sprite("makeover_Panel.png", design(384, 81));
    add_bar_and_panel_buttons();
    item_page_ = 1;
    bar_page_ = 1;
    panel_background_ = add_sprite("comman_Panel.png", design(712, 494.061615), 0, 1.1f, 1.0f);
    add_category_buttons();
    add_items();
    game_trailer_create(56.999359, 759.999878);
    add_badges();

    schedule(&makeup_section::GetFree_Checker, 0.1f);
    register_touch_listener(*this);
    return true;
}

void makeup_section::add_face() {
    auto face_layer = [this](Category c) {
        const makeup::CategoryInfo& info = makeup::info(c);
        nodes(c).face = add_sprite(info.face_at_build, design(info.face_position));
    };
    background_ = add_sprite("makeover_BG.png", design(384, 512));
    body_ = add_sprite("Character_Body.png", design(384, 512));
    hair_ = add_sprite("makeup_hair.png", design(384, 512));
    face_layer(Category::eyebrow);
    face_layer(Category::lips);
    face_layer(Category::eye_shadow);  // under the eye
    eye_ = add_sprite("Eye.png", design(384, 512));
    face_layer(Category::eye_lens);  // over the eye
    face_layer(Category::eyelash);
    face_layer(Category::blush);
}

void makeup_section::add_tools() {
    for (Category c : makeup::tool_add_order) {
        const makeup::ToolInfo& tool = makeup::info(c).tool;
        const std::string image = tool.numbered ? numbered(tool.image, 1) : tool.image;
        nodes(c).tool = add_sprite(image, design(59000, 417));
    }
}

void makeup_section::add_bar_and_panel_buttons() {
    bar_next_menu_ =
        add_image_menu("Next_Button.png", [this] { down_next_method(); }, design(721.425049, 80.830727), 1).menu;
    bar_back_menu_ =
        add_image_menu("Back_Button.png", [this] { down_prev_method(); }, design(4300.657238, 80.830727), 1).menu;
    // The Down button is built 9 units lower than where paging puts it.
    add_down_up(design(720, 210), design(7300, 765), 5);
}

void makeup_section::add_category_buttons() {
    for (Category c : makeup::every_category) {
        const makeup::CategoryInfo& info = makeup::info(c);
        nodes(c).button = add_sprite(info.button_image, design(info.bar_at_build));
    }
}

void makeup_section::add_items() {
    for (Category c : makeup::every_category) {
        const makeup::CategoryInfo& info = makeup::info(c);
        for (int n = 1; n <= makeup::items_per_category; ++n) {
            const bool on_view = c == Category::eye_lens && n <= makeup::slot_count;
            const double x = on_view ? makeup::item_on_view_x : makeup::item_waiting_x;
            nth(nodes(c).items, n) =
                add_sprite(numbered(info.item_image, n), design(x, makeup::item_y(n)));
        }
    }
}

void makeup_section::add_badges() {
    for (int k = 1; k <= makeup::slot_count; ++k) {
        for (Category c : makeup::badge_order) {
            Sprite* badge =
                add_sprite("Get_free_50.png", design(makeup::item_on_view_x, nth(makeup::slot_y, k)), 0, 0.8f, 0.8f);
            badge->set_visible(false);
            nth(nodes(c).badges, k) = badge;
        }
    }
    // Shown without looking at the unlock state; the checker hides them if it is already free.
    nth(nodes(Category::eye_lens).badges, 2)->set_visible(true);
    nth(nodes(Category::eye_lens).badges, 4)->set_visible(true);
}

void makeup_section::on_key_released(tiara::KeyCode) { open_exit_popup(true); }
