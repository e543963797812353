// A tool at work: every move of the claimed touch carries the tool in hand to the finger and lets
// it work on the face; the release judges the face, plays the reward, flies the tool back and
// schedules the put-back, which returns the button and unlocks the panel.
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

}  // namespace

void makeover_section::scale_now(tiara::Sprite& sprite, float scale) {
    sprite.stop_all_actions();
    sprite.set_scale(scale);
}

void makeover_section::on_touch_moved(const tiara::Touch& touch) {
    const Vec2 p = touch_location(touch);
    // P + (dx, dy) in design units.
    const auto off = [&](float dx, float dy) { return Vec2{p.x + dx * sx_, p.y + dy * sy_}; };
    const auto carry = [&](Tool tool, int z) {
        tiara::Sprite& held = *in_hand[index(tool)];
        held.set_position(p);
        held.set_z_order(z);
        return &held;
    };
    // A sprite already shrinking would be taken past 0 to a negative scale, which draws it
    // turned over: the shrink by a base scale stops at 0.
    const auto shrunk = [this](const tiara::Sprite& sprite) {
        return std::max(0.0f, sprite.scale_x() - base_scale());
    };

    if (soap_active == 1) {
        tiara::Sprite* sponge = carry(Tool::soap, 10);
        const float lather = base_scale(0.9f);
        for (tiara::Sprite* bubble : bubbles) {
            if (!meets(*bubble, *sponge)) continue;
            if (bubble->scale_x() <= lather) {
                bubble->run_action(act::scale_to(0.5, lather));
            } else {
                scale_now(*bubble, lather);
            }
        }
        if (meets(*sponge, *dirt_mask)) {
            dirt_mask->set_opacity(static_cast<std::uint8_t>(std::max(0, dirt_mask->opacity() - 5)));
        }
    }
    if (towel_active == 1) {
        tiara::Sprite* towel = carry(Tool::towel, 10);
        for (tiara::Sprite* drop : water_drops) {
            if (!meets(*drop, *towel)) continue;
            if (drop->scale_x() > base_scale(0.8f)) {
                drop->run_action(act::scale_to(1.0, shrunk(*drop)));
            } else {
                scale_now(*drop, 0);
                eye_close_sprite->set_visible(false);
            }
        }
    }
    if (shower_active == 1) {
        carry(Tool::shower, 10);
        shower_particles->set_z_order(10);
        shower_particles->set_position(off(-80, 80));
        nozzle_hitbox->set_position(off(-80, 80));
        for (tiara::Sprite* bubble : bubbles) {
            if (!meets(*bubble, *nozzle_hitbox)) continue;
            if (bubble->scale_x() > base_scale(0.9f)) {
                bubble->run_action(act::scale_to(1.0, shrunk(*bubble)));
            } else {
                scale_now(*bubble, 0);
            }
        }
    }
    if (steam_active == 1) {
        tiara::Sprite& steamer = *in_hand[index(Tool::steam)];
        steamer.set_z_order(2);
        steam_particles->set_z_order(2);
        steamer.set_position(p);
        steam_particles->set_scale(base_scale(0.8f));
        steam_particles->set_position(off(-20, -30));
    }
    if (bandage_active == 1) carry(Tool::bandage, 200);
    if (pimple_remover_active == 1) {
        carry(Tool::pimple_remover, 10);
        popper_hitbox->set_z_order(10);
        popper_hitbox->set_position(off(-80, 70));
        for (tiara::Sprite* pimple : pimples) {
            if (!meets(*pimple, *popper_hitbox)) continue;
            if (pimple->scale_x() > base_scale(0.5f)) {
                pimple->run_action(act::scale_to(0.5, 0));
            } else {
                scale_now(*pimple, 0);
            }
        }
    }
    if (hair_remover_active == 1) {
        carry(Tool::hair_remover, 10);
        plucker_hitbox->set_z_order(10);
        plucker_hitbox->set_position(off(-80, -10));
        for (tiara::Sprite* hair : hairs) {
            if (!meets(*hair, *plucker_hitbox)) continue;
            if (hair->scale_x() > base_scale(0.8f)) {
                // A new system on every move over a hair still standing.
                last_burst = add_particles("eyebrow.plist", hair->position(), 0, 0.5f);
                hair->run_action(act::scale_to(1.0, shrunk(*hair)));
            } else {
                scale_now(*hair, 0);
            }
        }
    }
    if (mask_brush_active == 1) {
        tiara::Sprite* brush = carry(Tool::mask_brush, 10);
        if (meets(*brush, *green_mask)) green_mask->set_opacity(raised(green_mask->opacity(), 2, 250));
        if (meets(*brush, *stretch_mask)) stretch_mask->set_opacity(lowered(stretch_mask->opacity(), 2, 5));
    }
    if (final_touch_active == 1) {
        tiara::Sprite* brush = carry(Tool::final_touch, 10);
        sparkle_trail->set_z_order(brush->z_order() + 2);
        sparkle_trail->set_position(off(10, 80));
    }
    if (cucumber_active == 1) {
        carry(Tool::cucumber, 10);
        if (cucumber_state == 1 && meets(*cucumber_slice, *cucumber_on_eye)) {
            cucumber_state = 2;
            cucumber_active = 2;
            cucumber_on_eye->set_visible(true);
            // This ends the use, even when a release moments ago left a fly-back and a put-back
            // under way: the fly-back would carry the parked slice onto the panel for good, and
            // the put-back would take the next tool picked out of the hand.
            cucumber_slice->stop_all_actions();
            unschedule(&makeover_section::button_change_method);
            cucumber_slice->set_position({20000, 20000});
            allbutton_enabled();
        }
    }
    if (green_shower_active == 1) {
        carry(Tool::green_shower, 10);
        shower_particles->set_z_order(10);
        shower_particles->set_position(off(-80, 80));
        nozzle_hitbox->set_position(off(-80, 80));
        if (meets(*nozzle_hitbox, *green_mask)) green_mask->set_opacity(lowered(green_mask->opacity(), 2, 5));
    }
}

