/*
 * Builds an exit pop-up over the current screen and handles its YES, NO and MORE buttons from raw
 * touches. The shown state lives in open_check, which is 1 from building until YES or NO closes
 * the pop-up. Closing takes two steps: touch-down resets the flag and swaps the ads back, and the
 * end or cancellation of that touch stops the listener swallowing touches.
 */
#include "game/exit_pop_up_ad_view.h"

#include "engine/input/touch_listener.h"
#include "engine/runtime/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/game_state.h"
#include "game/level_screen.h"
#include "game/off_screen.h"
#include "host/ad_bridge.h"

using tiara::Director;
using tiara::Sprite;
using tiara::Vec2;

bool Exit_PopUp_Ad_View::init() {
    if (!Layer::init()) return false;
    set_keyboard_enabled(true);
    set_touch_enabled(true);
    measure_screen();

    open_check = 1;
    AdBridge::Hide_Banner();
    AdBridge::Show_BoxAD_portrait_Top();

    // The full-window backdrop, deliberately not scaled.
    auto item = tiara::MenuItem::create("lt_Exit_trans-bg.png", "lt_Exit_trans-bg.png", [this] { bg_METHOD(); });
    // Keep the raw pointer before the move: the menu then owns the item, and the local unique
    // pointer can no longer reach it.
    bg_item = item.get();
    auto menu = tiara::Menu::create(std::move(item));
    bg_item->set_position(window_centre());
    menu->set_position(0, 0);
    bg_menu = add_child(std::move(menu), 0);

    box = add_sprite("Lt_exit_box.png", design(367.999176, 253.000137), 2);
    yes_button = add_sprite("Exit_PopUp_YES.png", design(178.999298, 77.000237), 2, 0.7f, 0.7f);
    no_button = add_sprite("Exit_PopUp_NO.png", design(552.999023, 77.000237), 2, 0.7f, 0.7f);
    more_button = add_sprite("Exit_PopUp_MORE.png", design(366.999176, 77.000237), 2, 0.7f, 0.7f);

    // Bound to the NO button rather than the pop-up, so the listener ranks with a node drawn above
    // everything in the section, and lives as long as that button stays in the scene.
    listener = register_touch_listener(*no_button, true);
    // A cancelled touch must finish the closing too, or closing_touch_ would stay set and the
    // listener would go on swallowing.
    listener->on_cancelled = [this](const tiara::Touch&) { end_closing_touch(); };
    return true;
}

void Exit_PopUp_Ad_View::bg_METHOD() {}

bool Exit_PopUp_Ad_View::on_touch_began(const tiara::Touch& touch) {
    touch_point_ = touch_location(touch);
    const Vec2 p = touch_point_;
    if (yes_button->bounding_box().contains(p)) {
        close();
        Director::instance().replace_scene(level_screen::scene());
    } else if (no_button->bounding_box().contains(p)) {
        close();
        // The pop-up itself stays until the scene ends.
        bg_menu->set_position(off_screen::above);
        yes_button->set_position(off_screen::above);
        no_button->set_position(off_screen::above);
        more_button->set_position(off_screen::above);
        box->set_position(off_screen::above);
    } else if (more_button->bounding_box().contains(p)) {
        // MORE leaves the pop-up open: open_check stays 1 and closing_touch_ is not set.
        play_effect("P042_flower.mp3");
        AdBridge::Show_MoreGames();
    }
    return true;
}

void Exit_PopUp_Ad_View::on_touch_moved(const tiara::Touch& touch) { touch_point_ = touch_location(touch); }

void Exit_PopUp_Ad_View::on_touch_ended(const tiara::Touch& touch) {
    touch_point_ = touch_location(touch);
    end_closing_touch();
}

// Shared by YES and NO. Swallowing is left on here because the closing touch is still down.
void Exit_PopUp_Ad_View::close() {
    open_check = 0;
    closing_touch_ = true;
    play_effect("P042_flower.mp3");
    AdBridge::Show_Banner_Top();
    AdBridge::Hide_BoxAD();
}

// Does nothing for touches that closed nothing, so swallowing stays on while the pop-up is open;
// clearing the flag makes it run once per closing.
void Exit_PopUp_Ad_View::end_closing_touch() {
    if (!closing_touch_) return;
    closing_touch_ = false;
    listener->set_swallow_touches(false);
}
