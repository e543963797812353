#include "apps/script/command_line.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/message_text.h"

namespace tiara::app {
namespace {

struct Flag {
    const char* name;
    const char* argument;  // null for a switch
    const char* help;
};

constexpr Flag flags[] = {
    {"--headless", nullptr, "run without a window, driven by the script given with --script"},
    {"--script", "FILE", "the script a headless run plays (see docs/scripts.md)"},
    {"--assets", "DIR", "the asset folder (default: ./assets, else the build's assets folder)"},
    {"--shots", "DIR", "the folder where the script's `shot NAME` writes NAME.png"},
    {"--window", "WxH", "the window size in pixels (default 768x1024)"},
    {"--mute", nullptr, "play no sound"},
    {"--show-ads", nullptr, "draw a labelled placeholder for each advertisement the game requests"},
    {"--record", "FILE", "write the window session's input to FILE as a script that replays it headless"},
    {"--help", nullptr, "print this text and exit"},
};

std::optional<int> parse_positive(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value <= 0) return std::nullopt;
    return value;
}

std::optional<Size> parse_window(const std::string& text) {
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
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return {};
    std::string fault = "is not a folder";
    if (fs::is_regular_file(status)) fault = "is a file, not a folder";
    else if (status.type() == fs::file_type::not_found) fault = "does not exist";
    else if (status.type() == fs::file_type::none) fault = "cannot be read (" + ec.message() + ")";
    return Error(std::string(what) + " " + quote_token(path) + " " + fault);
}

}  // namespace

Result<CommandLine> CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine result;
    AppOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            result.action = Action::help;
            return result;
        }
        if (flag == "--headless") { o.headless = true; continue; }
        if (flag == "--mute") { o.mute = true; continue; }
        if (flag == "--show-ads") { o.show_ads = true; continue; }

        const Flag* known = nullptr;
        for (const Flag& f : flags)
            if (f.argument && flag == f.name) known = &f;
        if (!known) return Error("unknown flag " + quote_token(flag));
        // A flag where the argument should be is a forgotten argument, not a file named "--mute".
        if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0)
            return Error(flag + " needs " + known->argument);
        const std::string& value = args[++i];
        if (flag == "--script") o.script = value;
        else if (flag == "--assets") o.assets = value;
        else if (flag == "--shots") o.shots = value;
        else if (flag == "--record") o.record = value;
        else if (flag == "--window") {
            const auto size = parse_window(value);
            if (!size) return Error("--window needs WxH in whole pixels, such as 768x1024, not " + quote_token(value));
            o.window = *size;
        }
    }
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
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += left + f.help + "\n";
    }
    return text;
}

Result<std::string> resolve_asset_dir(const std::string& requested, const std::string& built_in) {
    constexpr const char* what = "the asset folder";
    if (!requested.empty()) {
        const Result<void> usable = check_folder(what, requested);
        if (!usable) return usable.error();
        return requested;
    }
    if (check_folder(what, "assets")) return "assets";
    if (!built_in.empty() && check_folder(what, built_in)) return built_in;
    return Error("no asset folder: neither './assets' nor " + quote_token(built_in) +
                 " exists; name one with --assets DIR");
}

Result<void> check_shots_dir(const std::string& shots) {
    if (shots.empty()) return {};
    return check_folder("the shots folder", shots);
}

Result<void> check_record_file(const std::string& record) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(record).parent_path();
    if (record.empty() || folder.empty() || std::filesystem::is_directory(folder, ec)) return {};
    return Error("cannot write the recording '" + record + "': the folder '" + folder.string() + "' does not exist");
}

}  // namespace tiara::app