void makeover_section::fly_back(Tool tool) {
    const makeover::Point& to = makeover::tool_row(tool).release.fly_to;
    in_hand[index(tool)]->run_action(act::move_to(0.3, design(to.x, to.y)));
}

void makeover_section::schedule_put_back(float delay) {
    schedule_once(&makeover_section::button_change_method, delay);
}

void makeover_section::on_touch_ended(const tiara::Touch&) {
    const Vec2 centre = design(384, 512);
    const auto finish = [&](Tool tool) {
        fly_back(tool);
        schedule_put_back(makeover::tool_row(tool).release.put_back_delay);
    };

    if (soap_active == 1) {
        eye_close_sprite->set_visible(false);
        stop_all_effects();
        play_effect("cool.mp3");
        add_burst("successMiniGame.plist", centre, 0.2f, 7);
        finish(Tool::soap);
    }
    if (towel_active == 1) {
        const bool dry = std::all_of(water_drops.begin(), water_drops.end(),
                                     [](const tiara::Sprite* d) { return d->scale_x() == 0; });
        if (dry) add_burst("level_pa.plist", centre, 0.3f, 7);
        stop_all_effects();
        play_effect("wow.mp3");
        eye_close_sprite->set_visible(false);
        finish(Tool::towel);
    }
    if (shower_active == 1) {
        const bool rinsed = std::all_of(bubbles.begin(), bubbles.begin() + makeover::kRinseTestedBubbles,
                                        [](const tiara::Sprite* b) { return b->scale_x() == 0; });
        if (rinsed) add_burst("progressDoneParticles.plist", centre, std::nullopt, 0);
        if (meets(*nozzle_hitbox, *eye_close_sprite)) {
            for (tiara::Sprite* drop : water_drops) drop->set_visible(true);
        }
        stop_all_effects();
        play_effect("wow.mp3");
        nozzle_hitbox->set_position({200000, 20000});
        eye_close_sprite->set_visible(false);
        shower_particles->set_position({20000, 20000});
        finish(Tool::shower);
    }
    if (steam_active == 1) {
        stop_all_effects();
        play_effect("cool.mp3");
        add_burst("cofee_pa1.plist", centre, 0.2f, 7);
        eye_close_sprite->set_visible(false);
        steam_particles->set_position({20000, 20000});
        finish(Tool::steam);
    }
    if (bandage_active == 1) {
        const bool on_nose = meets(*bandage_on_face, *in_hand[index(Tool::bandage)]);
        if (on_nose) {
            bandage_placed = 1;
            play_effect("cool.mp3");
            bandage_on_face->set_visible(true);
        }
        fly_back(Tool::bandage);
        if (on_nose) add_burst("sparkls.plist", design(358, 452), 0.5f, 7);
        schedule_put_back(makeover::tool_row(Tool::bandage).release.put_back_delay);
    }
    if (pimple_remover_active == 1) {
        eye_close_sprite->set_visible(false);
        popper_hitbox->set_position({20000, 20000});
        finish(Tool::pimple_remover);
        // Five times the base scale, not half: pimples never grow, so this rewards every release.
        const bool clear = std::all_of(pimples.begin(), pimples.end(), [this](const tiara::Sprite* s) {
            return s->scale_x() < base_scale(5.0f);
        });
        if (clear) {
            play_effect("ohwow.mp3");
            add_burst("progressDoneParticles.plist", centre, std::nullopt, 0);
        }
    }
    if (hair_remover_active == 1) {
        eye_close_sprite->set_visible(false);
        plucker_hitbox->set_position({200000, 2000000});
        finish(Tool::hair_remover);
    }
    if (mask_brush_active == 1) {
        eye_close_sprite->set_visible(false);
        finish(Tool::mask_brush);
        if (green_mask->opacity() > 250) {
            play_effect("ohwow.mp3");
            add_burst("level_pa.plist", centre, 0.3f, 7);
        }
    }
    if (final_touch_active == 1) {
        play_effect("pretty.mp3");
        sparkle_trail->set_position({200000, 20000});
        fly_back(Tool::final_touch);
        add_burst("cleanParticles.plist", centre, 0.7f, 0);
        schedule_put_back(makeover::tool_row(Tool::final_touch).release.put_back_delay);
    }
    if (cucumber_active == 1 && (cucumber_state == 1 || cucumber_on_eye->visible())) {
        finish(Tool::cucumber);
    }
    if (green_shower_active == 1) {
        stop_all_effects();
        play_effect("wow.mp3");
        nozzle_hitbox->set_position({200000, 20000});
        eye_close_sprite->set_visible(false);
        shower_particles->set_position({20000, 20000});
        finish(Tool::green_shower);
        if (green_mask->opacity() <= 4) add_burst("cleanParticles.plist", centre, 0.6f, 0);
    }
}

