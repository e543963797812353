// A random player of the real game: it reads the screen on view and chooses its next input, one
// script command at a time, from a Choices stream. Most of the time it plays on purpose, with
// the aim that every spa tool, makeup category and dress-up category gets used: on the chooser
// it opens the section visited least; in a section it goes for the tool or category used least,
// turning the panel's pages or the category bar to reach it, then works with it (strokes over
// the face, items put on); after a while it leaves through the exit pop-up. The rest of the time
// it does anything at all: taps and drags anywhere, inside the design area and beyond its edges,
// loose downs, moves and ups, keys of every kind, pauses.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "apps/script/script.h"
#include "engine/core/geometry.h"

namespace tiara {
class HeadlessDriver;
class MenuItem;
class Node;
class Scene;
}  // namespace tiara

namespace tiara::soak {

class Choices;

class RandomPlayer {
public:
    // `choices` must outlive the player.
    explicit RandomPlayer(Choices& choices);

    // The next input for the game `driver` runs.
    app::ScriptCommand next(const HeadlessDriver& driver);
    // Drops the plan in progress: a new run of the game has begun.
    void new_life();

    // How often the player went for each target on purpose, by name (soak/targets.h): "spa tool
    // soap", "makeup category lips", "dress-up category shoes", "section spa", ...
    const std::map<std::string, int>& acted() const { return acted_; }

private:
    // A step of a plan looks at the scene when its turn comes and queues its commands (or none,
    // when what it is after is not on view).
    using Step = std::function<void(Scene&)>;

    void plan(const HeadlessDriver& driver);
    void plan_loading();
    void plan_title();
    void plan_chooser();
    void plan_popup();
    void plan_spa(const HeadlessDriver& driver);
    void plan_makeup(Scene& scene);
    void plan_dressup();
    void plan_leave();
    void plan_anything();

    // Steps.
    Step tap_image(std::string image, std::string label = {});
    Step tap_any_image(std::vector<std::string> images, std::string label = {});
    Step tap_node(std::function<Node*()> node, std::string label);
    // Pauses a tenth of a second at a time, `tries` times at most, until the item takes taps.
    Step until_enabled(std::function<MenuItem*()> item, int tries = 20);
    Step wait(float lo, float hi);
    Step stroke_over_face();
    Step command(app::ScriptCommand c);

    // A point in the node's box near its middle.
    Vec2 point_in(const Node& node);
    Vec2 anywhere();
    void queue_tap(Vec2 p);
    // The least used of `labels`; of those, the nearest by `distance` (if given); then chance.
    std::size_t least_acted(const std::vector<std::string>& labels,
                            const std::function<int(std::size_t)>& distance = nullptr);

    Choices& choices_;
    std::deque<Step> plan_;
    std::deque<app::ScriptCommand> pending_;
    std::map<std::string, int> acted_;
    std::string screen_;
    int visit_left_ = 0;  // plans a section gets before the player heads for the exit
};

}  // namespace tiara::soak
