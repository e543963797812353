// Opening a category and paging its items with the Down and Up buttons. Every move locks the two
// buttons and unlocks them 1.2 s after it started.
#include "engine/actions/actions.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/dressup_section.h"

namespace act = tiara::actions;
using game::nth;
using namespace dressup;

namespace {

// How long the items take to slide: opening a category, then turning a page. A badge appears
// after the same time, as its item arrives.
constexpr double open_seconds = 0.8;
constexpr double page_seconds = 1.0;
constexpr float unlock_seconds = 1.2f;

// Where a category's button and its Down button bring its items (Up always uses the common rows).
double column_for(Category c) { return c == Category::shoes ? shoe_column_x : column_x; }
const std::array<double, 4>& rows_for(Category c) { return c == Category::shoes ? shoe_rows : common_rows; }

}  // namespace

void dressup_section::allbutton_desabled() { set_down_up_enabled(false); }

void dressup_section::allbutton_enabled(float) { set_down_up_enabled(true); }

void dressup_section::next_object_change() {
    for (CategoryNodes& cat : categories_)
        park_items(cat.items, [this](int n) { return design(parked_x, nth(common_rows, row_of(n))); });
}

void dressup_section::hide_all_badges() {
    for (CategoryNodes& cat : categories_)
        for (tiara::Sprite* badge : cat.badges) hide_badge(*badge);
}

void dressup_section::show_badges_after(Category c, int first, int second, double seconds) {
    for (int n : {first, second}) show_badge_after(*nth(nodes(c).badges, n), seconds);
}

void dressup_section::move_item(Category c, int n, double seconds, double x, double y) {
    nth(nodes(c).items, n)->run_action(act::move_to(seconds, design(x, y)));
}

const CategoryInfo* dressup_section::open_category() const {
    for (Category c : open_search_order)
        if (categories_[game::index(c)].selected == 1) return &info(c);
    return nullptr;
}

void dressup_section::category_switch(Category c) {
    allbutton_desabled();
    hide_all_badges();
    if (*info(c).unlock_state == 1) show_badges_after(c, 1, 2, open_seconds);
    play_tap_sound();
    for (CategoryNodes& cat : categories_) cat.selected = 0;
    nodes(c).selected = 1;
    page_ = 1;
    down_menu_->set_position(design(735, 185));
    up_menu_->set_position(design(7230, 764));
    next_object_change();
    for (int n = 1; n <= 4; ++n) move_item(c, n, open_seconds, column_for(c), nth(rows_for(c), row_of(n)));
    schedule_once(&dressup_section::allbutton_enabled, unlock_seconds);
}

const CategoryInfo* dressup_section::start_page_turn() {
    allbutton_desabled();
    play_tap_sound();
    hide_all_badges();
    return open_category();
}

void dressup_section::next_method() {
    const CategoryInfo* open = start_page_turn();
    if (!open) return;
    const Category c = open->category;
    const double x = column_for(c);
    const auto& rows = rows_for(c);

    ++page_;
    if (page_ == 2) {
        if (*open->unlock_state == 1) show_badges_after(c, 3, 4, page_seconds);
        up_menu_->set_position(design(730, 764));
        for (int n = 1; n <= 4; ++n) move_item(c, n, page_seconds, parked_x, nth(rows, row_of(n)));
        for (int n = 5; n <= 8; ++n) move_item(c, n, page_seconds, x, nth(rows, row_of(n)));
        schedule_once(&dressup_section::allbutton_enabled, unlock_seconds);
    } else if (page_ == 3) {
        down_menu_->set_position(design(7300, 185));
        for (int n = 5; n <= 8; ++n) move_item(c, n, page_seconds, parked_x, nth(rows, row_of(n)));
        move_item(c, 9, page_seconds, x, nth(rows, 1));
        // Item 10 takes the common row 2 even for shoes, so shoe items 9 and 10 stand unevenly.
        move_item(c, 10, page_seconds, column_x, nth(common_rows, 2));
        schedule_once(&dressup_section::allbutton_enabled, unlock_seconds);
    }
}

void dressup_section::prev_method() {
    const CategoryInfo* open = start_page_turn();
    if (!open) return;
    const Category c = open->category;

    --page_;
    // Going back shows the badges whatever the unlock state; the checker hides a freed
    // category's badges again within 0.1 s.
    if (page_ == 1) {
        show_badges_after(c, 1, 2, page_seconds);
        up_menu_->set_position(design(7230, 764));
        for (int n = 5; n <= 8; ++n) move_item(c, n, page_seconds, parked_x, nth(common_rows, row_of(n)));
        for (int n = 1; n <= 4; ++n) move_item(c, n, page_seconds, column_x, nth(common_rows, row_of(n)));
        schedule_once(&dressup_section::allbutton_enabled, unlock_seconds);
    } else if (page_ == 2) {
        down_menu_->set_position(design(735, 185));
        show_badges_after(c, 3, 4, page_seconds);
        move_item(c, 9, page_seconds, parked_x, nth(common_rows, 1));
        move_item(c, 10, page_seconds, parked_x, nth(common_rows, 2));
        for (int n = 5; n <= 8; ++n) move_item(c, n, page_seconds, column_x, nth(common_rows, row_of(n)));
        schedule_once(&dressup_section::allbutton_enabled, unlock_seconds);
    }
}
