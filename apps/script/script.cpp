/*
 * Reads script text into commands and writes commands back as text. The text is cut into lines,
 * each line into words, and the first word picks a row of the command table, which fixes how many
 * arguments may follow; a line reader then converts them. The first fault ends the reading, and
 * its message gains the script's name and line number on the way out. Reading and writing share
 * the tables of command and key names, so the two directions agree on the words.
 */
#include "apps/script/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/decimal_number.h"
#include "engine/core/message_text.h"
#include "engine/textures/regular_file.h"

namespace tiara::app {
namespace {

using Kind = ScriptCommand::Kind;

// One row per command. The argument count is checked against it before any argument is read, which
// is why the readers below index without a bounds check.
struct CommandForm {
    const char* name;
    Kind kind;
    std::size_t min_args, max_args;
    const char* needs;  // the message for a wrong number of arguments
};

constexpr CommandForm forms[] = {
    {"wait", Kind::wait, 1, 1, "needs SECONDS"},
    {"tap", Kind::tap, 2, 2, "needs X and Y"},
    {"down", Kind::down, 2, 2, "needs X and Y"},
    {"move", Kind::move, 2, 2, "needs X and Y"},
    {"up", Kind::up, 2, 2, "needs X and Y"},
    {"cancel", Kind::cancel, 2, 2, "needs X and Y"},
    {"drag", Kind::drag, 5, 5, "needs X1 Y1 X2 Y2 SECONDS"},
    {"key", Kind::key, 0, 1, "takes at most one CODE"},
    {"dump", Kind::dump, 0, 0, "takes no arguments"},
    {"state", Kind::state, 0, 0, "takes no arguments"},
    {"shot", Kind::shot, 1, 1, "needs one NAME"},
};

struct KeyName {
    const char* name;
    KeyCode code;
};

// Searched by name when reading and by code when writing.
constexpr KeyName key_names[] = {
    {"back", KeyCode::back}, {"menu", KeyCode::menu}, {"enter", KeyCode::enter}, {"space", KeyCode::space}};

// The words of a line's command part (before any '#'), separated by spaces or tabs. Another
// control character there is refused by name: some readers take a vertical tab or a form feed
// for a separator, others for part of a word.
Result<std::vector<std::string>> words_of(std::string_view line) {
    // A '#' starts a comment even inside a word: "shot a#b" is the command "shot a". Without one,
    // find() gives npos and substr() keeps the whole line.
    const std::string_view command = line.substr(0, line.find('#'));
    for (const char c : command)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            return Error("a control character (" + escaped(std::string_view(&c, 1)) +
                         ") in the line: words hold none and are separated by spaces or tabs");
    std::vector<std::string> words;
    for (std::size_t at = command.find_first_not_of(" \t"); at != std::string_view::npos;
         at = command.find_first_not_of(" \t", at)) {
        // The last word has no separator after it; min() turns that npos into the end of the text.
        // For "tap 10 20" the words span 0 to 3, 4 to 6 and 7 to 9.
        const std::size_t end = std::min(command.find_first_of(" \t", at), command.size());
        words.emplace_back(command.substr(at, end - at));
        at = end;
    }
    return words;
}

// The lines of a text, ended by a line feed, a carriage return and line feed, or a carriage
// return alone.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        lines.push_back(text.substr(at, end - at));
        // In "a\r\nb" the first line ends at 1 and the next starts at 3, so the pair counts as one
        // line end. A line end closing the text adds no empty line after it.
        at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// Reads one line's arguments; an Error names the command and the argument at fault.
class LineReader {
public:
    // Keeps references, so the command name and the arguments must outlive the reader.
    LineReader(const std::string& command, const std::vector<std::string>& args) : command_(command), args_(args) {}

    Result<double> number(std::size_t i) const {
        const std::string& text = args_[i];
        double value = 0;
        switch (read_decimal(text, value)) {
            case DecimalRead::malformed: return fault(quote_token(text) + " is not a number");
            case DecimalRead::out_of_range: return fault(quote_token(text) + " is out of range");
            case DecimalRead::number: break;
        }
        // Stops infinities and NaN here, so that the range comparisons in seconds() can rely on an
        // ordinary number.
        if (!std::isfinite(value)) return fault(quote_token(text) + " is not a finite number");
        return value;
    }

    Result<double> seconds(std::size_t i) const {
        const Result<double> value = number(i);
        // An Error from number() fails each test and is returned as it is.
        if (value && *value < 0) return fault("SECONDS must not be negative, not " + quote_token(args_[i]));
        if (value && *value > ScriptCommand::longest_seconds)
            return fault("SECONDS must be at most " + write_decimal(ScriptCommand::longest_seconds) +
                         " (a day of game time), not " + quote_token(args_[i]));
        return value;
    }

    Result<Vec2> point(std::size_t i) const {
        const Result<double> x = coordinate(i);
        if (!x) return x.error();
        const Result<double> y = coordinate(i + 1);
        if (!y) return y.error();
        return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
    }

    Result<KeyCode> key(std::size_t i) const {
        const std::string& text = args_[i];
        for (const KeyName& k : key_names)
            if (text == k.name) return k.code;
        // What is no key name must be a whole number: "12a" leaves ptr before the end, and "-1"
        // parses but is refused.
        int code = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, code);
        if (ec != std::errc() || ptr != end || code < 0)
            return fault("unknown key " + quote_token(text) + " (use back, menu, enter, space or a code number)");
        return static_cast<KeyCode>(code);
    }

