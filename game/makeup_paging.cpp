// What the makeup screen has on view: the category choice, the item panel's Down and Up, the
// category bar's Next and Back, and the lock of the Down and Up buttons.
//
// A category choice stops the badge wait-and-show sequences still running from an earlier choice
// or page change: they would show badges over the new category's items. Down and Up cannot cut a
// wait short, being locked for longer than it lasts.
#include "engine/actions/actions.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/makeup_section.h"
#include "game/off_screen.h"

namespace act = tiara::actions;
using game::nth;
using makeup::Category;

namespace {
constexpr double slide_seconds = 0.8;
constexpr float lock_seconds = 1.0f;
}  // namespace

void makeup_section::choose_category(Category chosen) {
    allbutton_desabled();
    play_tap_sound();

    for (Category c : makeup::every_category) nodes(c).selected = c == chosen ? 1 : 0;
    item_page_ = 1;

    for (int k = 1; k <= makeup::slot_count; ++k) {
        for (Category c : makeup::badge_order) hide_badge(*nth(nodes(c).badges, k));
        if (k % 2 == 0 && *makeup::info(chosen).unlock == 1) show_badge_after_wait(chosen, k);
    }

    // A waiting tool may still be sliding in; left running, the slide would bring it back on view
    // with its state at 0, answering no tap. A stroking tool goes on along its path, and its
    // finishing step still comes.
    for (Category c : makeup::tool_park_order) {
        CategoryNodes& cat = nodes(c);
        if (cat.tool_state == 1) cat.tool->stop_all_actions();
        cat.tool_state = 0;
        cat.tool->set_position(off_screen::away);
    }

    place_down_up(1);

    next_object_move();
    for (int n = 1; n <= makeup::slot_count; ++n) slide_item(chosen, n, makeup::item_on_view_x);

    schedule_once(&makeup_section::allbutton_enabled, lock_seconds);
}

void makeup_section::next_object_move() {
    for (Category c : makeup::every_category)
        park_items(nodes(c).items, [this](int n) { return design(makeup::item_waiting_x, makeup::item_y(n)); });
}

void makeup_section::slide_item(Category c, int n, double x) {
    nth(nodes(c).items, n)->run_action(
        act::move_to(slide_seconds, design(x, makeup::item_y(n))));
}

void makeup_section::show_badge_after_wait(Category c, int slot) {
    show_badge_after(*nth(nodes(c).badges, slot), slide_seconds);
}

void makeup_section::next_method() { turn_item_page(2); }

void makeup_section::prev_method() { turn_item_page(1); }

void makeup_section::turn_item_page(int to) {
    allbutton_desabled();
    play_tap_sound();
    for (Category c : makeup::every_category) {
        if (nodes(c).selected != 1) continue;
        item_page_ += to == 2 ? 1 : -1;
        place_down_up(to);
        if (item_page_ != to) continue;
        if (*makeup::info(c).unlock == 1) {
            // The badged items of page 1 (2 and 4) stand in slots 2 and 4, those of page 2 (6, 8
            // and 10) in slots 1, 3 and 5.
            for (int k = 1; k <= makeup::slot_count; ++k) {
                if (k % 2 == to % 2)
                    nth(nodes(c).badges, k)->set_visible(false);
                else
                    show_badge_after_wait(c, k);
            }
        }
        const int leaving = to == 2 ? 0 : makeup::slot_count;
        const int coming = makeup::slot_count - leaving;
        for (int n = 1; n <= makeup::slot_count; ++n) {
            slide_item(c, n + leaving, makeup::item_waiting_x);
            slide_item(c, n + coming, makeup::item_on_view_x);
        }
        schedule_once(&makeup_section::allbutton_enabled, lock_seconds);
    }
}

void makeup_section::place_down_up(int page) {
    // Each stands on view only where it has somewhere to go; the other waits off the right edge.
    down_menu_->set_position(design(page == 1 ? 720 : 7300, 219));
    up_menu_->set_position(design(page == 1 ? 7300 : 720, 765));
}

void makeup_section::place_bar(int page) {
    for (Category c : makeup::every_category) {
        const makeup::CategoryInfo& info = makeup::info(c);
        const makeup::DesignPoint at = page == 2 ? info.bar_page2 : info.bar_page1;
        nodes(c).button->set_position(design(at));
    }
    if (page == 2) {
        bar_next_menu_->set_position(design(7210.425049, 80.830727));
        bar_back_menu_->set_position(design(43.657238, 80.830727));
    } else {
        bar_next_menu_->set_position(design(721.425049, 80.830727));
        bar_back_menu_->set_position(design(4300.657238, 80.830727));
    }
}

void makeup_section::down_next_method() {
    ++bar_page_;
    if (bar_page_ == 2) {
        play_tap_sound();
        place_bar(2);
    }
}

void makeup_section::down_prev_method() {
    --bar_page_;
    if (bar_page_ == 1) {
        play_tap_sound();
        place_bar(1);
    }
}

void makeup_section::allbutton_desabled() { set_down_up_enabled(false); }

void makeup_section::allbutton_enabled(float) { set_down_up_enabled(true); }
