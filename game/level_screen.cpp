/*
 * Builds the section chooser and turns touches and key releases into scene changes. The three
 * section buttons share one path that receives the section's scene function, while the back button
 * and the keys return to the title screen. Bounding boxes of the sprites decide what was touched;
 * there are no menu items for these buttons.
 */
#include "game/level_screen.h"

#include "engine/actions/actions.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/director.h"
#include "engine/scene/sprite.h"
#include "game/dressup_section.h"
#include "game/game_state.h"
#include "game/hello_world.h"
#include "game/makeover_section.h"
#include "game/makeup_section.h"
#include "host/ad_bridge.h"

namespace act = tiara::actions;
using tiara::Director;
using tiara::Sprite;
using tiara::Vec2;

bool level_screen::init() {
    if (!Layer::init()) return false;
    AdBridge::Hide_BoxAD();
    set_keyboard_enabled(true);

    // Sets only the six makeup looks. The unlock states and open_check keep their values across
    // visits.
    game_state::reset_makeup_looks();

    set_touch_enabled(true);
    measure_screen();
    const Vec2 centre = window_centre();

    background_ = add_sprite("level_BG.png", centre);

    curtain_ = add_sprite("Curtain_Top.png", centre);

    auto particles = tiara::ParticleSystem::create("coverBackParticles.plist");
    particles->set_position(centre);
    particles_ = add_child(std::move(particles));

    title_ = add_sprite("level_tittal.png", design(389.024902, 855.422546));
    // One round takes 1.6 s: a second of fading to opacity 150 and back to 255, then 0.6 s of
    // growing by a tenth and shrinking. Being in one sequence, fade and scaling do not overlap.
    title_->run_action(act::repeat_forever(act::sequence(act::fade_to(0.5, 150), act::fade_to(0.5, 255),
                                                         act::scale_to(0.3, base_scale(1.1f)),
                                                         act::scale_to(0.3, base_scale(1.0f)))));

    // The makeup button has its angles the other way round, so it leans against the other two at
    // every moment of the swing.
    spa_ = add_swinging_button("Spa.png", 187, 602, -5, 5);
    makeup_ = add_swinging_button("MakeUp.png", 563, 602, 5, -5);
    dressup_ = add_swinging_button("DeressUp.png", 378, 212, -5, 5);

    back_ = add_sprite("Back_Button.png", design(50, 80));

    game_trailer_create(680.998962, 89.000237);
    register_touch_listener(*this);
    return true;
}

// A swing lasts 2 s and ends at 0 degrees, so the repeats join without a jump. With -5 and 5 the
// speed stays even: 5 degrees in 0.5 s, 10 in 1.0 s, 5 in 0.5 s.
Sprite* level_screen::add_swinging_button(const char* image, double x, double y, float first, float second) {
    Sprite* raw = add_sprite(image, design(x, y));
    raw->run_action(act::repeat_forever(
        act::sequence(act::rotate_to(0.5, first), act::rotate_to(1.0, second), act::rotate_to(0.5, 0))));
    return raw;
}

// Takes the scene function instead of a finished scene, so a section is built only once its button
// has been touched.
void level_screen::open_section(std::unique_ptr<tiara::Scene> (*section_scene)()) {
    // The interstitial request goes out before the sound and before the section is built.
    AdBridge::Show_InterstitialAD();
    play_tap_sound();
    Director::instance().replace_scene(section_scene());
}

// The tests are independent and none returns early, so the four buttons must be laid out with
// their boxes apart; a touch inside two of them would run both branches.
bool level_screen::on_touch_began(const tiara::Touch& touch) {
    const Vec2 p = touch_location(touch);
    if (spa_->bounding_box().contains(p)) open_section(&makeover_section::scene);
    if (makeup_->bounding_box().contains(p)) open_section(&makeup_section::scene);
    if (dressup_->bounding_box().contains(p)) open_section(&dressup_section::scene);
    if (back_->bounding_box().contains(p)) {
        play_tap_sound();
        Director::instance().replace_scene(HelloWorld::scene());
    }
    return true;
}

// Leads to the same place as the back button, but without the tap sound.
void level_screen::on_key_released(tiara::KeyCode) { Director::instance().replace_scene(HelloWorld::scene()); }
