// The pacer between the player's input and the game: at most one event per game frame, in
// order, moves that pile up behind a move merged into the latest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_pacer.h"

namespace tiara {
namespace {

using Kind = InputEvent::Kind;

// The game's side: logs what it receives with the frame it receives it in.
class Game : public InputSink {
public:
    explicit Game(const std::uint64_t& frame) : frame_(frame) {}
    void deliver(const InputEvent& e) override {
        static const char* const names[] = {"down", "move", "up", "cancel", "key"};
        log.push_back(std::to_string(frame_) + " " + names[static_cast<int>(e.kind)] + " " +
                      std::to_string(static_cast<int>(e.view_point.x)));
    }
    std::vector<std::string> log;

private:
    const std::uint64_t& frame_;
};

// One thing that happens: an event from the player, or a step of the game (frame + 1, then the
// runner releases what waits), or a step that takes no frame (the game stands in the background).
struct Op {
    enum class What { event, step, still } what;
    InputEvent event{};
};
Op event(Kind kind, float x = 0) { return {Op::What::event, {kind, {x, 0}}}; }
const Op step{Op::What::step};
const Op still{Op::What::still};

struct Case {
    const char* name;
    std::vector<Op> ops;
    std::vector<std::string> received;
};

TEST(InputPacer, GivesTheGameOneEventPerFrameInOrder) {
    const std::vector<Case> cases = {
        {"a click's press and release come a frame apart",
         {event(Kind::touch_began, 1), event(Kind::touch_ended, 1), step, step},
         {"0 down 1", "1 up 1"}},
        {"moves behind a move merge into the latest; other events keep their place",
         {event(Kind::touch_began, 1), event(Kind::touch_moved, 2), event(Kind::touch_moved, 3),
          event(Kind::touch_moved, 4), event(Kind::touch_ended, 4), event(Kind::touch_moved, 5), step, step, step, step},
         {"0 down 1", "1 move 4", "2 up 4", "3 move 5"}},
        {"the first move waits behind the press and is not merged into it",
         {event(Kind::touch_began, 1), event(Kind::touch_moved, 2), step, step},
         {"0 down 1", "1 move 2"}},
        {"after quiet frames an event goes at once",
         {step, step, event(Kind::key_released), event(Kind::key_released), step},
         {"2 key 0", "3 key 0"}},
        {"a step that takes no frame releases nothing",
         {event(Kind::touch_began, 1), event(Kind::touch_cancelled, 1), still, still, step},
         {"0 down 1", "1 cancel 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint64_t frame = 0;
        Game game(frame);
        InputPacer pacer(game, [&frame] { return frame; });
        for (const Op& op : c.ops) {
            if (op.what == Op::What::event) pacer.deliver(op.event);
            else {
                if (op.what == Op::What::step) ++frame;
                pacer.release();
            }
        }
        EXPECT_EQ(game.log, c.received);
        EXPECT_EQ(pacer.waiting(), 0u);
    }
}

}  // namespace
}  // namespace tiara
