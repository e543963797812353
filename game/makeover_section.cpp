#include "game/makeover_section.h"

bool makeover_section::init() {
    if (!Layer::init()) return false;
    set_keyboard_enabled(true);
    set_touch_enabled(true);
    measure_screen();
    register_touch_listener(*this);
    return true;
}

void makeover_section::on_key_released(tiara::KeyCode) { open_exit_popup(true); }
