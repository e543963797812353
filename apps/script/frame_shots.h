// Screenshots of a scripted run: `shot NAME` draws the current frame and writes it as DIR/NAME.png.
#pragma once

#include <string>

namespace tiara::app {

class ScriptRunner;

// Makes `runner`'s shots write into `dir`, each file replaced whole (FileReplacement). A shot that
// cannot be written says so in one line on standard error and counts as failed; the run goes on.
void write_shots(ScriptRunner& runner, const std::string& dir);

}  // namespace tiara::app
