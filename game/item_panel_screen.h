// A screen with the paged item panel the makeup and dress-up sections share: the Down and Up
// buttons and their lock, every item parked at once, rewarded-video badges shown as their item
// arrives and hidden with any show still pending, and the badge checker's rule. The sections keep
// their own method names (allbutton_desabled, next_object_move, GetFree_Checker, ...) and call
// these.
#pragma once

#include <cstdint>

#include "game/screen_layer.h"

class ItemPanelScreen : public ScreenLayer {
public:
    // Down button: the next page of items; Up button: the previous one.
    virtual void next_method() = 0;
    virtual void prev_method() = 0;

protected:
    using ScreenLayer::ScreenLayer;

    // Adds the Down menu, then the Up menu, at z; they call next_method and prev_method.
    void add_down_up(tiara::Vec2 down_at, tiara::Vec2 up_at, int z);
    // The lock of the Down and Up buttons (and of the layer's built-in touch flag); the screen's
    // touch-down handler keeps working.
    void set_down_up_enabled(bool enabled);

    // Stops each item's move and puts item n (1, 2, ...) at at(n): a move still running would
    // carry the item back into the panel over the new items.
    template <class Items, class At>
    static void park_items(const Items& items, At&& at) {
        int n = 0;
        for (tiara::Sprite* item : items) park(*item, at(++n));
    }
    static void park(tiara::Sprite& item, tiara::Vec2 at);
    // Shows the badge once `seconds` have passed, as its item arrives.
    static void show_badge_after(tiara::Sprite& badge, double seconds);
    // Hides the badge and cancels its pending show, which would put it over other items.
    static void hide_badge(tiara::Sprite& badge);

    // The badge checker's rule (every 0.1 s): a category whose unlock state is 2 (free) shows no
    // rewarded-video badges. It only hides: a delayed show still pending runs, and the next check
    // hides the badge again.
    template <class Badges>
    static void hide_badges_if_free(std::int32_t unlock_state, const Badges& badges) {
        if (unlock_state != 2) return;
        for (auto* badge : badges) badge->set_visible(false);
    }

    tiara::MenuItem* down_item_ = nullptr;
    tiara::Menu* down_menu_ = nullptr;
    tiara::MenuItem* up_item_ = nullptr;
    tiara::Menu* up_menu_ = nullptr;
};
