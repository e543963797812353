// A scripted run: the lines of a script file read into commands, the whole file at once, so that a
// bad line stops the run before the game starts. The format is described in docs/scripts.md.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/result.h"
#include "engine/input/key_code.h"

namespace tiara::app {

struct ScriptCommand {
    enum class Kind { wait, tap, down, move, up, cancel, drag, key, dump, state, shot };

    // The longest wait or drag a script may ask for: a day of game time. A longer one would keep
    // a run going for hours of real time (or for ever) and is a mistake in the script.
    static constexpr double longest_seconds = 24 * 60 * 60;

    Kind kind = Kind::wait;
    int line = 0;             // 1-based line in the script
    Vec2 point;               // tap, down, move, up, cancel; the start of a drag (design units)
    Vec2 to;                  // the end of a drag
    double seconds = 0;       // wait, drag (game time)
    KeyCode key = KeyCode::back;
    std::string name;         // shot
};

// The script line that reads back as `command` (its line number aside). Numbers are written as
// the shortest text that reads back as the same value.
std::string script_line(const ScriptCommand& command);
// How a script names a key: back, menu, enter, space, or its code number.
std::string key_word(KeyCode code);

class Script {
public:
    // A larger script file is refused unread.
    static constexpr std::size_t max_file_bytes = std::size_t{8} << 20;

    // Reads every line of `text`; `source` names the script in messages (normally its path). The
    // Error is the first fault: "SOURCE:LINE: what is wrong".
    static Result<Script> parse(const std::string& text, const std::string& source);
    // Reads the file at `path`; the Error is parse's, or says why the file cannot be read ("the
    // script 'run.txt' does not exist", "... is larger than 8 MiB").
    static Result<Script> load(const std::string& path);

    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace tiara::app
