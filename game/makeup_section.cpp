#include "game/makeup_section.h"

bool makeup_section::init() {
    if (!Layer::init()) return false;
    set_keyboard_enabled(true);
    set_touch_enabled(true);
    measure_screen();
    register_touch_listener(*this);
    return true;
}

void makeup_section::on_key_released(tiara::KeyCode) { open_exit_popup(true); }