    Result<std::string> shot_name(std::size_t i) const {
        const std::string& name = args_[i];
        // Control characters would end up in a file name, where they are as unsafe as in a message.
        const bool control = std::any_of(name.begin(), name.end(), [](char c) {
            // The cast matters where char is signed: bytes of UTF-8 letters would be negative
            // there and count as control characters.
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        });
        // The name becomes part of a path, so a separator or a dot name could lead out of the
        // shots folder.
        if (control || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
            return fault("NAME must be a plain file name, not " + quote_token(name));
        return name;
    }

private:
    Error fault(const std::string& what) const { return Error(quote_token(command_) + ": " + what); }

    // Design units are floats: a number that rounds to a float's infinity is refused. One a hair
    // beyond the largest float that rounds to it is not: the shortest text of that float reads so.
    Result<double> coordinate(std::size_t i) const {
        const Result<double> value = number(i);
        // 1e39 is a finite double but exceeds a float's range, so it passes number() and is
        // refused here.
        if (value && !std::isfinite(static_cast<float>(*value)))
            return fault(quote_token(args_[i]) + " is too large for a coordinate");
        return value;
    }

    const std::string& command_;
    const std::vector<std::string>& args_;
};

// Stores what was read in `field`, or passes its Error on.
template <class T>
Result<void> take(Result<T> value, T& field) {
    // On an Error the field keeps its value, and the result tells the caller whether to go on.
    if (!value) return value.error();
    field = std::move(value).value();
    return {};
}

// The command on one line of words (its line number aside).
Result<ScriptCommand> read_command(const std::vector<std::string>& words) {
    // Needs at least one word; parse() skips lines that have none.
    const std::string& name = words[0];
    const CommandForm* form = nullptr;
    for (const CommandForm& f : forms)
        if (name == f.name) form = &f;
    if (!form) return Error("unknown command " + quote_token(name));

    const std::vector<std::string> args(words.begin() + 1, words.end());
    if (args.size() < form->min_args || args.size() > form->max_args)
        return Error(quote_token(name) + " " + form->needs);

    ScriptCommand command;
    command.kind = form->kind;
    const LineReader read(name, args);
    // Starts as a success, so commands that read nothing pass the check after the switch.
    Result<void> taken;
    switch (form->kind) {
        case Kind::wait: taken = take(read.seconds(0), command.seconds); break;
        case Kind::tap:
        case Kind::down:
        case Kind::move:
        case Kind::up:
        case Kind::cancel: taken = take(read.point(0), command.point); break;
        case Kind::drag:
            // Arguments 0 and 1 are the start, 2 and 3 the end, 4 the time. Each step runs only if
            // the one before succeeded, so the leftmost fault is reported.
            taken = take(read.point(0), command.point);
            if (taken) taken = take(read.point(2), command.to);
            if (taken) taken = take(read.seconds(4), command.seconds);
            break;
        case Kind::key:
            // A bare "key" keeps the command's default, the back key.
            if (!args.empty()) taken = take(read.key(0), command.key);
            break;
        case Kind::shot: taken = take(read.shot_name(0), command.name); break;
        case Kind::dump:
        case Kind::state: break;
    }
    if (!taken) return taken.error();
    return command;
}

std::string point_text(Vec2 p) { return write_decimal(p.x) + " " + write_decimal(p.y); }

}  // namespace

std::string key_word(KeyCode code) {
    for (const KeyName& k : key_names)
        if (k.code == code) return k.name;
    // A code without a name is written as its number, which LineReader::key() reads back.
    return std::to_string(static_cast<int>(code));
}

std::string script_line(const ScriptCommand& c) {
    std::string line;
    // The word comes from the same table that read_command() searches, so a written line is
    // recognised again.
    for (const CommandForm& f : forms)
        if (f.kind == c.kind) line = f.name;
    switch (c.kind) {
        case Kind::wait: return line + " " + write_decimal(c.seconds);
        case Kind::tap:
        case Kind::down:
        case Kind::move:
        case Kind::up:
        case Kind::cancel: return line + " " + point_text(c.point);
        case Kind::drag: return line + " " + point_text(c.point) + " " + point_text(c.to) + " " + write_decimal(c.seconds);
        // The key is written out even when it is back, which a bare "key" would mean too.
        case Kind::key: return line + " " + key_word(c.key);
        case Kind::shot: return line + " " + c.name;
        case Kind::dump:
        case Kind::state: return line;
    }
    // Reached only by a kind outside the enumeration.
    return line;
}

Result<Script> Script::parse(const std::string& text, const std::string& source) {
    Script script;
    // Editors may start a UTF-8 file with a byte-order mark; it is not part of the first word.
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    // A view into the caller's text; the commands copy what they keep, so the script does not
    // depend on it afterwards.
    std::string_view body = text;
    if (body.substr(0, byte_order_mark.size()) == byte_order_mark) body.remove_prefix(byte_order_mark.size());
    int number = 0;
    for (const std::string_view line : lines_of(body)) {
        // Blank and comment lines count too, so the numbers match those an editor shows.
        ++number;
        const auto fault = [&](const Error& e) {
            return Error(shortened_path(source) + ":" + std::to_string(number) + ": " + e.message());
        };
        const Result<std::vector<std::string>> words = words_of(line);
        if (!words) return fault(words.error());
        if (words->empty()) continue;
        Result<ScriptCommand> command = read_command(*words);
        if (!command) return fault(command.error());
        // Set here because read_command() sees just the words, not where they stood.
        command->line = number;
        script.commands_.push_back(std::move(command).value());
    }
    return script;
}

Result<Script> Script::load(const std::string& path) {
    const Result<Bytes> bytes = read_whole_file(path, max_file_bytes);
    if (!bytes) return Error("the script " + quote_path(path) + " " + bytes.error().message());
    // The path doubles as the source name, so faults inside the script point at the file.
    return parse(std::string(bytes->begin(), bytes->end()), path);
}

}  // namespace tiara::app
