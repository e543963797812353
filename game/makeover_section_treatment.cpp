// A tool at work: every move of the claimed touch carries the tool in hand to the finger and lets
// it work on the face; the release judges the face, plays the reward, flies the tool back and
// schedules the put-back, which returns the button and unlocks the panel. Each tool has its own
// move and release function, found through its row of the tool table.
//
// Scales are compared with the base scale (sx + sy) / 2 on the horizontal factor. A scale-to is
// started on every move that finds its target in range; earlier ones on the same sprite keep
// running until a move sets that sprite's scale at once.
#include <algorithm>
#include <cstdint>

#include "engine/actions/actions.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/makeover_section.h"
#include "game/off_screen.h"

using makeover::index;
using makeover::Tool;
using tiara::Vec2;

namespace act = tiara::actions;

namespace {

bool meets(const tiara::Node& a, const tiara::Node& b) {
    return a.bounding_box().intersects(b.bounding_box());
}

std::uint8_t raised(std::uint8_t opacity, int step, int snap_from) {
    return opacity >= snap_from ? 255 : static_cast<std::uint8_t>(opacity + step);
}

std::uint8_t lowered(std::uint8_t opacity, int step, int snap_below) {
    return opacity <= snap_below ? 0 : static_cast<std::uint8_t>(opacity - step);
}

// What a tool does to a face sprite it meets: start a scale-to, or set the scale at once.
struct ScaleStep {
    static ScaleStep ease(double seconds, float to) { return {true, seconds, to}; }
    static ScaleStep snap(float to) { return {false, 0, to}; }
    bool eases;
    double seconds;
    float scale;
};

}  // namespace

void makeover_section::scale_now(tiara::Sprite& sprite, float scale) {
    sprite.stop_all_actions();
    sprite.set_scale(scale);
}

template <class Sprites, class Choose>
void makeover_section::scale_what_meets(const tiara::Node& tool, const Sprites& sprites, Choose choose) {
    for (tiara::Sprite* sprite : sprites) {
        if (!meets(*sprite, tool)) continue;
        const ScaleStep step = choose(*sprite);
        if (step.eases) {
            sprite->run_action(act::scale_to(step.seconds, step.scale));
        } else {
            scale_now(*sprite, step.scale);
        }
    }
}

Vec2 makeover_section::beside(Vec2 finger, float dx, float dy) const {
    return {finger.x + dx * sx_, finger.y + dy * sy_};
}

tiara::Sprite& makeover_section::carry(Tool tool, Vec2 finger, int z) {
    tiara::Sprite& held = *in_hand[index(tool)];
    held.set_position(finger);
    held.set_z_order(z);
    return held;
}

// A sprite already shrinking would be taken past 0 to a negative scale, which draws it turned
// over: the shrink by a base scale stops at 0.
float makeover_section::shrunk(const tiara::Sprite& sprite) const {
    return std::max(0.0f, sprite.scale_x() - base_scale());
}

void makeover_section::on_touch_moved(const tiara::Touch& touch) {
    const Vec2 finger = touch_location(touch);
    for (Tool tool : makeover::kAllTools) {
        const makeover::ToolRow& row = makeover::tool_row(tool);
        if (this->*row.active == 1) (this->*row.moved)(finger);
    }
}

void makeover_section::on_touch_ended(const tiara::Touch&) {
    for (Tool tool : makeover::kAllTools) {
        const makeover::ToolRow& row = makeover::tool_row(tool);
        if (this->*row.active == 1) (this->*row.released)();
    }
}

// --- Moves ---------------------------------------------------------------------------------

void makeover_section::soap_moved(Vec2 finger) {
    const tiara::Sprite& sponge = carry(Tool::soap, finger, 10);
    const float lather = base_scale(0.9f);
    scale_what_meets(sponge, bubbles, [&](const tiara::Sprite& bubble) {
        return bubble.scale_x() <= lather ? ScaleStep::ease(0.5, lather) : ScaleStep::snap(lather);
    });
    if (meets(sponge, *dirt_mask)) {
        dirt_mask->set_opacity(static_cast<std::uint8_t>(std::max(0, dirt_mask->opacity() - 5)));
    }
}

void makeover_section::towel_moved(Vec2 finger) {
    const tiara::Sprite& towel = carry(Tool::towel, finger, 10);
    scale_what_meets(towel, water_drops, [&](const tiara::Sprite& drop) {
        if (drop.scale_x() > base_scale(0.8f)) return ScaleStep::ease(1.0, shrunk(drop));
        eye_close_sprite->set_visible(false);
        return ScaleStep::snap(0);
    });
}

void makeover_section::shower_moved(Vec2 finger) {
    carry(Tool::shower, finger, 10);
    shower_particles->set_z_order(10);
    shower_particles->set_position(beside(finger, -80, 80));
    nozzle_hitbox->set_position(beside(finger, -80, 80));
    scale_what_meets(*nozzle_hitbox, bubbles, [&](const tiara::Sprite& bubble) {
        return bubble.scale_x() > base_scale(0.9f) ? ScaleStep::ease(1.0, shrunk(bubble)) : ScaleStep::snap(0);
    });
}

