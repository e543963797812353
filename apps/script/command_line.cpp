/*
 * Turns the program's arguments into options and checks the folders those options name. One table
 * of flags drives both the parsing and the usage text, so a new row shows up in both. Parsing
 * looks at the arguments alone; the functions at the end ask the file system, and share one folder
 * check whose messages differ just in what they call the folder. Mistakes come back as Error
 * values for the caller to print.
 */
#include "apps/script/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/message_text.h"

namespace tiara::app {
namespace {

// What a flag does, and so what follows it.
enum class Kind {
    help,    // prints the usage and exits
    on,      // a switch: sets its option
    text,    // takes an argument: its option's value
    window,  // takes WxH
};

// The member pointers let a row say which option it fills, so that parse() needs no branch for
// each flag.
struct Flag {
    const char* name;
    Kind kind;
    const char* argument;  // what a flag that takes one needs; null for the others
    const char* help;
    bool AppOptions::*on = nullptr;          // Kind::on: the option it sets
    std::string AppOptions::*text = nullptr;  // Kind::text: the option that takes its argument
};

constexpr Flag flags[] = {
    {"--headless", Kind::on, nullptr, "run without a window, driven by the script given with --script",
     &AppOptions::headless},
    {"--script", Kind::text, "FILE", "the script a headless run plays (see docs/scripts.md)", nullptr,
     &AppOptions::script},
    {"--assets", Kind::text, "DIR", "the asset folder (default: ./assets, else the build's assets folder)", nullptr,
     &AppOptions::assets},
    {"--shots", Kind::text, "DIR", "the folder where the script's `shot NAME` writes NAME.png", nullptr,
     &AppOptions::shots},
    {"--window", Kind::window, "WxH", "the window size in pixels (default 768x1024)"},
    {"--mute", Kind::on, nullptr, "play no sound", &AppOptions::mute},
    {"--show-ads", Kind::on, nullptr, "draw a labelled placeholder for each advertisement the game requests",
     &AppOptions::show_ads},
    {"--record", Kind::text, "FILE", "write the window session's input to FILE as a script that replays it headless",
     nullptr, &AppOptions::record},
    {"--help", Kind::help, nullptr, "print this text and exit"},
};

// Each row has what its kind needs: an argument's name where one follows, the option it sets.
constexpr bool rows_fit_their_kinds() {
    for (const Flag& f : flags) {
        const bool takes_argument = f.kind == Kind::text || f.kind == Kind::window;
        // Each comparison demands both directions: a text row without an argument name fails, and
        // so does a switch row that has one.
        if (takes_argument != (f.argument != nullptr) || (f.kind == Kind::on) != (f.on != nullptr) ||
            (f.kind == Kind::text) != (f.text != nullptr))
            return false;
    }
    return true;
}
// Checked at compile time because parse() uses these pointers without testing them for null.
static_assert(rows_fit_their_kinds(), "a flag row lacks what its kind needs");

// The flag `arg` names, or null; "-h" is --help too.
const Flag* find_flag(const std::string& arg) {
    // The whole argument must match, so "--window=800x600" is an unknown flag; the size has to be
    // the next argument.
    for (const Flag& f : flags)
        if (arg == f.name || (f.kind == Kind::help && arg == "-h")) return &f;
    return nullptr;
}

std::optional<int> parse_positive(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // All three tests are needed: "99999999999" overflows and sets ec, "12px" stops with ptr
    // before the end, and "0" or "-5" reads well but is not positive. An empty text sets ec too.
    if (ec != std::errc() || ptr != end || value <= 0) return std::nullopt;
    return value;
}

std::optional<Size> parse_window(const std::string& text) {
    // The first 'x' splits the text. In "768x1024x2" the second part is "1024x2", which
    // parse_positive() refuses, as it does the empty part of "768x".
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = parse_positive(text.substr(0, x));
    const auto height = parse_positive(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return Size{static_cast<float>(*width), static_cast<float>(*height)};
}

// Whether `path` can serve as a folder; the Error calls it `what`: "the shots folder 'out' does
// not exist".
Result<void> check_folder(const char* what, const std::string& path) {
    namespace fs = std::filesystem;
    // With an error code given, status() reports a failure through its result instead of throwing;
    // the type none then means that the path could not be examined.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return {};
    std::string fault = "is not a folder";
    if (fs::is_regular_file(status)) fault = "is a file, not a folder";
    else if (status.type() == fs::file_type::not_found) fault = "does not exist";
    else if (status.type() == fs::file_type::none) fault = "cannot be read (" + ec.message() + ")";
    return Error(std::string(what) + " " + quote_path(path) + " " + fault);
}

}  // namespace

Result<CommandLine> CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine result;
    AppOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const Flag* flag = find_flag(arg);
        if (!flag) return Error("unknown flag " + quote_token(arg));
        // Help ends the parsing at once: flags after it are not looked at, and the checks between
        // options below are skipped. A mistake before it is still reported.
        if (flag->kind == Kind::help) {
            result.action = Action::help;
            return result;
        }
        if (flag->kind == Kind::on) {
            o.*flag->on = true;
            continue;
        }
        // A flag where the argument should be is a forgotten argument, not a file named "--mute".
        if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0)
            return Error(arg + " needs " + flag->argument);
        // Steps past the argument, so that the loop does not take it for a flag.
        const std::string& value = args[++i];
        if (flag->kind == Kind::text) {
            // A flag given twice keeps its last value.
            o.*flag->text = value;
        } else {
            const auto size = parse_window(value);
            if (!size) return Error("--window needs WxH in whole pixels, such as 768x1024, not " + quote_token(value));
            if (size->width > largest_window_side || size->height > largest_window_side)
                return Error("--window is at most " + std::to_string(largest_window_side) + " pixels a side, not " +
                             quote_token(value));
            o.window = *size;
        }
    }
    // These rules wait until every argument is read, so the order of the flags does not matter:
    // --script may come before --headless.
    if (o.headless && o.script.empty()) return Error("--headless needs --script FILE");
    if (!o.headless && !o.script.empty()) return Error("--script plays only headless; add --headless");
    if (o.headless && !o.record.empty()) return Error("--record records a window session; a headless run plays its script");
    return result;
}