void makeover_section::park_in_hand(Tool tool) {
    // Its actions run on: the fly-back has ended by now (actions advance before timers and no
    // put-back comes sooner than its fly-back's 0.3 s), a pick-up pulse runs out where the tool
    // waits, and the hair remover keeps the rhythm it has had since the build.
    in_hand[index(tool)]->set_position({20000, 20000});
}

void makeover_section::button_change_method(float) {
    const auto back_to_slot = [this](Tool tool) {
        const makeover::PanelButton& button = makeover::tool_row(tool).button;
        tool_menus[index(tool)]->set_position(design(button.put_back_x, button.row_y));
    };
    const auto restore_image = [this](Tool tool) {
        const char* image = makeover::tool_row(tool).button.image;
        tool_items[index(tool)]->set_normal_image(image);
        tool_items[index(tool)]->set_selected_image(image);
    };
    const auto put_back = [this](Tool tool) {
        int& flag = this->*makeover::tool_row(tool).active;
        if (flag != 1) return false;
        flag = 0;
        allbutton_enabled();
        park_in_hand(tool);
        return true;
    };

    if (put_back(Tool::soap)) restore_image(Tool::soap);
    if (put_back(Tool::towel)) back_to_slot(Tool::towel);
    if (put_back(Tool::shower)) {
        back_to_slot(Tool::shower);
        shower_particles->set_position({20000, 20000});
    }
    if (put_back(Tool::steam)) {
        back_to_slot(Tool::steam);
        steam_particles->set_position({20000, 20000});
    }
    if (put_back(Tool::bandage)) back_to_slot(Tool::bandage);
    if (put_back(Tool::pimple_remover)) back_to_slot(Tool::pimple_remover);
    if (put_back(Tool::hair_remover)) back_to_slot(Tool::hair_remover);
    if (put_back(Tool::mask_brush)) restore_image(Tool::mask_brush);
    if (put_back(Tool::final_touch)) {
        restore_image(Tool::final_touch);
        sparkle_trail->set_position({20000, 20000});
    }
    if (put_back(Tool::green_shower)) {
        back_to_slot(Tool::green_shower);
        shower_particles->set_position({20000, 20000});
    }
    if (cucumber_active == 1) {
        cucumber_active = 0;
        cucumber_slice->set_position({200000, 20000});
        allbutton_enabled();
    }
}