void makeover_section::steam_moved(Vec2 finger) {
    tiara::Sprite& steamer = *in_hand[index(Tool::steam)];
    steamer.set_z_order(2);
    steam_particles->set_z_order(2);
    steamer.set_position(finger);
    steam_particles->set_scale(base_scale(0.8f));
    steam_particles->set_position(beside(finger, -20, -30));
}

void makeover_section::bandage_moved(Vec2 finger) { carry(Tool::bandage, finger, 200); }

void makeover_section::hair_remover_moved(Vec2 finger) {
    carry(Tool::hair_remover, finger, 10);
    plucker_hitbox->set_z_order(10);
    plucker_hitbox->set_position(beside(finger, -80, -10));
    scale_what_meets(*plucker_hitbox, hairs, [&](const tiara::Sprite& hair) {
        if (hair.scale_x() <= base_scale(0.8f)) return ScaleStep::snap(0);
        // A new system on every move over a hair still standing.
        last_burst = add_particles("eyebrow.plist", hair.position(), 0, 0.5f);
        return ScaleStep::ease(1.0, shrunk(hair));
    });
}

void makeover_section::pimple_remover_moved(Vec2 finger) {
    carry(Tool::pimple_remover, finger, 10);
    popper_hitbox->set_z_order(10);
    popper_hitbox->set_position(beside(finger, -80, 70));
    scale_what_meets(*popper_hitbox, pimples, [&](const tiara::Sprite& pimple) {
        return pimple.scale_x() > base_scale(0.5f) ? ScaleStep::ease(0.5, 0) : ScaleStep::snap(0);
    });
}

void makeover_section::mask_brush_moved(Vec2 finger) {
    const tiara::Sprite& brush = carry(Tool::mask_brush, finger, 10);
    if (meets(brush, *green_mask)) green_mask->set_opacity(raised(green_mask->opacity(), 2, 250));
    if (meets(brush, *stretch_mask)) stretch_mask->set_opacity(lowered(stretch_mask->opacity(), 2, 5));
}

void makeover_section::green_shower_moved(Vec2 finger) {
    carry(Tool::green_shower, finger, 10);
    shower_particles->set_z_order(10);
    shower_particles->set_position(beside(finger, -80, 80));
    nozzle_hitbox->set_position(beside(finger, -80, 80));
    if (meets(*nozzle_hitbox, *green_mask)) green_mask->set_opacity(lowered(green_mask->opacity(), 2, 5));
}

void makeover_section::cucumber_moved(Vec2 finger) {
    carry(Tool::cucumber, finger, 10);
    if (cucumber_state != 1 || !meets(*cucumber_slice, *cucumber_on_eye)) return;
    cucumber_state = 2;
    cucumber_active = 2;
    cucumber_on_eye->set_visible(true);
    // This ends the use, even when a release moments ago left a fly-back and a put-back under
    // way: the fly-back would carry the parked slice onto the panel for good, and the put-back
    // would take the next tool picked out of the hand.
    cucumber_slice->stop_all_actions();
    unschedule(&makeover_section::button_change_method);
    cucumber_slice->set_position(off_screen::away);
    allbutton_enabled();
}

void makeover_section::final_touch_moved(Vec2 finger) {
    const tiara::Sprite& brush = carry(Tool::final_touch, finger, 10);
    sparkle_trail->set_z_order(brush.z_order() + 2);
    sparkle_trail->set_position(beside(finger, 10, 80));
}

// --- Releases ------------------------------------------------------------------------------

void makeover_section::fly_back(Tool tool) {
    const game::DesignPoint& to = makeover::tool_row(tool).release.fly_to;
    in_hand[index(tool)]->run_action(act::move_to(0.3, design(to)));
}

void makeover_section::schedule_put_back(Tool tool) {
    schedule_once(&makeover_section::button_change_method, makeover::tool_row(tool).release.put_back_delay);
}

void makeover_section::finish(Tool tool) {
    fly_back(tool);
    schedule_put_back(tool);
}

void makeover_section::put_shower_away(Tool tool) {
    stop_all_effects();
    play_effect("wow.mp3");
    nozzle_hitbox->set_position(off_screen::far_right);
    eye_close_sprite->set_visible(false);
    shower_particles->set_position(off_screen::away);
    finish(tool);
}

void makeover_section::soap_released() {
    eye_close_sprite->set_visible(false);
    stop_all_effects();
    play_effect("cool.mp3");
    add_burst("successMiniGame.plist", face_centre(), 0.2f, 7);
    finish(Tool::soap);
}