std::string CommandLine::usage() {
    std::string text =
        "usage: tiara [--window WxH] [--mute] [--show-ads] [--record FILE] [--assets DIR]\n"
        "       tiara --headless --script FILE [--assets DIR] [--shots DIR] [--window WxH]\n"
        "\n"
        "Without --headless the game opens a window.\n"
        "\n";
    for (const Flag& f : flags) {
        std::string left = std::string("  ") + f.name;
        if (f.argument) left += std::string(" ") + f.argument;
        // Pads the left column to 22 characters, or to two spaces past a longer entry, so the help
        // text never touches it. "  --headless" has 12 characters and gets 10 spaces.
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += left + f.help + "\n";
    }
    return text;
}

Result<std::string> resolve_asset_dir(const std::string& requested, const std::string& built_in) {
    constexpr const char* what = "the asset folder";
    if (!requested.empty()) {
        // A folder asked for by name is used or reported; falling back to another one would hide a
        // mistyped path.
        const Result<void> usable = check_folder(what, requested);
        if (!usable) return usable.error();
        return requested;
    }
    // These two checks are probes: their Errors are dropped, and one message below names both
    // places.
    if (check_folder(what, "assets")) return "assets";
    if (!built_in.empty() && check_folder(what, built_in)) return built_in;
    return Error("no asset folder: neither './assets' nor " + quote_path(built_in) +
                 " exists; name one with --assets DIR");
}

Result<void> check_shots_dir(const std::string& shots) {
    if (shots.empty()) return {};
    return check_folder("the shots folder", shots);
}

Result<void> check_record_file(const std::string& record) {
    if (record.empty()) return {};
    std::error_code ec;
    // A bare name such as "run.txt" has an empty parent path, which stands for the working
    // directory and so becomes ".".
    const std::filesystem::path given = std::filesystem::path(record).parent_path();
    const std::string folder = given.empty() ? "." : given.string();
    // The folder's permission is what matters, since a recording is written to a temporary file
    // there and renamed into place. Each later test runs only while the earlier ones passed, so
    // the first reason found is the one reported.
    Result<void> usable = check_folder("the folder", folder);
    if (usable && std::filesystem::is_directory(record, ec)) usable = Error("it is a folder");
    else if (usable && access(folder.c_str(), W_OK) != 0)
        usable = Error("the folder " + quote_path(folder) + " cannot be written (" + std::strerror(errno) + ")");
    if (usable) return {};
    // Puts the reason found above behind the recording's own name, so that the message shows which
    // flag's value is at fault.
    return Error("cannot write the recording " + quote_path(record) + ": " + usable.error().message());
}

}  // namespace tiara::app
