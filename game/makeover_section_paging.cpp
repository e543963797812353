// Turning the tool panel's pages: the leaving buttons slide off one side and the coming ones in
// from the other in 0.3 s; 0.3 s later a settle routine pins all eleven buttons and re-enables
// the panel. Some page changes also clear what earlier tools left on the face.
//
// The whole panel, tool buttons included, is locked while it turns: a tool picked from a sliding
// button would leave Next and Back free once the settle ran, and its put-back would bring its
// button to its slot on whatever page the panel had reached by then.
#include "engine/actions/actions.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/makeover_section.h"
#include "game/off_screen.h"

using makeover::index;
using makeover::Tool;
using tiara::Vec2;

namespace {

constexpr double kSlideSeconds = 0.3;
constexpr float kSettleDelay = 0.3f;
constexpr double kOffLeftX = -200;
constexpr double kOffRightX = 1100;
constexpr int kFirstPage = 1;
constexpr int kLastPage = 5;

const makeover::PanelButton& button_of(Tool tool) { return makeover::tool_row(tool).button; }

bool on_page(Tool tool, int page) { return button_of(tool).page == page; }

}  // namespace

void makeover_section::slide(Tool tool, Vec2 to) {
    tool_menus[index(tool)]->run_action(tiara::actions::move_to(kSlideSeconds, to));
}

void makeover_section::place(Tool tool, Vec2 at) { tool_menus[index(tool)]->set_position(at); }

void makeover_section::place_off_page(Tool tool, double x) {
    place(tool, design(x, button_of(tool).row_y));
}

void makeover_section::next_method() {
    play_tap_sound();
    ++page;
    allbutton_desabled();

    if (page == 2) {
        for (tiara::Sprite* bubble : bubbles) bubble->run_action(tiara::actions::scale_to(kSlideSeconds, 0));
        for (tiara::Sprite* drop : water_drops) drop->set_visible(false);
        back_menu->set_position(design(37, 225));
    } else if (page == kLastPage) {
        green_mask->set_opacity(0);
        next_menu->set_position(off_screen::away);
    }
    for (Tool tool : makeover::kAllTools) {
        const auto& button = button_of(tool);
        if (on_page(tool, page)) {
            place_off_page(tool, kOffRightX);
            slide(tool, design(button.slot_x, button.row_y));
        } else if (on_page(tool, page - 1)) {
            slide(tool, design(kOffLeftX, button.row_y));
        }
    }
    schedule_once(&makeover_section::next_scroll_method, kSettleDelay);
}

void makeover_section::prev_method() {
    play_tap_sound();
    --page;
    allbutton_desabled();

    if (page == kFirstPage) {
        back_menu->set_position(off_screen::away);
    } else if (page == 3) {
        green_mask->set_opacity(0);
    } else if (page == 4) {
        cucumber_state = 1;
        cucumber_on_eye->set_visible(false);
        next_menu->set_position(design(737, 230));
    }
    for (Tool tool : makeover::kAllTools) {
        const auto& button = button_of(tool);
        if (on_page(tool, page)) {
            place_off_page(tool, kOffLeftX);
            slide(tool, design(button.slot_x, button.row_y));
        } else if (on_page(tool, page + 1)) {
            slide(tool, design(kOffRightX, button.row_y));
        }
    }
    if (page == kFirstPage) {
        schedule_once(&makeover_section::prev_scroll_method, kSettleDelay);
    } else {
        schedule_once(&makeover_section::next_scroll_method, kSettleDelay);
    }
}

void makeover_section::settle(double off_page_x, bool going_back) {
    allbutton_enabled();
    for (Tool tool : makeover::kAllTools) {
        const auto& button = button_of(tool);
        const double y = going_back ? button.prev_settle_y : button.next_settle_y;
        if (!on_page(tool, page)) {
            place(tool, design(off_page_x, y));
        } else {
            place(tool, design(going_back ? button.slot_x : button.next_settle_x, y));
        }
    }
}

void makeover_section::next_scroll_method(float) { settle(kOffLeftX, false); }

void makeover_section::prev_scroll_method(float) { settle(kOffRightX, true); }