void makeover_section::towel_released() {
    const bool dry = std::all_of(water_drops.begin(), water_drops.end(),
                                 [](const tiara::Sprite* d) { return d->scale_x() == 0; });
    if (dry) add_burst("level_pa.plist", face_centre(), 0.3f, 7);
    stop_all_effects();
    play_effect("wow.mp3");
    eye_close_sprite->set_visible(false);
    finish(Tool::towel);
}

void makeover_section::shower_released() {
    const bool rinsed = std::all_of(bubbles.begin(), bubbles.begin() + makeover::kRinseTestedBubbles,
                                    [](const tiara::Sprite* b) { return b->scale_x() == 0; });
    if (rinsed) add_burst("progressDoneParticles.plist", face_centre(), std::nullopt, 0);
    if (meets(*nozzle_hitbox, *eye_close_sprite)) {
        for (tiara::Sprite* drop : water_drops) drop->set_visible(true);
    }
    put_shower_away(Tool::shower);
}

void makeover_section::steam_released() {
    stop_all_effects();
    play_effect("cool.mp3");
    add_burst("cofee_pa1.plist", face_centre(), 0.2f, 7);
    eye_close_sprite->set_visible(false);
    steam_particles->set_position(off_screen::away);
    finish(Tool::steam);
}

void makeover_section::bandage_released() {
    const bool on_nose = meets(*bandage_on_face, *in_hand[index(Tool::bandage)]);
    if (on_nose) {
        bandage_placed = 1;
        play_effect("cool.mp3");
        bandage_on_face->set_visible(true);
    }
    fly_back(Tool::bandage);
    if (on_nose) add_burst("sparkls.plist", design(358, 452), 0.5f, 7);
    schedule_put_back(Tool::bandage);
}

void makeover_section::hair_remover_released() {
    eye_close_sprite->set_visible(false);
    plucker_hitbox->set_position(off_screen::far_up);
    finish(Tool::hair_remover);
}

void makeover_section::pimple_remover_released() {
    eye_close_sprite->set_visible(false);
    popper_hitbox->set_position(off_screen::away);
    finish(Tool::pimple_remover);
    // Five times the base scale, not half: pimples never grow, so this rewards every release.
    const bool clear = std::all_of(pimples.begin(), pimples.end(),
                                   [this](const tiara::Sprite* s) { return s->scale_x() < base_scale(5.0f); });
    if (clear) {
        play_effect("ohwow.mp3");
        add_burst("progressDoneParticles.plist", face_centre(), std::nullopt, 0);
    }
}

void makeover_section::mask_brush_released() {
    eye_close_sprite->set_visible(false);
    finish(Tool::mask_brush);
    if (green_mask->opacity() > 250) {
        play_effect("ohwow.mp3");
        add_burst("level_pa.plist", face_centre(), 0.3f, 7);
    }
}

void makeover_section::green_shower_released() {
    put_shower_away(Tool::green_shower);
    if (green_mask->opacity() <= 4) add_burst("cleanParticles.plist", face_centre(), 0.6f, 0);
}

// A slice laid on the eye during the drag ended the use there (the flag is then 2, not 1); a
// release with a slice on the eye already sends this one back to the plate.
void makeover_section::cucumber_released() {
    if (cucumber_state == 1 || cucumber_on_eye->visible()) finish(Tool::cucumber);
}

void makeover_section::final_touch_released() {
    play_effect("pretty.mp3");
    sparkle_trail->set_position(off_screen::far_right);
    fly_back(Tool::final_touch);
    add_burst("cleanParticles.plist", face_centre(), 0.7f, 0);
    schedule_put_back(Tool::final_touch);
}

// --- Put-back ------------------------------------------------------------------------------

void makeover_section::button_change_method(float) {
    for (Tool tool : makeover::kAllTools) {
        const makeover::ToolRow& row = makeover::tool_row(tool);
        int& flag = this->*row.active;
        if (flag != 1) continue;
        flag = 0;
        allbutton_enabled();
        put_back(tool);
    }
}

void makeover_section::put_back(Tool tool) {
    const makeover::ToolRow& row = makeover::tool_row(tool);
    // Its actions run on: the fly-back has ended by now (actions advance before timers and no
    // put-back comes sooner than its fly-back's 0.3 s), a pick-up pulse runs out where the tool
    // waits, and the hair remover keeps the rhythm it has had since the build.
    in_hand[index(tool)]->set_position({row.release.park_x, off_screen::away.y});
    switch (row.pick_up.button) {
        case makeover::ButtonAfter::parked:
            tool_menus[index(tool)]->set_position(design(row.button.put_back_x, row.button.row_y));
            break;
        case makeover::ButtonAfter::swapped:
            tool_items[index(tool)]->set_normal_image(row.button.image);
            tool_items[index(tool)]->set_selected_image(row.button.image);
            break;
        case makeover::ButtonAfter::stays:
            break;
    }
    if (row.trail) (this->*row.trail)->set_position(off_screen::away);
}
