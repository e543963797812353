/*
 * Plays the game by handing out one script command for each call of next. The plan_ methods queue
 * steps suited to the current screen; a step runs only when its turn comes, looks at the scene as
 * it is then, and adds commands to pending_, or none if its target is off view. next empties
 * pending_ before it runs another step. Labelled taps are counted in acted_, and least_acted uses
 * the counts to spread play over sections, tools and categories. Every decision is drawn from the
 * one Choices, so adding or reordering draws changes the run that a seed or input gives.
 */
#include "soak/random_player.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <iterator>

#include "engine/backends/headless/headless_driver.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/dressup_categories.h"
#include "game/makeover_section.h"
#include "game/makeup_categories.h"
#include "game/numbered.h"
#include "soak/choices.h"
#include "soak/design_area.h"
#include "soak/targets.h"

namespace tiara::soak {
namespace {

using app::ScriptCommand;
using Kind = ScriptCommand::Kind;

std::vector<std::string> numbered_images(const char* pattern) {
    std::vector<std::string> out;
    for (int n = 1; n <= 10; ++n) out.push_back(numbered(pattern, n));
    return out;
}

// Whether a finger can land on the node: shown, with an area, its middle inside the design area.
bool on_view(const Node& node) {
    // A box of one unit or less on either side counts as nothing to touch.
    const Rect box = node.world_box();
    return node.shown_on_screen() && box.width > 1 && box.height > 1 &&
           centre_in_design_area(box.x, box.y, box.width, box.height);
}

std::vector<Node*> on_view_with(Scene& scene, const std::string& image) {
    std::vector<Node*> nodes = find_by_image(scene, image);
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(), [](Node* n) { return !on_view(*n); }), nodes.end());
    return nodes;
}

void collect_on_view(Node& node, std::vector<Node*>& out) {
    // A node with the image name "-" is not collected itself, but its children are still visited.
    if (node.image_name() != "-" && on_view(node)) out.push_back(&node);
    for (Node* child : node.children_in_order()) collect_on_view(*child, out);
}

// Where the spa's face tables put pimples, hairs, drops and bubbles, and where the bandage and
// the cucumber slice go: what a tool in hand is worth drawing over.
std::vector<Vec2> face_points() {
    std::vector<Vec2> out;
    // A generic lambda, so that each table may have its own array type.
    const auto add = [&](const auto& table) {
        for (const game::DesignPoint& p : table) out.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    };
    add(makeover::kPimples);
    add(makeover::kHairs);
    add(makeover::kDrops);
    add(makeover::kBubbles);
    out.push_back({353, 460});
    out.push_back({355, 540});
    return out;
}

ScriptCommand at(Kind kind, Vec2 p) {
    ScriptCommand c;
    c.kind = kind;
    c.point = p;
    return c;
}

ScriptCommand waiting(double seconds) {
    ScriptCommand c;
    c.kind = Kind::wait;
    c.seconds = seconds;
    return c;
}

// Waits in twentieths of a second: whole frames, and short script lines.
double in_frames(float seconds) { return static_cast<int>(seconds * 20) / 20.0; }

// Coordinates in quarter units: short script lines that read back exactly.
Vec2 quarter(Vec2 p) { return {static_cast<float>(static_cast<int>(p.x * 4)) / 4, static_cast<float>(static_cast<int>(p.y * 4)) / 4}; }

}  // namespace

// Choices is abstract, so what is kept is a reference: the caller's object must outlive the
// player.
RandomPlayer::RandomPlayer(Choices& choices) : choices_(choices) {}

// Call this before the first next on a fresh game: queued steps may hold pointers into the old
// game's screens. Clearing screen_ makes the next named screen count as new, which draws a new
// visit length. The counts in acted_ stay, so later lives go on to what earlier ones used least.
void RandomPlayer::new_life() {
    plan_.clear();
    pending_.clear();
    screen_.clear();
}

