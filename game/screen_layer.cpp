/*
 * Turns points and sizes of the 768 x 1024 design into window units and builds sprites, particle
 * systems and one-item menus from them, each handed to the layer as a child. measure_screen() has
 * to run first: the two factors start at 0, so anything placed or scaled before it would land on
 * the origin with no size. The building helpers multiply scales themselves but take positions
 * already in screen units, so design points go through design() first. Sounds and the touch
 * listener go through the shared Director.
 */
#include "game/screen_layer.h"

#include "engine/particles/particle_system.h"
#include "engine/runtime/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/exit_pop_up_ad_view.h"
#include "game/game_state.h"
#include "host/ad_bridge.h"

using tiara::Director;
using tiara::Vec2;

bool ScreenLayer::on_touch_began(const tiara::Touch&) { return true; }
void ScreenLayer::on_touch_moved(const tiara::Touch&) {}
void ScreenLayer::on_touch_ended(const tiara::Touch&) {}

// The axes scale separately, so a 1536 x 1024 window gives sx 2 and sy 1, and images stretch with
// it.
void ScreenLayer::measure_screen() {
    win_size_ = Director::instance().window_size();
    sx_ = win_size_.width / 768.0f;
    sy_ = win_size_.height * (1.0f / 1024.0f);
}

Vec2 ScreenLayer::design(double x, double y) const {
    return {static_cast<float>(x * sx_), static_cast<float>(y * sy_)};
}

// Averaging gives one factor for both axes: with sx 2 and sy 1, base_scale(1) is 1.5.
float ScreenLayer::base_scale(float f) const { return f * (sx_ + sy_) / 2; }

tiara::Sprite* ScreenLayer::add_sprite(const std::string& image, Vec2 at, int z, float fx, float fy) {
    auto sprite = tiara::Sprite::create(image);
    sprite->set_position(at);
    sprite->set_scale(fx * sx_, fy * sy_);
    return add_child(std::move(sprite), z);
}

tiara::ParticleSystem* ScreenLayer::add_particles(const char* file, Vec2 at, int z, float f,
                                                  std::optional<float> duration) {
    auto system = tiara::ParticleSystem::create(file);
    system->set_position(at);
    system->set_scale(f * sx_, f * sy_);
    if (duration) system->set_duration(*duration);
    return add_child(std::move(system), z);
}

ImageMenu ScreenLayer::add_image_menu(const char* image, std::function<void()> on_tap, Vec2 at, int z, float f) {
    auto item = tiara::MenuItem::create(image, image, std::move(on_tap));
    item->set_scale(f * sx_, f * sy_);
    // Taken before the move below hands the item to the menu; the pointer does not own it and must
    // not be used once the menu is gone.
    tiara::MenuItem* const held_item = item.get();
    auto menu = tiara::Menu::create(std::move(item));
    menu->set_position(at);
    return {held_item, add_child(std::move(menu), z)};
}

Vec2 ScreenLayer::touch_location(const tiara::Touch& touch) { return touch.location(); }

tiara::TouchListener* ScreenLayer::register_touch_listener(tiara::Node& bind_to, bool swallow) {
    auto listener = std::make_unique<tiara::TouchListener>();
    // The handlers are virtual, so a screen's overrides run. The callbacks capture this, so the
    // listener must not fire after the screen is destroyed, which matters when bind_to is another
    // node.
    listener->on_began = [this](const tiara::Touch& t) { return on_touch_began(t); };
    listener->on_moved = [this](const tiara::Touch& t) { on_touch_moved(t); };
    listener->on_ended = [this](const tiara::Touch& t) { on_touch_ended(t); };
    listener->set_swallow_touches(swallow);
    return Director::instance().events().add_touch_listener(std::move(listener), bind_to);
}

unsigned ScreenLayer::play_effect(const char* file, bool loop) {
    return Director::instance().audio().play_effect(file, loop, 1.0f, 0.0f, 1.0f);
}

void ScreenLayer::stop_effect(unsigned id) { Director::instance().audio().stop_effect(id); }

void ScreenLayer::stop_all_effects() { Director::instance().audio().stop_all_effects(); }

void ScreenLayer::play_tap_sound() { play_effect("Button_Click.mp3"); }

void ScreenLayer::game_vedio_show() { play_tap_sound(); }

void ScreenLayer::more_show() {
    play_tap_sound();
    AdBridge::Show_MoreGames();
}

void ScreenLayer::game_trailer_create(double more_x, double more_y) {
    const ImageMenu trailer =
        add_image_menu("loding_scr_Game_Trailor.png", [this] { game_vedio_show(); }, design(-200, 873), 1, 0.7f);
    trailer_item_ = trailer.item;
    trailer_menu_ = trailer.menu;

    const ImageMenu more =
        add_image_menu("more_one_More.png", [this] { more_show(); }, design(more_x, more_y), 1, 1.1f);
    more_item_ = more.item;
    more_menu_ = more.menu;
}

// Items are dereferenced unchecked, so the trailer and more-games items can be listed only after
// game_trailer_create().
void ScreenLayer::set_buttons_enabled(bool enabled, const std::vector<tiara::MenuItem*>& items) {
    set_touch_enabled(enabled);
    for (tiara::MenuItem* item : items) item->set_enabled(enabled);
}

void ScreenLayer::open_exit_popup(bool with_tap_sound) {
    // A screen already on its way out (YES or the makeup hand-off, carried out at the next frame)
    // opens none: its pop-up would go with it and leave open_check set on the next screen.
    if (open_check != 0 || Director::instance().has_pending_scene()) return;
    if (with_tap_sound) play_tap_sound();
    // A failed build is only logged: the screen carries on without a pop-up, though the tap sound
    // has already played.
    tiara::Result<std::unique_ptr<Exit_PopUp_Ad_View>> popup = Exit_PopUp_Ad_View::create();
    if (popup) add_child(std::move(popup).value(), 2000);
    else tiara::log_error(popup.error());
}
