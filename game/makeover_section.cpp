// Building the spa screen: the character's layers, the face conditions, the panel with its eleven
// tool buttons, the in-hand tools, the hidden hit areas and the particle systems. Equal z-orders
// draw in the order added here.
#include "game/makeover_section.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "game/off_screen.h"
#include "host/ad_bridge.h"

using makeover::index;
using makeover::Tool;
using tiara::Vec2;

namespace {

// The character's layers, bottom to top, all at the centre and z 0.
constexpr const char* kCharacterLayers[] = {"makeover_BG.png", "Character_Body.png",
                                            "makeup_Towel.png", "Character_Lips.png",
                                            "Eye.png",          "Eye_ball.png"};

// Where in-hand tools and hit areas wait until first used (design point).
constexpr game::DesignPoint kToolRest = {38400, 63};

// The panel and its tool buttons use z-order 2 as well. They cover the face conditions only
// because they are added later.
constexpr int kFaceZ = 2;

}  // namespace

bool makeover_section::init() {
    if (!Layer::init()) return false;
    AdBridge::Hide_BoxAD();
    set_keyboard_enabled(true);
    cucumber_state = 1;
    set_touch_enabled(true);
    measure_screen();

    // Keep these four calls in this order, since layers that share a z-order stack by it.
    add_character_layers();
    add_face_conditions();
    add_panel();
    add_in_hand_tools();
    game_trailer_create(60, 854);
    register_touch_listener(*this);
    return true;
}

// Opens the exit pop-up and leaves the section in place, unlike the chooser, where a key changes
// the scene at once.
void makeover_section::on_key_released(tiara::KeyCode) { open_exit_popup(true); }

// The screen can be left with a shower still running. The audio engine belongs to the director and
// outlives this screen, so the loop is stopped here. The sound's handle is used only while one of
// the two flags is 1.
void makeover_section::on_exit() {
    if (shower_active == 1 || green_shower_active == 1)
        stop_effect(looping_sound);
    ScreenLayer::on_exit();
}

void makeover_section::animate_hair_remover() {
    namespace act = tiara::actions;
    // Needs the sprite in its slot already, so it must run after the hair remover has been built.
    // The loop runs even while the tool waits out of sight.
    in_hand[index(Tool::hair_remover)]->run_action(
        act::repeat_forever(act::animate({"Hair_Remover_Use_01.png", "Hair_Remover_Use_02.png"}, 0.3)));
}

// The closed eyes go in after the eye and the eyeball, so showing that one sprite covers both. The
// eyebrows come last and stay visible above it.
void makeover_section::add_character_layers() {
    const Vec2 centre = design(384, 512);
    for (const char* image : kCharacterLayers) add_sprite(image, centre, 0);
    eye_close_sprite = add_sprite("Eye_Close.png", design(385, 515), 0);
    eye_close_sprite->set_visible(false);
    add_sprite("Character_Eye_Bro.png", centre, 0);
}

// Creates every condition at the start, including those that appear later in the treatment. All
// share one z-order, so the blocks below run from the bottom of the stack, the pimples, to the
// top, the bubbles.
void makeover_section::add_face_conditions() {
    for (std::size_t i = 0; i < pimples.size(); ++i) {
        pimples[i] = add_sprite("Pimpal.png", design(makeover::kPimples[i]), kFaceZ);
    }
    for (std::size_t i = 0; i < hairs.size(); ++i) {
        hairs[i] = add_sprite("Hair.png", design(makeover::kHairs[i]), kFaceZ);
        // Mirroring goes by position in the table: hairs from index kMirroredHairsFrom onwards are
        // flipped. Inserting a hair before that index shifts which ones are mirrored.
        hairs[i]->set_flipped_x(i >= makeover::kMirroredHairsFrom);
    }
    dirt_mask = add_sprite("Dirty_Mask.png", design(358, 515), kFaceZ);
    dirt_mask->set_opacity(255);
    blackhead_sprite = add_sprite("Blackhead.png", design(358, 456), kFaceZ);
    // A second sprite with the same picture as the bandage held in the hand; this one has its
    // fixed place on the face.
    bandage_on_face = add_sprite("Blackhead_Bandage_Use.png", design(353, 460), kFaceZ);
    bandage_on_face->set_visible(false);
    for (std::size_t i = 0; i < water_drops.size(); ++i) {
        water_drops[i] = add_sprite("Water_Drop.png", design(makeover::kDrops[i]), kFaceZ);
        water_drops[i]->set_visible(false);
    }
    stretch_mask = add_sprite("Sretch_Mask.png", design(357, 550), kFaceZ);
    stretch_mask->set_opacity(255);
    green_mask = add_sprite("Green_Mask.png", design(354, 506), kFaceZ);
    // Transparent but not hidden, so raising the opacity is enough to bring the mask up gradually.
    green_mask->set_opacity(0);
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        bubbles[i] = add_sprite("bubble.png", design(makeover::kBubbles[i]), kFaceZ);
        // Shrunk to nothing instead of hidden: scaling a bubble up is enough to make it appear.
        bubbles[i]->set_scale(0, 0);
    }
}

