// The makeup section: the princess's face in close-up with six makeup categories of ten items
// each, a paged category bar and item panel, rewarded-video badges on even items, applicators
// stroked over the face, and the hand-off of the chosen looks to the dress-up section.
// The screen is split across makeup_section.cpp (build), makeup_paging.cpp (category choice,
// Down / Up, the bar's Next / Back) and makeup_apply.cpp (touch, items, strokes, hand-off).
#pragma once

#include <array>
#include <memory>

#include "game/makeup_categories.h"
#include "game/item_panel_screen.h"

namespace tiara {
class ParticleSystem;
class Sprite;
}  // namespace tiara

class makeup_section : public ItemPanelScreen {
public:
    static tiara::Result<std::unique_ptr<makeup_section>> create() { return create_screen<makeup_section>(); }
    static std::unique_ptr<tiara::Scene> scene() { return scene_of<makeup_section>(); }

    bool init() override;
    bool on_touch_began(const tiara::Touch& touch) override;
    void on_key_released(tiara::KeyCode code) override;

    // Down button: the selected category's second page.
    void next_method() override;
    // Up button: the selected category's first page.
    void prev_method() override;
    // The category bar's Next button: the second three categories.
    void down_next_method();
    // The category bar's Back button: the first three categories.
    void down_prev_method();
    // Parks all 60 items at once at x = 900 in their slots, stopping their moves.
    void next_object_move();
    // The lock of the Down and Up buttons only; the touch-down handler and the bar keep working.
    void allbutton_desabled();
    void allbutton_enabled(float);
    // Every 0.1 s: hides the badges of every freed category.
    void GetFree_Checker(float);
    // Asks the host for a rewarded video; the outcome is never known.
    void Get_Free_Video();
    // The finishing steps of the lips, eyelash, blush, eye-shadow and eyebrow strokes.
    void progresstimer_method(float);
    void eyelash_clearTexture(float);
    void blush_clearTexture(float);
    void eyeshadow_clearTexture(float);
    void eyebrow_clearTexture(float);

private:
    friend class ScreenLayer;
    makeup_section() : ItemPanelScreen("makeup_section") {}

    struct CategoryNodes {
        tiara::Sprite* button = nullptr;
        tiara::Sprite* face = nullptr;
        tiara::Sprite* tool = nullptr;                                           // null for eye lens
        std::array<tiara::Sprite*, makeup::items_per_category> items{};          // item n at [n - 1]
        std::array<tiara::Sprite*, makeup::slot_count> badges{};                 // slot k at [k - 1]
        int selected = 0;
        int chosen_number = 0;  // 0 until an item is chosen, then 1 to 10
        int chosen = 0;         // 1 once an item was chosen on this visit
        int tool_state = 0;     // 0 idle, 1 tool waiting to be tapped, 2 stroking
        int strokes_pending = 0;  // strokes whose finishing step is still to come
    };

    // Build steps.
    void add_face();
    void add_tools();
    void add_bar_and_panel_buttons();
    void add_category_buttons();
    void add_items();
    void add_badges();

    // Paging.
    void choose_category(makeup::Category c);
    // The Down and Up menus for item page 1 or 2.
    void place_down_up(int page);
    // Down (to page 2) and Up (to page 1) for the selected category.
    void turn_item_page(int to);
    void place_bar(int page);
    void slide_item(makeup::Category c, int n, double x);
    void show_badge_after_wait(makeup::Category c, int slot);

    // Touch.
    // Returns false when the item was locked and the touch ends here.
    bool item_chosen(makeup::Category c, int n);
    void stroke(makeup::Category c);
    void finishing_step(makeup::Category c);
    void hand_off();

    CategoryNodes& nodes(makeup::Category c) { return categories_[game::index(c)]; }

    std::array<CategoryNodes, makeup::category_count> categories_{};
    int item_page_ = 1;
    int bar_page_ = 1;

    tiara::Sprite* background_ = nullptr;
    tiara::Sprite* body_ = nullptr;
    tiara::Sprite* hair_ = nullptr;
    tiara::Sprite* eye_ = nullptr;
    tiara::Sprite* dressup_button_ = nullptr;
    tiara::Sprite* home_button_ = nullptr;
    tiara::Sprite* bar_background_ = nullptr;
    tiara::Sprite* panel_background_ = nullptr;
    tiara::Menu* bar_next_menu_ = nullptr;
    tiara::Menu* bar_back_menu_ = nullptr;
    tiara::ParticleSystem* last_emitter_ = nullptr;
    int strokes_ = 0;  // strokes started, naming each one's finishing-step timer
};
