/*
 * Reads the scene dump line by line, then the state text, and returns the first broken rule as an
 * Error. check_dump must run before check_state: it counts the open pop-ups that open_check is
 * compared with, and the nodes that the growth limit is applied to. Between calls the object keeps
 * the screen's name, its starting node count, the inputs since then and the last unlock values.
 * One object therefore follows one game, with one call per input, in order.
 */
#include "soak/game_invariants.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "soak/design_area.h"

namespace tiara::soak {
namespace {

// One line of a dump: "  KIND IMAGE pos=(x,y) scale=(sx,sy) rot=r opacity=o visible=v z=z box=(x,y,w,h)".
struct DumpLine {
    int depth = 0;
    // Views into the dump's text, so a DumpLine must not outlive the dump it was read from.
    std::string_view kind, image;
    float pos[2] = {}, scale[2] = {}, rotation = 0;
    float box[4] = {};  // x, y, width, height
    int opacity = 0, visible = 0, z = 0;
};

// Reads the fields of a dump line, from `at` on, the way they were printed; a number that is
// "nan" or "inf" reads as what it is.
class FieldReader {
public:
    FieldReader(std::string_view text, std::size_t at) : at_(text.data() + at), end_(text.data() + text.size()) {}

    // A mismatch leaves at_ partway through the expected text, so a reader is of no further use
    // after a false.
    bool literal(const char* expected) {
        for (; *expected; ++expected, ++at_)
            if (at_ == end_ || *at_ != *expected) return false;
        return true;
    }
    template <class Number>
    bool number(Number& out) {
        // On failure `out` keeps its old value. An int stops at the first character that is not a
        // digit: "1.5" reads as 1, and the next literal then fails on the '.'.
        const auto [ptr, ec] = std::from_chars(at_, end_, out);
        at_ = ptr;
        return ec == std::errc();
    }
    bool at_end() const { return at_ == end_; }

private:
    const char* at_;
    const char* end_;
};

// Reads `text` into `line`; the Error says what is malformed.
Result<void> read_line(std::string_view text, DumpLine& line) {
    const std::size_t spaces = text.find_first_not_of(' ');
    // A blank line has no character other than spaces and fails here too. Four spaces give depth
    // 2.
    if (spaces == std::string_view::npos || spaces % 2 != 0) return Error("bad indentation");
    line.depth = static_cast<int>(spaces / 2);
    // The image name may hold spaces ("Blush_Use (1).png"); the fields after it never do. Found
    // from their end by the '(' of " pos=(", so that few places are compared in full.
    std::size_t fields = std::string_view::npos;
    // Going backwards finds the last " pos=(", so the same text inside an image name does no harm.
    // The bound i >= 6 keeps i - 6 from wrapping below zero.
    for (std::size_t i = text.size(); i >= 6 && fields == std::string_view::npos; --i)
        if (text[i - 1] == '(' && text.substr(i - 6, 6) == " pos=(") fields = i - 6;
    const std::size_t kind_end = text.find(' ', spaces);
    // The kind must end before the fields start; otherwise the length of the image name, fields -
    // kind_end - 1, would wrap to a huge number.
    if (fields == std::string_view::npos || kind_end == std::string_view::npos || kind_end >= fields)
        return Error("no fields");
    line.kind = text.substr(spaces, kind_end - spaces);
    line.image = text.substr(kind_end + 1, fields - kind_end - 1);
    FieldReader r(text, fields);
    const bool read = r.literal(" pos=(") && r.number(line.pos[0]) && r.literal(",") && r.number(line.pos[1]) &&
                      r.literal(") scale=(") && r.number(line.scale[0]) && r.literal(",") && r.number(line.scale[1]) &&
                      r.literal(") rot=") && r.number(line.rotation) && r.literal(" opacity=") &&
                      r.number(line.opacity) && r.literal(" visible=") && r.number(line.visible) &&
                      r.literal(" z=") && r.number(line.z) && r.literal(" box=(") && r.number(line.box[0]) &&
                      r.literal(",") && r.number(line.box[1]) && r.literal(",") && r.number(line.box[2]) &&
                      r.literal(",") && r.number(line.box[3]) && r.literal(")") && r.at_end();
    if (!read) return Error("unreadable fields");
    // std::from_chars accepts "nan" and "inf", so they get this far and need a test of their own.
    for (float v : {line.pos[0], line.pos[1], line.scale[0], line.scale[1], line.rotation, line.box[0], line.box[1],
                    line.box[2], line.box[3]})
        if (!std::isfinite(v)) return Error("a number that is not finite");
    if (line.opacity < 0 || line.opacity > 255) return Error("opacity " + std::to_string(line.opacity));
    if (line.visible != 0 && line.visible != 1) return Error("visible=" + std::to_string(line.visible));
    return {};
}


bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

Result<void> GameInvariants::check(const std::string& dump, const std::string& state) {
    int open_popups = 0;
    std::size_t nodes = 0;
    if (const Result<void> read = check_dump(dump, open_popups, nodes); !read) return read;
    if (const Result<void> values = check_state(state, open_popups); !values) return values;
    // A screen that came with 40 nodes may have 70 after 3 more inputs; 71 is an error. On the
    // dump that brings a new screen both counts are equal and inputs_on_screen_ is 0, so it
    // passes.
    if (nodes > screen_nodes_ + nodes_per_input * inputs_on_screen_)
        return Error(screen_ + " has " + std::to_string(nodes) + " nodes, " + std::to_string(nodes - screen_nodes_) +
                     " more than when it came " + std::to_string(inputs_on_screen_) + " inputs ago");
    ++inputs_on_screen_;
    return {};
}

Result<void> GameInvariants::check_dump(const std::string& dump, int& open_popups, std::size_t& nodes) {
    int previous_depth = -1;
    int popup_depth = -1;  // depth of the pop-up whose subtree the lines are in, or -1
    std::string_view screen;
    for (std::size_t at = 0; at < dump.size();) {
        const std::size_t end = std::min(dump.find('\n', at), dump.size());
        const std::string_view text(dump.data() + at, end - at);
        at = end + 1;
        ++nodes;
        DumpLine line;
        const Result<void> read = read_line(text, line);
        const auto fault = [&](const std::string& what) {
            return Error("dump line " + std::to_string(nodes) + ": " + what + ": " + std::string(text));
        };
        if (!read) return fault(read.error().message());
        // Starting from -1, this forces the first line to depth 0. Going back up may skip any
        // number of levels.
        if (line.depth > previous_depth + 1) return fault("a level skipped");
        if ((line.depth == 0) != (nodes == 1)) return fault("a second root");
        if (line.depth == 0 && line.kind != "Scene") return fault("a root that is no Scene");
        previous_depth = line.depth;

        if (line.depth == 1 && screen.empty() && starts_with(line.kind, "Layer:")) screen = line.kind.substr(6);
        // Leaving the old subtree has to be tested before a new one is entered: the other way
        // round, a pop-up's own line would end its subtree at once.
        if (popup_depth >= 0 && line.depth <= popup_depth) popup_depth = -1;
        if (line.kind == "Layer:Exit_PopUp_Ad_View") popup_depth = line.depth;
        // A closed pop-up stays in the scene with its parts parked far away.
        if (popup_depth >= 0 && line.image == "Lt_exit_box.png" && centre_in_design_area(line.box[0], line.box[1], line.box[2], line.box[3])) ++open_popups;
    }
    if (nodes == 0) return Error("no scene");
    // A new name restarts the growth count from this dump. The name is copied into screen_, since
    // the view dies with the dump.
    if (screen != screen_) {
        screen_ = screen;
        screen_nodes_ = nodes;
        inputs_on_screen_ = 0;
    }
    return {};
}

Result<void> GameInvariants::check_state(const std::string& state, int open_popups) {
    if (open_popups > 1) return Error(std::to_string(open_popups) + " exit pop-ups are open");
    std::istringstream in(state);
    for (std::string text; std::getline(in, text);) {
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos) return Error("state line without a value: " + text);
        const std::string name = text.substr(0, equals);
        int value = 0;
        const char* digits = text.c_str() + equals + 1;
        const auto [end, ec] = std::from_chars(digits, text.c_str() + text.size(), value);
        // The whole value must be a number: "open_check=" and "open_check=1x" both fail, as does a
        // number too large for int.
        if (ec != std::errc() || *end != '\0') return Error("state line with a value that is no whole number: " + text);
        const std::string shown = name + "=" + std::to_string(value);
        if (name == "open_check" && value != open_popups)
            return Error(shown + " while " + std::to_string(open_popups) + " exit pop-ups are open");
        if (starts_with(name, "GetFree_")) {
            if (value != 1 && value != 2) return Error(shown);
            // A name seen for the first time starts at 0, which passes as either 1 or 2 follows.
            // After a fall from 2 to 1 the stored value stays 2, so later checks keep reporting
            // it.
            int& before = unlock_[name];
            if (before == 2 && value == 1) return Error(shown + ": locked again after it was free");
            before = value;
        }
        if (starts_with(name, "pass_") && (value < 1 || value > 11)) return Error(shown);
    }
    return {};
}

}  // namespace tiara::soak