ScriptCommand RandomPlayer::next(const HeadlessDriver& driver) {
    const std::string screen = driver.screen() ? driver.screen()->class_name() : std::string();
    if (screen != screen_) {
        // A plan made for the screen before means nothing here; a stroke under way goes on.
        screen_ = screen;
        plan_.clear();
        // 10 to 39 section plans before the player sets out to leave.
        visit_left_ = 10 + static_cast<int>(choices_.below(30));
    }
    Scene* scene = driver.scene();
    // A plan whose targets are all off view queues nothing; a few plans in a row are given a
    // chance before the player pauses.
    for (int tries = 0; pending_.empty() && scene && tries < 8; ++tries) {
        if (plan_.empty()) plan(driver);
        while (pending_.empty() && !plan_.empty()) {
            // The step is taken off the queue before it runs, because steps change plan_
            // themselves: until_enabled puts a new step in front, and a makeup step clears the
            // queue. Run in place, it could be destroyed while running.
            const Step step = std::move(plan_.front());
            plan_.pop_front();
            step(*scene);
        }
    }
    // Guarantees a command even without a scene or after eight fruitless plans, so the front()
    // below never meets an empty queue.
    if (pending_.empty()) pending_.push_back(waiting(in_frames(0.5f)));
    const ScriptCommand c = pending_.front();
    pending_.pop_front();
    return c;
}

// Needs a scene, which next checks first. The order of the cases matters: an exit pop-up is dealt
// with before the screen under it, and neither it nor a random action uses up the visit.
void RandomPlayer::plan(const HeadlessDriver& driver) {
    if (choices_.chance(0.2f)) return plan_anything();
    Scene& scene = *driver.scene();
    if (!on_view_with(scene, "Exit_PopUp_YES.png").empty()) return plan_popup();
    if (screen_ == "lodingscreen") return plan_loading();
    if (screen_ == "HelloWorld") return plan_title();
    if (screen_ == "level_screen") return plan_chooser();
    const bool section = screen_ == "makeover_section" || screen_ == "makeup_section" || screen_ == "dressup_section";
    // The counter stays below zero once the visit is over, so later plans keep trying to leave and
    // plan_popup answers YES. Other screens do not touch it, thanks to the short circuit.
    if (section && --visit_left_ < 0) return plan_leave();
    if (screen_ == "makeover_section") return plan_spa(driver);
    if (screen_ == "makeup_section") return plan_makeup(scene);
    if (screen_ == "dressup_section") return plan_dressup();
    plan_anything();
}

void RandomPlayer::plan_loading() {
    plan_.push_back(tap_image(choices_.chance(0.05f) ? "Loading_screen_More_Games_Button.png" : "Play_Button.png"));
    plan_.push_back(wait(0.5f, 3));
}

void RandomPlayer::plan_title() {
    // A key here ends the game, and with it this run: now and then.
    if (choices_.chance(0.03f)) {
        plan_.push_back(command(at(Kind::key, {})));
        return;
    }
    // Play is tapped 80% of the time, and the two other buttons about 10% each.
    const char* other = choices_.chance(0.5f) ? "Tittle_01.png" : "more_one_More.png";
    plan_.push_back(tap_image(choices_.chance(0.8f) ? "Play.png" : other));
    plan_.push_back(wait(0.3f, 1.2f));
}

void RandomPlayer::plan_chooser() {
    if (choices_.chance(0.1f)) {
        plan_.push_back(tap_any_image({"Back_Button.png", "more_one_More.png", "loding_scr_Game_Trailor.png"}));
        plan_.push_back(wait(0.5f, 1));
        return;
    }
    // Labels go in the order of sections, so the index from least_acted picks the matching
    // section.
    std::vector<std::string> names;
    for (const Section& s : sections) names.push_back(s.label);
    const Section& s = sections[least_acted(names)];
    plan_.push_back(tap_image(s.button, s.label));
    plan_.push_back(wait(0.8f, 1.5f));
}

void RandomPlayer::plan_popup() {
    // At the end of a visit the answer is YES without a draw. Otherwise 0 to 2 is YES, 3 to 7 is
    // NO, and 8 or 9 is MORE: 30, 50 and 20 percent.
    const unsigned pick = visit_left_ < 0 ? 0 : choices_.below(10);
    plan_.push_back(tap_image(pick < 3 ? "Exit_PopUp_YES.png" : pick < 8 ? "Exit_PopUp_NO.png" : "Exit_PopUp_MORE.png"));
    plan_.push_back(wait(0.5f, 1.5f));
}

