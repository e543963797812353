/*
 * Turns touches and keys into script lines while replay_frame_ tracks the frame the replay would
 * stand at after them. An event first brings the replay up to its own frame with waits, then
 * counts the one frame its command steps. A press is held in press_, counted but not yet written,
 * until the next event or finish() settles whether it becomes a tap or a down.
 */
#include "apps/player/input_recorder.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tiara::app {
namespace {

using Kind = ScriptCommand::Kind;

ScriptCommand at(Kind kind, Vec2 point) {
    ScriptCommand c;
    c.kind = kind;
    c.point = point;
    return c;
}

}  // namespace

InputRecorder::InputRecorder(std::ostream& out, double frame_interval) : out_(out), interval_(frame_interval) {
    out_ << "# The input of a tiara session, frame by frame. Replay: tiara --headless --script FILE" << std::endl;
}

double InputRecorder::wait_seconds(std::uint64_t frames, double interval) {
    // Any time in ((frames - 1) * interval, frames * interval] steps `frames` frames; rounding
    // down by less than an interval stays inside.
    // Dividing the whole count of units gives the double nearest that decimal, which prints short.
    double per_second = 1e3;
    while (1 / per_second >= interval && per_second < 1e12) per_second *= 10;
    return std::floor(static_cast<double>(frames) * interval * per_second) / per_second;
}

void InputRecorder::write(const ScriptCommand& command) { out_ << script_line(command) << std::endl; }

void InputRecorder::write_pending_press() {
    if (!press_) return;
    write(at(Kind::down, press_->point));
    press_.reset();
}

void InputRecorder::wait_until(std::uint64_t frame) {
    if (frame > replay_frame_) {
        // A script waits a day at most: a longer pause is written as several waits.
        const auto most = static_cast<std::uint64_t>(ScriptCommand::longest_seconds / interval_);
        while (frame > replay_frame_) {
            const std::uint64_t frames = std::min(frame - replay_frame_, most);
            ScriptCommand wait;
            wait.kind = Kind::wait;
            wait.seconds = wait_seconds(frames, interval_);
            write(wait);
            replay_frame_ += frames;
        }
    } else if (frame < replay_frame_) {
        // No wait can take the replay back. Of two events at frame 10, the first leaves the replay
        // at 11, so the second plays there.
        out_ << "# the game had the next event in the same frame as the last: the replay has it a frame later"
             << std::endl;
    }
}

void InputRecorder::touch(std::uint64_t frame, InputEvent::Kind kind, Vec2 p) {
    if (press_) {
        // A tap replays as a press and a release one frame later. A press at frame 10 leaves
        // replay_frame_ at 11; a release at 11 on the same point makes the tap, and the replay
        // stands at 12. If the press itself was late, replay_frame_ is already past the release's
        // frame and the two are written separately.
        if (kind == InputEvent::Kind::touch_ended && frame == press_->frame + 1 && frame == replay_frame_ &&
            p == press_->point) {
            write(at(Kind::tap, p));
            press_.reset();
            ++replay_frame_;
            return;
        }
        // The held down must be written before any wait for this event, or the script would press
        // after the pause instead of before it.
        write_pending_press();
    }
    wait_until(frame);
    ++replay_frame_;  // every input command steps one frame after its event
    switch (kind) {
        case InputEvent::Kind::touch_began: press_ = Press{frame, p}; break;
        case InputEvent::Kind::touch_moved: write(at(Kind::move, p)); break;
        case InputEvent::Kind::touch_ended: write(at(Kind::up, p)); break;
        case InputEvent::Kind::touch_cancelled: write(at(Kind::cancel, p)); break;
        case InputEvent::Kind::key_released: break;
    }
}

void InputRecorder::key(std::uint64_t frame, KeyCode code) {
    write_pending_press();
    wait_until(frame);
    ++replay_frame_;
    ScriptCommand c;
    c.kind = Kind::key;
    c.key = code;
    write(c);
}

void InputRecorder::finish(std::uint64_t frame, const std::string& final_dump) {
    write_pending_press();
    // The check keeps wait_until() from writing its same-frame remark when the game stands behind
    // the replay: no event follows here.
    if (frame > replay_frame_) wait_until(frame);
    ScriptCommand dump;
    dump.kind = Kind::dump;
    write(dump);
    out_ << "# The scene when the session ended, as this dump should print it:\n";
    std::istringstream lines(final_dump);
    for (std::string line; std::getline(lines, line);) out_ << "# " << line << '\n';
    out_.flush();
}

}  // namespace tiara::app
