/*
 * Builds the title screen and runs it with entrance actions, one-shot timers and touches. The
 * build stores the sprites in members that the timer callbacks and the touch handler use later. A
 * touch on play only schedules the change of scene, which leaves the tap sound and the pulse half
 * a second before the screen is replaced.
 */
#include "game/hello_world.h"

#include "engine/actions/actions.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/director.h"
#include "engine/scene/sprite.h"
#include "game/level_screen.h"
#include "host/ad_bridge.h"

namespace act = tiara::actions;
using tiara::Director;
using tiara::Sprite;
using tiara::Vec2;

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    AdBridge::Hide_BoxAD();
    set_keyboard_enabled(true);
    set_touch_enabled(true);
    measure_screen();
    const Vec2 centre = window_centre();

    background_ = add_sprite("main_BG.png", centre);

    curtain_ = add_sprite("Curtain_main_Scr.png", centre);

    auto particles = tiara::ParticleSystem::create("coverBackParticles.plist");
    particles->set_position(centre);
    particles_ = add_child(std::move(particles));

    // z-order 2: above every other node of the screen, the menus included.
    character_ = add_sprite("main_Character.png", design(283, -2000), 2);
    // Climbs from far below the design area and arrives after 1.0 s, before the idle loops start
    // at 1.3 s.
    character_->run_action(act::move_to(1.0, design(233, 317)));

    title_ = add_sprite("Tittle_01.png", design(371, 762), 0, 0.0f, 0.0f);
    // Four steps of 0.2 s take the title from nothing to its base scale by 0.8 s, overshooting to
    // 1.1 on the way.
    title_->run_action(act::sequence(act::scale_to(0.2, base_scale(1.1f)), act::scale_to(0.2, base_scale(1.0f)),
                                     act::scale_to(0.2, base_scale(1.1f)), act::scale_to(0.2, base_scale(1.0f))));

    play_ = add_sprite("Play.png", design(406.963287, -297));
    // Overshoots (545, 417) and settles there after 1.0 s. The idle swing takes its centre from
    // wherever the button is at 1.3 s, so a longer move here needs a later timer.
    play_->run_action(act::ease_back_out(act::move_to(1.0, design(545, 417))));

    schedule_once(&HelloWorld::animation_apply, 1.3f);
    game_trailer_create(545.999023, 195.000168);
    register_touch_listener(*this);
    return true;
}

void HelloWorld::animation_apply(float) {
    play_effect("welcome.mp3");

    character_->run_action(act::repeat_forever(
        act::sequence(act::scale_to(1.0, base_scale(1.02f)), act::scale_to(1.0, base_scale(1.0f)))));

    // The swing is 5 engine units either side, deliberately not scaled.
    const Vec2 at = play_->position();
    // The first leg covers 5 units from the centre; after that each leg crosses 10 units from one
    // side to the other.
    play_->run_action(act::repeat_forever(
        act::sequence(act::move_to(0.5, {at.x + 5, at.y}), act::move_to(0.5, {at.x - 5, at.y}))));

    // One round takes 2.6 s. The scale pulse plays while the title is still tilted at -2 degrees,
    // and the next round turns it back to 2.
    title_->run_action(act::repeat_forever(
        act::sequence(act::rotate_to(1.0, 2), act::rotate_to(1.0, -2), act::scale_to(0.3, base_scale(1.1f)),
                      act::scale_to(0.3, base_scale(1.0f)))));
}

void HelloWorld::levelsceen_move(float) { Director::instance().replace_scene(level_screen::scene()); }

// The targets are absolute, so the second step aims at the base scale whatever size an idle loop
// had reached at the touch.
void HelloWorld::press_pulse(tiara::Node& node) {
    node.run_action(act::sequence(act::scale_to(0.1, base_scale(1.05f)), act::scale_to(0.1, base_scale(1.0f))));
}

bool HelloWorld::on_touch_began(const tiara::Touch& touch) {
    const Vec2 p = touch_location(touch);
    if (play_->bounding_box().contains(p)) {
        play_tap_sound();
        press_pulse(*play_);
        // Touching again restarts this one timer, so the chooser comes once, after the last touch.
        schedule_once(&HelloWorld::levelsceen_move, 0.5f);
    }
    // A separate test, not an alternative to play: a touch inside both boxes pulses both. The
    // title does nothing else.
    if (title_->bounding_box().contains(p)) press_pulse(*title_);
    return true;
}

void HelloWorld::on_key_released(tiara::KeyCode) { Director::instance().end(); }