void RandomPlayer::plan_leave() {
    // The key, or a home button; then the pop-up's YES.
    if (choices_.chance(0.5f)) plan_.push_back(command(at(Kind::key, {})));
    else plan_.push_back(tap_image("level_btn_final.png"));
    plan_.push_back(wait(0.5f, 0.8f));
    // If no pop-up has come by now, this step finds nothing to tap and queues nothing.
    plan_.push_back(tap_image("Exit_PopUp_YES.png"));
    plan_.push_back(wait(1, 1.5f));
}

void RandomPlayer::plan_spa(const HeadlessDriver& driver) {
    auto* spa = driver.screen_as<makeover_section>();
    if (!spa) return plan_anything();
    const auto page_of = [](std::size_t t) { return makeover::tool_row(makeover::kAllTools[t]).button.page; };
    // Among the tools used least, the one needing the fewest page turns wins: from page 1, a tool
    // on page 2 beats one on page 4.
    const std::size_t tool =
        least_acted(spa_labels(), [&](std::size_t t) { return std::abs(page_of(t) - spa->page); });
    const int page = page_of(tool);
    // A tool on another page gets only a single page turn from this plan. That tap has an empty
    // label and counts as no use, so the next plan still prefers the least used tools, now
    // measured from the new page.
    if (page == spa->page) {
        // The panel stays locked for a while after a tool is let go (0.6 s after the final touch):
        // a tap before then picks nothing up.
        plan_.push_back(until_enabled([spa, tool] { return spa->tool_items[tool]; }));
        plan_.push_back(tap_node([spa, tool] { return spa->tool_items[tool]; }, spa_labels()[tool]));
        plan_.push_back(wait(0.3f, 0.5f));
        plan_.push_back(stroke_over_face());
        plan_.push_back(wait(0.4f, 1));
    } else {
        // The panel turns one page at a time and is locked while it does.
        plan_.push_back(tap_node([spa, page] { return page > spa->page ? spa->next_item : spa->back_item; }, {}));
        plan_.push_back(wait(0.7f, 0.9f));
    }
}

void RandomPlayer::plan_makeup(Scene& scene) {
    if (choices_.chance(0.05f)) {
        // The hand-off to the dress-up section.
        plan_.push_back(tap_image("coman_next_Button.png"));
        plan_.push_back(wait(1, 1.5f));
        return;
    }
    // Categories on the bar's page on view come first.
    const std::size_t c = least_acted(makeup_labels(), [&](std::size_t i) {
        // 0 for a category whose button is on view, 1 for the others.
        return on_view_with(scene, makeup::categories[i].button_image).empty() ? 1 : 0;
    });
    const makeup::CategoryInfo& info = makeup::categories[c];
    // Whether the button is on view is decided when the step runs, not when it is planned. The
    // inner tap step is built and run on the spot, so the use is counted only if something was
    // tapped.
    plan_.push_back([this, c, button = std::string(info.button_image)](Scene& scene) {
        if (!on_view_with(scene, button).empty()) return tap_image(button, makeup_labels()[c])(scene);
        // On the bar's other page: its Next or its Back, whichever is on view.
        tap_any_image({"Next_Button.png", "Back_Button.png"})(scene);
        // Drops the item and tool taps queued behind this step, as their category was not opened.
        // The next plan chooses afresh from the page then on view.
        plan_.clear();
        plan_.push_back(wait(0.3f, 0.5f));
    });
    plan_.push_back(wait(1.1f, 1.3f));
    if (choices_.chance(0.3f)) {
        plan_.push_back(tap_image("Down_Button.png"));
        plan_.push_back(wait(1.1f, 1.3f));
    }
    plan_.push_back(tap_any_image(numbered_images(info.item_image)));
    plan_.push_back(wait(0.6f, 0.8f));
    if (info.has_tool) {
        plan_.push_back(tap_any_image(info.tool.numbered ? numbered_images(info.tool.image)
                                                         : std::vector<std::string>{info.tool.image}));
        plan_.push_back(wait(2.5f, 3.8f));
    }
}

