/*
 * Builds the first screen and takes it through three stages, each starting the next. The title's
 * action sequence ends by calling progressbar_fill_start, its timer fills the picture tick by
 * tick, and the last tick sends the two buttons in. Touches are handled from the beginning, but
 * the buttons wait to the right of the 768-unit design width until that last stage.
 */
#include "game/lodingscreen.h"

#include "engine/actions/actions.h"
#include "engine/runtime/director.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"
#include "game/hello_world.h"

namespace act = tiara::actions;
using tiara::Director;
using tiara::Sprite;
using tiara::Vec2;

bool lodingscreen::init() {
    if (!Layer::init()) return false;
    set_touch_enabled(true);
    measure_screen();
    const Vec2 centre = window_centre();

    background_ = add_sprite("Portrait_BG.png", centre);

    // Grows in height only, from the picture's bottom edge upward ((1, -1) clamps to (1, 0)).
    if (auto bar = tiara::ProgressBar::create(Sprite::create("Portrait_Pic.png"))) {
        bar->set_anchor({0, 0.5f});
        bar->set_midpoint({1, -1});
        bar->set_bar_change_rate({0, 1});
        bar->set_position(design(1, 465));
        bar->set_scale(sx_, sy_);
        // Stays hidden through the title's flip; the first tick of progress_done shows it.
        bar->set_visible(false);
        progress_bar_ = add_child(std::move(bar));
    }

    // Opens, closes and opens again like a card flipping about its vertical axis.
    title_ = add_sprite("Portrait_Tittle.png", design(547, 735), 0, 0.0f, 1.0f);
    // Only the width changes, from 0. The title waits until 1.0 s, is open at 1.5 s, closed at 2.0
    // s and open again at 2.5 s, when the fill starts.
    title_->run_action(act::sequence(act::delay(1.0), act::scale_to(0.5, sx_, sy_),
                                     act::scale_to(0.5, 0, sy_), act::scale_to(0.5, sx_, sy_),
                                     act::call([this] { progressbar_fill_start(); })));

    more_games_ = add_sprite("Loading_screen_More_Games_Button.png", design(1500, 120));
    // This endless pulse changes only the scale, so it can go on while the later slide-in moves
    // the button.
    more_games_->run_action(act::repeat_forever(
        act::sequence(act::scale_to(0.5, base_scale(1.02f)), act::scale_to(0.5, base_scale(1.0f)))));

    play_ = add_sprite("Play_Button.png", design(1200, 405));

    register_touch_listener(*this);
    return true;
}

void lodingscreen::progressbar_fill_start() { schedule(&lodingscreen::progress_done, 0.1f); }

// From 0 %, the ninetieth tick reaches 90 after about 9 s, and the tick after it finds the bar
// full enough and ends the stage. Without a bar the first tick goes straight to the buttons.
void lodingscreen::progress_done(float) {
    if (progress_bar_) {
        progress_bar_->set_visible(true);
        const float p = progress_bar_->percentage();
        if (p < 90) {
            progress_bar_->set_percentage(p + 1);
            return;
        }
    }
    // Without this the timer would start both slide-in moves again every 0.1 s.
    unschedule(&lodingscreen::progress_done);
    more_games_->run_action(act::ease_back_out(act::move_to(1.0, design(657, 228))));
    play_->run_action(act::ease_back_out(act::move_to(1.0, design(657, 405))));
}

// Does not look at the stage. The boxes follow the sprites, so a button can already be pressed
// while it is sliding in.
bool lodingscreen::on_touch_began(const tiara::Touch& touch) {
    const Vec2 p = touch_location(touch);
    if (play_->bounding_box().contains(p)) Director::instance().replace_scene(HelloWorld::scene());
    if (more_games_->bounding_box().contains(p)) more_show();
    return true;
}
