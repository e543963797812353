// The spa makeover section: the princess's face close up and eleven tools on a five-page panel.
// A tool is picked up by tapping its button, works on the face while the finger drags it and is
// put back when the finger lifts. All progress lives in the face sprites' scales and opacities.
//
// Source files: makeover_section.cpp (build, frame), makeover_section_paging.cpp (Next / Back),
// makeover_section_tools.cpp (touch down, pick-up, input lock), makeover_section_treatment.cpp
// (drag, release, put-back). The face tables and the tool table are in makeover_tools.h / .cpp.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/makeover_tools.h"
#include "game/screen_layer.h"

namespace tiara {
class Menu;
class MenuItem;
class ParticleSystem;
class Sprite;
}  // namespace tiara

class makeover_section : public ScreenLayer {
public:
    static tiara::Result<std::unique_ptr<makeover_section>> create() { return create_screen<makeover_section>(); }
    static std::unique_ptr<tiara::Scene> scene() { return scene_of<makeover_section>(); }

    bool init() override;
    void on_key_released(tiara::KeyCode code) override;
    bool on_touch_began(const tiara::Touch& touch) override;
    void on_touch_moved(const tiara::Touch& touch) override;
    void on_touch_ended(const tiara::Touch& touch) override;
    // Leaving the screen (the exit pop-up's YES) with a shower in hand stops its looping sound,
    // which otherwise only a release ends; other sounds, the YES chime among them, play out.
    void on_exit() override;

    // Panel paging: the page methods are the Next / Back callbacks; the settle routines run 0.3 s
    // after a page change.
    void next_method();
    void prev_method();
    void next_scroll_method(float);
    void prev_scroll_method(float);

    // Tool button callbacks (pick-up).
    void shoap_method();
    void towel_method();
    void shower_method();
    void steem_method();
    void blekets_method();
    void hairremover_method();
    void pimpleremover_method();
    void facial_method();
    void green_shower_method();
    void cucumberButton_Method();
    void lotion_method();

    // The input lock over the eleven tool buttons, Next and Back.
    void allbutton_desabled();
    void allbutton_enabled();
    // The put-back, a keyed one-shot timer: a new release restarts it.
    void button_change_method(float);

    // --- State -----------------------------------------------------------------------------
    int page = 1;
    int soap_active = 0;
    int towel_active = 0;
    int shower_active = 0;
    int steam_active = 0;
    int bandage_active = 0;
    int hair_remover_active = 0;
    int pimple_remover_active = 0;
    int mask_brush_active = 0;
    int green_shower_active = 0;
    // 1 in hand; 2 once the slice was laid on the eye during a drag.
    int cucumber_active = 0;
    int final_touch_active = 0;
    int bandage_placed = 0;
    // 1 no slice on the eye, 2 a slice lies on the eye.
    int cucumber_state = 1;
    // The id of the latest looping pick-up sound (a shower's hiss).
    unsigned looping_sound = 0;

    // --- Face ------------------------------------------------------------------------------
    tiara::Sprite* eye_close_sprite = nullptr;
    std::array<tiara::Sprite*, makeover::kPimpleCount> pimples{};
    std::array<tiara::Sprite*, makeover::kHairCount> hairs{};
    tiara::Sprite* dirt_mask = nullptr;
    tiara::Sprite* blackhead_sprite = nullptr;
    tiara::Sprite* bandage_on_face = nullptr;
    std::array<tiara::Sprite*, makeover::kDropCount> water_drops{};
    tiara::Sprite* stretch_mask = nullptr;
    tiara::Sprite* green_mask = nullptr;
    std::array<tiara::Sprite*, makeover::kBubbleCount> bubbles{};
    tiara::Sprite* cucumber_on_eye = nullptr;
    tiara::Sprite* cucumber_slice = nullptr;
    tiara::Sprite* home_sprite = nullptr;

    // --- Panel -----------------------------------------------------------------------------
    tiara::Sprite* panel = nullptr;
    tiara::MenuItem* next_item = nullptr;
    tiara::Menu* next_menu = nullptr;
    tiara::MenuItem* back_item = nullptr;
    tiara::Menu* back_menu = nullptr;
    // Indexed by makeover::Tool.
    std::array<tiara::MenuItem*, makeover::kToolCount> tool_items{};
    std::array<tiara::Menu*, makeover::kToolCount> tool_menus{};
    // The sprite that follows the finger; the cucumber's is cucumber_slice.
    std::array<tiara::Sprite*, makeover::kToolCount> in_hand{};

