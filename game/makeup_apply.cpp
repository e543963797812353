// The makeup screen's touch-down handler and what it sets going: choosing an item behind the
// rewarded-video lock, eye lenses applied at once, applicators brought in and stroked over the
// face, the finishing steps, the home button and the hand-off to the dress-up section.
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/runtime/director.h"
#include "engine/scene/sprite.h"
#include "game/dressup_section.h"
#include "game/game_state.h"
#include "game/makeup_section.h"
#include "game/numbered.h"
#include "host/video_bridge.h"

namespace act = tiara::actions;
using game::nth;
using makeup::Category;
using tiara::Director;

namespace {

constexpr float tool_step_seconds = 0.5f;

}  // namespace

bool makeup_section::on_touch_began(const tiara::Touch& touch) {
    const tiara::Vec2 p = touch_location(touch);

    for (Category c : makeup::every_category)
        if (nodes(c).button->bounding_box().contains(p)) choose_category(c);

    // Every item whose box holds the point is handled; only a locked one ends the touch.
    for (Category c : makeup::item_test_order) {
        if (c != Category::eye_lens && nodes(c).tool_state != 0) continue;
        for (int n = 1; n <= makeup::items_per_category; ++n)
            if (nth(nodes(c).items, n)->bounding_box().contains(p) && !item_chosen(c, n)) return true;
    }

    for (Category c : makeup::tool_test_order)
        if (nodes(c).tool_state == 1 && nodes(c).tool->bounding_box().contains(p)) stroke(c);

    if (home_button_->bounding_box().contains(p)) open_exit_popup(true);
    if (dressup_button_->bounding_box().contains(p)) hand_off();
    return true;
}

bool makeup_section::item_chosen(Category c, int n) {
    const makeup::CategoryInfo& info = makeup::info(c);
    CategoryNodes& cat = nodes(c);
    if (n % 2 == 0 && *info.unlock == 1) {
        Get_Free_Video();
        *info.unlock = 2;
        return false;
    }
    cat.chosen_number = n;
    cat.chosen = 1;

    if (!info.has_tool) {
        cat.face->set_visible(true);
        play_effect("Change_Sound.mp3");
        cat.face->set_texture(numbered(info.face_image, n));
        return true;
    }

    cat.tool_state = 1;
    play_effect("Change_Sound.mp3");
    if (info.tool.numbered) cat.tool->set_texture(numbered(info.tool.image, n));
    // An earlier stroke cut short by a category choice may still be running on the tool; left
    // running, it would carry the waiting tool off along its path.
    cat.tool->stop_all_actions();
    cat.tool->set_position(design(900, 417));
    cat.tool->run_action(act::move_to(tool_step_seconds, design(590, 417)));
    return true;
}

void makeup_section::stroke(Category c) {
    const makeup::ToolInfo& tool = makeup::info(c).tool;
    nodes(c).tool_state = 2;
    ++nodes(c).strokes_pending;
    std::vector<act::ActionPtr> moves;
    float length = 0;
    for (const makeup::DesignPoint& point : tool.path) {
        tiara::Vec2 to = design(point);
        to.y += tool.height_addend;
        moves.push_back(act::move_to(tool_step_seconds, to));
        length += tool_step_seconds;
    }
    nodes(c).tool->run_action(act::sequence(std::move(moves)));

    void (makeup_section::*step)(float) = nullptr;
    switch (c) {
        case Category::lips: step = &makeup_section::progresstimer_method; break;
        case Category::eyelash: step = &makeup_section::eyelash_clearTexture; break;
        case Category::blush: step = &makeup_section::blush_clearTexture; break;
        case Category::eye_shadow: step = &makeup_section::eyeshadow_clearTexture; break;
        case Category::eyebrow: step = &makeup_section::eyebrow_clearTexture; break;
        case Category::eye_lens: return;
    }
    // A timer of its own for every stroke: a later stroke of the category, started before this
    // one's step has run, must not put that step off.
    schedule_once(tiara::timer_key(step) + "#" + std::to_string(++strokes_),
                  [this, step](float dt) { (this->*step)(dt); }, length);
}

void makeup_section::progresstimer_method(float) { finishing_step(Category::lips); }
void makeup_section::eyelash_clearTexture(float) { finishing_step(Category::eyelash); }
void makeup_section::blush_clearTexture(float) { finishing_step(Category::blush); }
void makeup_section::eyeshadow_clearTexture(float) { finishing_step(Category::eye_shadow); }
void makeup_section::eyebrow_clearTexture(float) { finishing_step(Category::eyebrow); }

void makeup_section::finishing_step(Category c) {
    const makeup::CategoryInfo& info = makeup::info(c);
    CategoryNodes& cat = nodes(c);
    // The number chosen when the step runs, which may be newer than the one stroked.
    cat.face->set_texture(numbered(info.face_image, cat.chosen_number));
    // Only the step of the last stroke still running frees the category: after a category choice
    // the tool may have been brought in again, waiting or stroking, and must keep its state.
    if (--cat.strokes_pending == 0 && cat.tool_state == 2) cat.tool_state = 0;
    if (info.tool.stops_effects) stop_all_effects();
    play_effect(info.tool.finishing_sound);

    last_emitter_ = add_particles("giftPurchased.plist", design(384, 512), 0, 1.0f, 0.4f);
}

void makeup_section::GetFree_Checker(float) {
    for (Category c : makeup::badge_order) hide_badges_if_free(*makeup::info(c).unlock, nodes(c).badges);
}

void makeup_section::Get_Free_Video() { VideoBridge::Show_Video(); }

void makeup_section::hand_off() {
    play_tap_sound();
    for (Category c : makeup::handoff_order)
        if (nodes(c).chosen == 1) *makeup::info(c).handoff = nodes(c).chosen_number;
    Director::instance().replace_scene(dressup_section::scene());
}
