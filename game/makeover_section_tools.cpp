// A finger coming down: the home sprite, peeling the bandage, lifting the cucumber; the eleven
// tool buttons that put a tool in hand; and the input lock over the panel.
#include "engine/actions/actions.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/makeover_section.h"
#include "game/off_screen.h"

using makeover::index;
using makeover::Tool;
using tiara::Vec2;

bool makeover_section::on_touch_began(const tiara::Touch& touch) {
    const Vec2 p = touch_location(touch);
    // The three hit tests are independent and none returns early, so a single touch can open the
    // pop-up, peel the bandage and lift the slice if their boxes overlap.
    if (home_sprite->bounding_box().contains(p)) open_exit_popup(true);
    // The flag stays at 1 after the peel; moving the bandage away is what takes its box out from
    // under later touches.
    if (bandage_placed == 1 && bandage_on_face->bounding_box().contains(p)) {
        bandage_on_face->set_position(off_screen::farthest_right);
        blackhead_sprite->set_position(off_screen::farthest_right);
        add_burst("coverBackParticles.plist", face_centre(), 0.7f, 0);
    }
    // Going back to state 1 lets cucumber_moved lay a slice again. The sprite is only hidden, not
    // moved, because its box is still the target that the next slice is tested against.
    if (cucumber_state == 2 && cucumber_on_eye->bounding_box().contains(p)) {
        cucumber_state = 1;
        cucumber_on_eye->set_visible(false);
        add_burst("progressDoneParticles.plist", face_centre(), std::nullopt, 0);
    }
    // Claims the touch even when it hit nothing, since the drag and release of a tool in hand
    // arrive through this same touch.
    return true;
}

void makeover_section::add_burst(const char* file, Vec2 at, std::optional<float> duration, int z) {
    last_burst = add_particles(file, at, z, 1.0f, duration);
}

void makeover_section::run_squash_pulse(tiara::Sprite& sprite) {
    namespace act = tiara::actions;
    // Stretches the width, then the height, by a tenth, returning to the screen factors after
    // each, 0.4 s in all. With sx_ 0.5 and sy_ 0.6, x runs 0.5, 0.55, 0.5 and then y runs 0.6,
    // 0.66, 0.6.
    sprite.run_action(act::sequence(act::scale_to(0.1, 1.1f * sx_, sy_), act::scale_to(0.1, sx_, sy_),
                                    act::scale_to(0.1, sx_, 1.1f * sy_), act::scale_to(0.1, sx_, sy_)));
}

void makeover_section::pick_up(Tool tool) {
    const makeover::ToolRow& row = makeover::tool_row(tool);
    const makeover::PickUp& how = row.pick_up;
    if (how.voice) {
        const unsigned sound = play_effect(how.voice, how.voice_loops);
        // A voice that plays once leaves the stored id alone, so it keeps naming the latest loop.
        if (how.voice_loops) looping_sound = sound;
    }
    if (how.plays_picked) play_effect("tools_picked.mp3");
    // From here on_touch_moved and on_touch_ended call this row's functions, until
    // button_change_method clears the flag or a laid cucumber slice sets it to 2.
    this->*row.active = 1;
    if (how.closes_eyes) eye_close_sprite->set_visible(true);
    tiara::Sprite& held = *in_hand[index(tool)];
    held.set_position(design(how.spot));
    if (how.pulse) run_squash_pulse(held);
    allbutton_desabled();
    // put_back switches on the same value to undo this, so a new case needs its counterpart there.
    switch (how.button) {
        case makeover::ButtonAfter::parked:
            tool_menus[index(tool)]->set_position(off_screen::far_right);
            break;
        case makeover::ButtonAfter::swapped:
            tool_items[index(tool)]->set_normal_image(how.held_image);
            tool_items[index(tool)]->set_selected_image(how.held_image);
            break;
        case makeover::ButtonAfter::stays:
            break;
    }
}

void makeover_section::shoap_method() { pick_up(Tool::soap); }
void makeover_section::towel_method() { pick_up(Tool::towel); }

// The towel leaves dried drops at scale 0; without the reset, showing them at the next release
// would draw nothing.
void makeover_section::shower_method() {
    green_mask->set_opacity(0);
    pick_up(Tool::shower);
    // Ready to be shown at the release and dried by the towel: the uniform base scale.
    for (tiara::Sprite* drop : water_drops) scale_now(*drop, base_scale());
}

void makeover_section::steem_method() { pick_up(Tool::steam); }
void makeover_section::blekets_method() { pick_up(Tool::bandage); }
void makeover_section::hairremover_method() { pick_up(Tool::hair_remover); }
void makeover_section::pimpleremover_method() { pick_up(Tool::pimple_remover); }
void makeover_section::facial_method() { pick_up(Tool::mask_brush); }
void makeover_section::green_shower_method() { pick_up(Tool::green_shower); }
void makeover_section::cucumberButton_Method() { pick_up(Tool::cucumber); }
void makeover_section::lotion_method() { pick_up(Tool::final_touch); }

std::vector<tiara::MenuItem*> makeover_section::panel_items() const {
    std::vector<tiara::MenuItem*> items;
    for (Tool tool : makeover::kLockOrder) items.push_back(tool_items[index(tool)]);
    items.push_back(next_item);
    items.push_back(back_item);
    return items;
}

// The screen's own listener keeps hit-testing the face: only the panel's menu items are locked.
void makeover_section::allbutton_desabled() { set_buttons_enabled(false, panel_items()); }

// Locks are not counted: one call frees the whole panel, whether it comes from a page settling, a
// put-back or a slice laid on the eye.
void makeover_section::allbutton_enabled() { set_buttons_enabled(true, panel_items()); }