    // --- Hidden hit areas and particles ----------------------------------------------------
    tiara::Sprite* nozzle_hitbox = nullptr;
    tiara::Sprite* plucker_hitbox = nullptr;
    tiara::Sprite* popper_hitbox = nullptr;
    tiara::ParticleSystem* shower_particles = nullptr;
    tiara::ParticleSystem* steam_particles = nullptr;
    tiara::ParticleSystem* sparkle_trail = nullptr;
    // The latest one-shot system the tools added (never removed).
    tiara::ParticleSystem* last_burst = nullptr;

private:
    friend class ScreenLayer;
    friend const makeover::ToolRow& makeover::tool_row(makeover::Tool tool);
    makeover_section() : ScreenLayer("makeover_section") {}

    using Tool = makeover::Tool;

    // Build steps.
    void add_character_layers();
    void add_face_conditions();
    void add_panel();
    void add_in_hand_tools();
    // The hair remover's two-frame animation, running for the life of the screen.
    void animate_hair_remover();

    // Paging.
    void slide(Tool tool, tiara::Vec2 to);
    void place(Tool tool, tiara::Vec2 at);
    void place_off_page(Tool tool, double x);
    void settle(double off_page_x, bool going_back);

    // Sets a face sprite's scale at once. The scale-tos still running on it (the only actions a
    // face sprite runs) are stopped, or the next frame would undo this.
    static void scale_now(tiara::Sprite& sprite, float scale);

    // Input lock: the tool buttons in their lock order, then Next and Back.
    std::vector<tiara::MenuItem*> panel_items() const;

    // Pick-up.
    void pick_up(Tool tool);
    void run_squash_pulse(tiara::Sprite& sprite);

    // At work: what each move of the finger does with the tool in hand.
    void soap_moved(tiara::Vec2 finger);
    void towel_moved(tiara::Vec2 finger);
    void shower_moved(tiara::Vec2 finger);
    void steam_moved(tiara::Vec2 finger);
    void bandage_moved(tiara::Vec2 finger);
    void hair_remover_moved(tiara::Vec2 finger);
    void pimple_remover_moved(tiara::Vec2 finger);
    void mask_brush_moved(tiara::Vec2 finger);
    void green_shower_moved(tiara::Vec2 finger);
    void cucumber_moved(tiara::Vec2 finger);
    void final_touch_moved(tiara::Vec2 finger);
    // The finger point offset by (dx, dy) design units.
    tiara::Vec2 beside(tiara::Vec2 finger, float dx, float dy) const;
    // The tool in hand moved to the finger at z.
    tiara::Sprite& carry(Tool tool, tiara::Vec2 finger, int z);
    // The sprite's scale less a base scale, but not below 0.
    float shrunk(const tiara::Sprite& sprite) const;
    // Each of `sprites` whose box meets the tool's gets the ScaleStep that `choose` gives it: a
    // scale-to started, or its scale set at once.
    template <class Sprites, class Choose>
    void scale_what_meets(const tiara::Node& tool, const Sprites& sprites, Choose choose);

    // Release: judging the face, the reward, the fly-back and the put-back timer.
    void soap_released();
    void towel_released();
    void shower_released();
    void steam_released();
    void bandage_released();
    void hair_remover_released();
    void pimple_remover_released();
    void mask_brush_released();
    void green_shower_released();
    void cucumber_released();
    void final_touch_released();
    void fly_back(Tool tool);
    void schedule_put_back(Tool tool);
    void finish(Tool tool);  // fly back, then the put-back timer
    // Either shower let go: its sound and water stopped, "wow", then finish(tool).
    void put_shower_away(Tool tool);
    // The in-hand sprite parked, the button back (or its image restored), the trail parked.
    void put_back(Tool tool);
    // The design point (384, 512), where the rewards burst.
    tiara::Vec2 face_centre() const { return design(384, 512); }
    // A one-shot system at a screen point, scale sx / sy, kept as last_burst; with no duration it
    // keeps the file's.
    void add_burst(const char* file, tiara::Vec2 at, std::optional<float> duration, int z);
};