void RandomPlayer::plan_dressup() {
    if (choices_.chance(0.05f)) {
        plan_.push_back(tap_image("coman_next_Button.png"));  // the finish
        plan_.push_back(wait(1, 2));
        return;
    }
    const std::size_t c = least_acted(dressup_labels());
    const dressup::CategoryInfo& info = dressup::categories[c];
    plan_.push_back(tap_image(info.button_image, dressup_labels()[c]));
    plan_.push_back(wait(1.2f, 1.4f));
    // below(3) gives 0 to 2, so one to three items are tapped, with a scroll before each one after
    // the first.
    for (unsigned page = 0, pages = choices_.below(3); page <= pages; ++page) {
        if (page > 0) {
            plan_.push_back(tap_image("Down_Button.png"));
            plan_.push_back(wait(1.3f, 1.5f));
        }
        plan_.push_back(tap_any_image(numbered_images(info.item_pattern)));
        plan_.push_back(wait(0.4f, 0.8f));
    }
}

void RandomPlayer::plan_anything() {
    // Two cases in nine tap anywhere, two (7 and 8) wait, and the other five get one each.
    switch (choices_.below(9)) {
        case 0:
        case 1: plan_.push_back(command(at(Kind::tap, anywhere()))); break;
        case 2:
            plan_.push_back([this](Scene& scene) {
                std::vector<Node*> nodes;
                collect_on_view(scene, nodes);
                // The test for empty also protects below, which takes a remainder by n and must
                // not be given 0.
                if (!nodes.empty()) queue_tap(point_in(*nodes[choices_.below(static_cast<unsigned>(nodes.size()))]));
            });
            break;
        case 3: {
            ScriptCommand drag = at(Kind::drag, anywhere());
            drag.to = anywhere();
            drag.seconds = in_frames(choices_.between(0.05f, 1));
            plan_.push_back(command(drag));
            break;
        }
        case 4: {
            // A finger down, wandering, and (mostly) up again.
            plan_.push_back(command(at(Kind::down, anywhere())));
            for (unsigned i = 0, moves = choices_.below(20); i < moves; ++i) plan_.push_back(command(at(Kind::move, anywhere())));
            // One time in ten the finger stays down, so whatever comes next starts with a touch
            // still under way.
            if (choices_.chance(0.9f)) plan_.push_back(command(at(Kind::up, anywhere())));
            break;
        }
        // A lone up or move, sent whether or not a finger is down.
        case 5: plan_.push_back(command(at(choices_.chance(0.5f) ? Kind::up : Kind::move, anywhere()))); break;
        case 6: {
            // Back is listed twice and so gets two draws in five. One key in ten is instead a raw
            // code from 0 to 299, which need not be a named key.
            constexpr KeyCode keys[] = {KeyCode::back, KeyCode::back, KeyCode::menu, KeyCode::enter, KeyCode::space};
            ScriptCommand key = at(Kind::key, {});
            key.key = choices_.chance(0.9f) ? keys[choices_.below(5)] : static_cast<KeyCode>(choices_.below(300));
            plan_.push_back(command(key));
            break;
        }
        default: plan_.push_back(wait(0, 3)); break;
    }
}

RandomPlayer::Step RandomPlayer::tap_image(std::string image, std::string label) {
    return tap_any_image({std::move(image)}, std::move(label));
}

RandomPlayer::Step RandomPlayer::tap_any_image(std::vector<std::string> images, std::string label) {
    // The step owns its copies of the names, since it runs after the planning call has returned.
    // The draw is among all nodes found, so an image shown three times is three times as likely as
    // one shown once.
    return [this, images = std::move(images), label = std::move(label)](Scene& scene) {
        std::vector<Node*> nodes;
        for (const std::string& image : images) {
            const std::vector<Node*> found = on_view_with(scene, image);
            nodes.insert(nodes.end(), found.begin(), found.end());
        }
        // Leaves before the label is counted: a target off view stays among the least used and is
        // tried again.
        if (nodes.empty()) return;
        queue_tap(point_in(*nodes[choices_.below(static_cast<unsigned>(nodes.size()))]));
        if (!label.empty()) ++acted_[label];
    };
}

// Takes a function rather than a node, so the pointer is fetched when the step runs; null is
// treated like a node off view.
RandomPlayer::Step RandomPlayer::tap_node(std::function<Node*()> node, std::string label) {
    return [this, node = std::move(node), label = std::move(label)](Scene&) {
        Node* n = node();
        if (!n || !on_view(*n)) return;
        queue_tap(point_in(*n));
        if (!label.empty()) ++acted_[label];
    };
}

