/*
 * Carries out the shared panel's steps: adding and locking the paging buttons, parking items and
 * timing badges. A badge's delayed show lives as an action on its sprite, which is why hiding
 * stops the actions first.
 */
#include "game/item_panel_screen.h"

#include "engine/actions/actions.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"

namespace act = tiara::actions;

void ItemPanelScreen::add_down_up(tiara::Vec2 down_at, tiara::Vec2 up_at, int z) {
    const ImageMenu down = add_image_menu("Down_Button.png", [this] { next_method(); }, down_at, z);
    down_item_ = down.item;
    down_menu_ = down.menu;
    const ImageMenu up = add_image_menu("Up_Button.png", [this] { prev_method(); }, up_at, z);
    up_item_ = up.item;
    up_menu_ = up.menu;
}

void ItemPanelScreen::set_down_up_enabled(bool enabled) { set_buttons_enabled(enabled, {down_item_, up_item_}); }

void ItemPanelScreen::park(tiara::Sprite& item, tiara::Vec2 at) {
    // Stops every action on the sprite, not only its move, so an endless animation would have to
    // be started again.
    item.stop_all_actions();
    item.set_position(at);
}

void ItemPanelScreen::show_badge_after(tiara::Sprite& badge, double seconds) {
    badge.run_action(act::sequence(act::delay(seconds), act::show()));
}

void ItemPanelScreen::hide_badge(tiara::Sprite& badge) {
    badge.stop_all_actions();
    badge.set_visible(false);
}
