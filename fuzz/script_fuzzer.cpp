// The script format: any bytes read as commands or as one error. An error is one short line that
// shows no control character; commands hold usable values and, written back as lines, read as
// the same commands.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "apps/script/script.h"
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

// The line an error names ("fuzz.txt:LINE: ..."), or 0 when it names none.
unsigned long named_line(const std::string& error) {
    const std::string prefix = "fuzz.txt:";
    if (error.rfind(prefix, 0) != 0) return 0;
    const char* first = error.data() + prefix.size();
    const char* last = error.data() + error.size();
    unsigned long line = 0;
    const auto [end, ec] = std::from_chars(first, last, line);
    if (ec != std::errc() || std::string_view(end, static_cast<std::size_t>(last - end)).rfind(": ", 0) != 0) return 0;
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const tiara::Result<Script> script = Script::parse(text, "fuzz.txt");
    if (!script) {
        const std::string& error = script.error().message();
        const unsigned long line = named_line(error);
        // A line ends with a line feed, or a carriage return not followed by one.
        unsigned long lines = 1;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++lines;
        require(line >= 1 && line <= lines, "error without a line of the script: " + error);
        require(error.size() <= longest_error, "an error of " + std::to_string(error.size()) + " bytes");
        for (char c : error) require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "an error shows a control byte");
        return 0;
    }
    for (const ScriptCommand& c : script->commands()) {
        require(usable(c.point) && usable(c.to), "a coordinate beyond a float");
        require(std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= ScriptCommand::longest_seconds,
                "SECONDS that cannot be waited, or not within a day");
        require(c.name.find('/') == std::string::npos, "a shot NAME with a folder in it");
        const std::string line = tiara::app::script_line(c);
        const tiara::Result<Script> again = Script::parse(line, "line");
        require(again.ok(), "'" + line + "' does not read back: " + (again ? "" : again.error().message()));
        require(again->commands().size() == 1,
                "'" + line + "' reads back as " + std::to_string(again->commands().size()) + " commands");
        const ScriptCommand& b = again->commands()[0];
        require(b.kind == c.kind && b.point == c.point && b.to == c.to && b.seconds == c.seconds && b.key == c.key &&
                    b.name == c.name,
                "'" + line + "' reads back as another command");
    }
    return 0;
}