void makeover_section::add_panel() {
    panel = add_sprite("makeover_Panel.png", design(384, 81), 2);
    page = 1;

    const ImageMenu next = add_image_menu("Next_Button.png", [this] { next_method(); }, design(737, 230), 3);
    next_item = next.item;
    next_menu = next.menu;
    // Built at x 5000, far outside the 768-unit design width, because the panel opens on page 1
    // and has no earlier page.
    const ImageMenu back = add_image_menu("Back_Button.png", [this] { prev_method(); }, design(5000, 225), 3);
    back_item = back.item;
    back_menu = back.menu;

    // The build order sets how the buttons stack, while the results are filed under each tool's
    // index. Changing the order therefore does not disturb any lookup by tool.
    for (Tool tool : makeover::kButtonBuildOrder) {
        const makeover::ToolRow& row = makeover::tool_row(tool);
        const makeover::PanelButton& button = row.button;
        // A copy of the member function pointer for the lambda to keep, since the menu calls it
        // long after this pass of the loop has ended.
        const auto on_tap = row.on_tap;
        const ImageMenu made = add_image_menu(button.image, [this, on_tap] { (this->*on_tap)(); },
                                              design(button.build_x, button.row_y), 2, button.scale);
        tool_items[index(tool)] = made.item;
        tool_menus[index(tool)] = made.menu;
    }
}

void makeover_section::add_in_hand_tools() {
    const Vec2 rest = design(kToolRest);
    // A hit area is an invisible sprite: its picture gives it a size but is not drawn.
    const auto hidden_area = [&](const char* image) {
        tiara::Sprite* area = add_sprite(image, rest, 0);
        area->set_visible(false);
        return area;
    };
    // Files the sprite under its tool and also returns it, so that a call can go on to set the
    // anchor.
    const auto held = [&](Tool tool, const char* image, int z) {
        in_hand[index(tool)] = add_sprite(image, rest, z);
        return in_hand[index(tool)];
    };

    held(Tool::soap, "Sponge.png", 0);
    // The anchor puts the sprite's position a fifth of the way in from the left and four fifths of
    // the way up, not at its middle. Moving the shower places that point of the picture.
    held(Tool::shower, "Shower_Use.png", 3)->set_anchor({0.2f, 0.8f});
    // At z-order 0 the spray draws behind the shower, which is at 3.
    shower_particles = add_particles("shower_particle.plist", off_screen::away, 0, 1.2f);
    nozzle_hitbox = hidden_area("Blackhead_Bandage_Button.png");
    held(Tool::towel, "Towell_Use.png", 3);
    held(Tool::bandage, "Blackhead_Bandage_Use.png", 3);
    steam_particles = add_particles("steam.plist", off_screen::away, 0);
    held(Tool::steam, "Steem_Use.png", 3);
    held(Tool::hair_remover, "Hair_Remover_Use_01.png", 3);
    animate_hair_remover();
    plucker_hitbox = hidden_area("Pimpal.png");
    held(Tool::pimple_remover, "Pimpal_Remover_Use.png", 3);
    popper_hitbox = hidden_area("Pimpal.png");
    held(Tool::mask_brush, "Green_Mask_Brush.png", 3);
    sparkle_trail = add_particles("cleanParticles.plist", off_screen::far_up_right, 0);
    held(Tool::final_touch, "finaltouchBrush_Use.png", 3);
    cucumber_on_eye = add_sprite("Cucumber_Eye.png", design(355, 540), 1);
    cucumber_on_eye->set_visible(false);
    // Built without the helper because it waits at a point of its own. The slice is then filed
    // under its tool too, so the member and the slot lead to the same sprite.
    cucumber_slice = add_sprite("Cucumber_Eye.png", design(29900, 582), 1);
    in_hand[index(Tool::cucumber)] = cucumber_slice;
    // Uses the first shower's picture and anchor but is a sprite of its own. At z-order 1 it draws
    // beneath the face conditions, where the first shower draws above them.
    held(Tool::green_shower, "Shower_Use.png", 1)->set_anchor({0.2f, 0.8f});
    home_sprite = add_sprite("level_btn_final.png", design(708, 854), 0);
}
