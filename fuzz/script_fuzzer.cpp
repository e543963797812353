// The script format: any bytes read as commands or as one error. An error is one short line that
// shows no control character; commands hold usable values and, written back as lines, read as
// the same commands.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "apps/script.h"
#include "fuzz/fuzz_check.h"

namespace {

using tiara::app::Script;
using tiara::app::ScriptCommand;
using tiara::fuzz::require;

// A message quotes at most two tokens of 64 bytes each (tiara::token_bytes_shown) and a
// fixed text around them.
constexpr std::size_t longest_error = 400;

bool usable(tiara::Vec2 p) {
    return std::abs(p.x) <= std::numeric_limits<float>::max() && std::abs(p.y) <= std::numeric_limits<float>::max();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Script script = Script::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    if (!script.ok()) {
        const std::string& error = script.error();
        require(script.commands().empty(), "a script with an error kept commands");
        require(error.rfind("fuzz.txt:" + std::to_string(script.error_line()) + ": ", 0) == 0, "error without its line: " + error);
        require(error.size() <= longest_error, "an error of " + std::to_string(error.size()) + " bytes");
        for (char c : error) require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "an error shows a control byte");
        return 0;
    }
    for (const ScriptCommand& c : script.commands()) {
        require(usable(c.point) && usable(c.to), "a coordinate beyond a float");
        require(std::isfinite(c.seconds) && c.seconds >= 0, "SECONDS that cannot be waited");
        require(c.name.find('/') == std::string::npos, "a shot NAME with a folder in it");
        const std::string line = tiara::app::script_line(c);
        const Script again = Script::parse(line, "line");
        require(again.ok() && again.commands().size() == 1, "'" + line + "' does not read back: " + again.error());
        const ScriptCommand& b = again.commands()[0];
        require(b.kind == c.kind && b.point == c.point && b.to == c.to && b.seconds == c.seconds && b.key == c.key &&
                    b.name == c.name,
                "'" + line + "' reads back as another command");
    }
    return 0;
}
