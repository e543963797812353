// A scripted run: the lines of a script file read into commands, the whole file at once, so that a
// bad line stops the run before the game starts. The format is described in docs/scripts.md.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/input/key_code.h"

namespace tiara::app {

struct ScriptCommand {
    enum class Kind { wait, tap, down, move, up, cancel, drag, key, dump, state, shot };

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
    // Reads every line of `text`; `source` names the script in messages (normally its path).
    static Script parse(const std::string& text, const std::string& source);
    // Reads the file at `path`; a file that cannot be read is an error at line 0.
    static Script load(const std::string& path);

    bool ok() const { return error_.empty(); }
    // The first fault, "SOURCE:LINE: what is wrong", or empty.
    const std::string& error() const { return error_; }
    int error_line() const { return error_line_; }
    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;
    std::string error_;
    int error_line_ = 0;
};

}  // namespace tiara::app
