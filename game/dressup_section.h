// The dress-up section: the princess in seven worn categories (dress, necklace, hair, earring,
// shoes, hair net, flower) with the makeup looks handed over in the shared state, a column of
// category buttons, a paged item panel with rewarded-video badges, and a finish that clears the
// controls for a final view. The screen is split across dressup_section.cpp (build),
// dressup_paging.cpp (category switch, Down / Up) and dressup_touch.cpp (touch, unlock, finish).
#pragma once

#include <array>
#include <memory>

#include "game/dressup_categories.h"
#include "game/item_panel_screen.h"

namespace tiara {
class Sprite;
}

class dressup_section : public ItemPanelScreen {
public:
    static tiara::Result<std::unique_ptr<dressup_section>> create() { return create_screen<dressup_section>(); }
    static std::unique_ptr<tiara::Scene> scene() { return scene_of<dressup_section>(); }

    bool init() override;
    bool on_touch_began(const tiara::Touch& touch) override;
    void on_key_released(tiara::KeyCode code) override;

    // Down button: the open category's next page.
    void next_method() override;
    // Up button: the open category's previous page.
    void prev_method() override;
    // Parks all 70 panel items at once at (900, their common row), stopping their moves.
    void next_object_change();
    // The lock of the Down and Up buttons during a move; the touch-down handler keeps working.
    void allbutton_desabled();
    void allbutton_enabled(float);
    // Every 0.1 s: hides the badges of every freed category.
    void GetFree_Checker(float);
    // Asks the host for a rewarded video; the outcome is never known.
    void Get_Free_Video();

private:
    friend class ScreenLayer;
    dressup_section() : ItemPanelScreen("dressup_section") {}

    struct CategoryNodes {
        int selected = 0;  // 1 while this category is open
        tiara::Sprite* button = nullptr;
        tiara::Sprite* worn = nullptr;
        std::array<tiara::Sprite*, dressup::items_per_category> items{};  // item n at [n - 1]
        std::array<tiara::Sprite*, dressup::badges_per_category> badges{};  // badge n at [n - 1]
    };

    // Build steps.
    void add_looks();
    void add_controls();
    void add_panel_items();
    void add_badges();

    // Paging.
    void category_switch(dressup::Category c);
    // What Down and Up begin with: the lock, the tap sound, no badges; then the open category.
    const dressup::CategoryInfo* start_page_turn();
    // The open category, or nullptr when none is open (after the finish).
    const dressup::CategoryInfo* open_category() const;
    void move_item(dressup::Category c, int n, double seconds, double x, double y);
    // Hides every badge and cancels its pending delayed show.
    void hide_all_badges();
    void show_badges_after(dressup::Category c, int first, int second, double seconds);

    // Touch.
    void put_on(dressup::Category c, int n);
    void finish();

    CategoryNodes& nodes(dressup::Category c) { return categories_[game::index(c)]; }

    int page_ = 1;  // 1 to 3 while a category is open, 0 after the finish
    std::array<CategoryNodes, dressup::category_count> categories_{};

    tiara::Sprite* background_ = nullptr;
    tiara::Sprite* character_ = nullptr;
    tiara::Sprite* finish_button_ = nullptr;
    tiara::Sprite* home_button_ = nullptr;
    tiara::Sprite* second_home_button_ = nullptr;
    tiara::Sprite* panel_ = nullptr;
    std::array<tiara::Sprite*, dressup::look_count> looks_{};
};