// Polls by putting itself back: each round queues a wait of 0.1 s and a copy with one try fewer at
// the front of plan_, ahead of the steps that need the item. When the tries run out, or the item
// is null, the plan simply goes on.
RandomPlayer::Step RandomPlayer::until_enabled(std::function<MenuItem*()> item, int tries) {
    return [this, item, tries](Scene&) {
        const MenuItem* m = item();
        if (!m || m->enabled() || tries == 0) return;
        pending_.push_back(waiting(in_frames(0.1f)));
        plan_.push_front(until_enabled(item, tries - 1));
    };
}

RandomPlayer::Step RandomPlayer::wait(float lo, float hi) {
    // The length is drawn when the step runs and cut down to a twentieth of a second: 0.34 becomes
    // 0.3, and anything under 0.05 becomes 0.
    return [this, lo, hi](Scene&) { pending_.push_back(waiting(in_frames(choices_.between(lo, hi)))); };
}

RandomPlayer::Step RandomPlayer::stroke_over_face() {
    return [this](Scene&) {
        static const std::vector<Vec2> face = face_points();
        const auto point = [&] { return face[choices_.below(static_cast<unsigned>(face.size()))]; };
        Vec2 from = point();
        // The whole stroke goes into pending_ at once, so a change of screen, which clears only
        // plan_, cannot cut it off before its final up.
        pending_.push_back(at(Kind::down, quarter(from)));
        // From one face spot to the next in steps of about 8 units, one frame each.
        for (unsigned leg = 0, legs = 2 + choices_.below(8); leg < legs; ++leg) {
            const Vec2 to = point();
            const Vec2 d = to - from;
            // From (353, 460) to (355, 540) is about 80 units, so 10 steps. The minimum of 1 means
            // that a leg under 8 units, or one back to the same spot, still sends a move.
            const int steps = std::max(1, static_cast<int>(std::sqrt(d.x * d.x + d.y * d.y) / 8));
            for (int i = 1; i <= steps; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(steps);
                // Only the command is rounded; `from` keeps the exact spot, so rounding does not
                // add up along the stroke.
                pending_.push_back(at(Kind::move, quarter(from + d * t)));
            }
            from = to;
        }
        pending_.push_back(at(Kind::up, quarter(from)));
    };
}

RandomPlayer::Step RandomPlayer::command(ScriptCommand c) {
    return [this, c](Scene&) { pending_.push_back(c); };
}

Vec2 RandomPlayer::point_in(const Node& node) {
    const Rect box = node.world_box();
    // Keeps to the middle 40% of each side: a box 100 wide at x = 200 is touched between 230 and
    // 270. The braces fix the order of the draws, x before y.
    return quarter({box.x + box.width * choices_.between(0.3f, 0.7f), box.y + box.height * choices_.between(0.3f, 0.7f)});
}

// Anywhere a finger could be, and a little beyond the design area on every side.
Vec2 RandomPlayer::anywhere() { return quarter({choices_.between(-60, design_area.width + 60), choices_.between(-60, design_area.height + 60)}); }

void RandomPlayer::queue_tap(Vec2 p) { pending_.push_back(at(Kind::tap, p)); }

// Returns an index into labels, which must not be empty. Without a distance function all labels
// count as equally near.
std::size_t RandomPlayer::least_acted(const std::vector<std::string>& labels, const std::function<int(std::size_t)>& distance) {
    // Fewest uses first, then the nearest, then chance.
    std::pair<int, int> best{-1, 0};
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto found = acted_.find(labels[i]);
        // Pairs compare by uses first and distance second: of (2, 0), (1, 3) and (1, 1) the last
        // wins. A label never acted on counts as 0 uses.
        const std::pair<int, int> rank{found == acted_.end() ? 0 : found->second, distance ? distance(i) : 0};
        // A better rank throws out the candidates so far; the test below then adds this one, as it
        // does each later tie.
        if (best.first < 0 || rank < best) {
            best = rank;
            candidates.clear();
        }
        if (rank == best) candidates.push_back(i);
    }
    return candidates[choices_.below(static_cast<unsigned>(candidates.size()))];
}

}  // namespace tiara::soak
