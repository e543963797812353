// Scripted headless play-throughs of the real `tiara` binary, checked through their screenshots:
// each shot must show its screen's distinctive images where the screen places them (compared
// with the decoded asset within a tolerance), and must not show other screens' images.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/textures/png_codec.h"

namespace tiara {
namespace {

namespace fs = std::filesystem;

// An image and the design point its centre is placed at, unscaled.
struct Placed {
    // Path relative to TIARA_ASSET_DIR; it is also the key under which the fixture caches the
    // decoded pixels.
    std::string image;
    // Design units with y counted upwards from the bottom edge, so match_fraction turns y over
    // before it looks into a shot.
    float x, y;
};

// tests/e2e/placements.tsv, which the browser tests read too: by name, and the backgrounds' names.
struct Placements {
    std::map<std::string, Placed> by_name;
    std::vector<std::string> backgrounds;
};

// Reads the table on the first call and keeps it. If a number cannot be parsed, std::stof throws,
// the static stays unset and the next call reads the file again. A missing file gives an empty
// table, which fraction() then reports name by name.
const Placements& placements() {
    static const Placements read = [] {
        Placements out;
        std::ifstream in(fs::path(E2E_DIR) / "placements.tsv");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string name, image, x, y, kind;
            std::getline(fields, name, '\t');
            std::getline(fields, image, '\t');
            std::getline(fields, x, '\t');
            std::getline(fields, y, '\t');
            // A row that ends before this field leaves `kind` empty, so the entry can be looked up
            // by name but does not join the backgrounds. A row without x or y throws in std::stof.
            std::getline(fields, kind, '\t');
            out.by_name[name] = {image, std::stof(x), std::stof(y)};
            if (kind == "background") out.backgrounds.push_back(name);
        }
        return out;
    }();
    return read;
}

// What one screenshot must and must not contain. An image named in neither list is not checked, so
// an expectation may leave open whatever its script does not settle.
struct Expectation {
    const char* shot;
    std::vector<std::string> shown;      // names in placements.tsv
    std::vector<std::string> not_shown;
};

// The backgrounds of every other screen must not match.
std::vector<std::string> other_backgrounds(const std::string& own) {
    std::vector<std::string> others;
    for (const std::string& name : placements().backgrounds)
        if (name != own) others.push_back(name);
    return others;
}

// Takes `a` by value: a temporary such as the result of other_backgrounds() is moved in and
// extended without a copy.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// How closely a shot must reproduce an image: tests/e2e/shot_match.tsv, which the browser tests
// read too. A value it lacks fails the test that asks for it.
struct MatchRule {
    // Both are fractions from 0 to 1 as match_fraction returns them: a shown image may equal its
    // bound, an absent one must stay strictly below.
    double shown_at_least, absent_below;
    // The tolerance applies to each colour channel on the 0 to 255 scale. The step is the pixel
    // stride in both directions and must be at least 1, or the sampling loops would not advance.
    int channel_tolerance, sample_step;
};

const MatchRule& match_rule() {
    static const MatchRule read = [] {
        std::map<std::string, double> values;
        std::ifstream in(fs::path(E2E_DIR) / "shot_match.tsv");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            const std::size_t tab = line.find('\t');
            // Needs a tab in the line: without one, `tab + 1` wraps to 0 and std::stod is given
            // the whole line, name included.
            values[line.substr(0, tab)] = std::stod(line.substr(tab + 1));
        }
        const auto value = [&](const std::string& name) {
            const auto found = values.find(name);
            // Thrown inside the static's initialiser, so nothing is stored and a later test that
            // asks fails in the same way instead of running with a zero rule.
            if (found == values.end()) throw std::runtime_error("tests/e2e/shot_match.tsv has no " + name);
            return found->second;
        };
        return MatchRule{value("shown_at_least"), value("absent_below"), static_cast<int>(value("channel_tolerance")),
                         static_cast<int>(value("sample_step"))};
    }();
    return read;
}

// A PNG file's pixels as ARGB words, read through the engine's decoder; empty if it cannot be read.
struct Image {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    // A file that could not be read or decoded has no pixels, so this doubles as the check for a
    // successful load.
    explicit operator bool() const { return !pixels.empty(); }
};

Image load_argb(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Result<DecodedPng> png = decode_png(file);
    if (!png) return {};
    Image image{png->width, png->height, {}};
    const std::size_t size = png->alpha ? 4 : 3;
    // Stops before an incomplete last pixel, so p[0] to p[size - 1] stay inside the buffer.
    for (std::size_t at = 0; at + size <= png->pixels.size(); at += size) {
        const std::uint8_t* p = png->pixels.data() + at;
        // The decoder's two layouts differ in byte order: with alpha, blue comes first, without
        // it, red does. Bytes 10 20 30 FF (hex) become 0xFF302010, while 10 20 30 from an image
        // without alpha become 0xFF102030.
        image.pixels.push_back(png->alpha ? std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0]
                                          : 0xFF000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
    }
    return image;
}

// Does no bounds check: the caller must keep x and y inside the image, as match_fraction does
// before it reads the shot.
std::uint32_t at(const Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.w) + static_cast<std::size_t>(x)];
}

// The fraction of the image's opaque pixels (sampled) that match the shot at its placement.
double match_fraction(const Image& shot, const Image& image, Placed p) {
    const float half_w = static_cast<float>(image.w) / 2, half_h = static_cast<float>(image.h) / 2;
    // The placement gives the centre with y up, while row 0 of a shot is its top. A 100 x 50 image
    // at (384, 512) starts at left 384 - 50 = 334 and top 1024 - 512 - 25 = 487.
    const int left = static_cast<int>(p.x - half_w), top = static_cast<int>(1024 - p.y - half_h);
    int samples = 0, matches = 0;
    const MatchRule& rule = match_rule();
    for (int y = 0; y < image.h; y += rule.sample_step)
        for (int x = 0; x < image.w; x += rule.sample_step) {
            const std::uint32_t v = at(image, x, y);
            // Pixels that are partly transparent mix with whatever lies behind them, so their
            // colour in the shot cannot be predicted from the asset.
            if ((v >> 24) != 255) continue;
            const int sx = left + x, sy = top + y;
            // Parts beyond the shot's edge count neither as samples nor as matches, so an image
            // that hangs over the edge can still reach 1.
            if (sx < 0 || sy < 0 || sx >= shot.w || sy >= shot.h) continue;
            ++samples;
            const std::uint32_t w = at(shot, sx, sy);
            bool same = true;
            // Compares blue, green and red. The int casts come before the subtraction because an
            // unsigned difference would wrap instead of going negative.
            for (int shift : {0, 8, 16}) same &= std::abs(int((v >> shift) & 255) - int((w >> shift) & 255)) <= rule.channel_tolerance;
            matches += same;
        }
    // With no opaque sample inside the shot the result is 0, which reads as not shown, and the
    // division by zero is avoided.
    return samples ? double(matches) / samples : 0;
}

// Runs `script` headless with screenshots into `shots`; returns the exit status.
int run_script(const fs::path& script, const fs::path& shots) {
    // Shots left by an earlier run would otherwise stand in for ones this run failed to write. The
    // folder must exist before the command starts, since the shell opens run.log in it.
    fs::remove_all(shots);
    fs::create_directories(shots);
    const std::string command = std::string("'") + TIARA_BINARY + "' --headless --script '" + script.string() +
                                "' --assets '" + TIARA_ASSET_DIR + "' --shots '" + shots.string() + "' > '" +
                                (shots / "run.log").string() + "' 2>&1";
    // On POSIX this is the wait status, so an exit code of 1 arrives as 256. The tests compare it
    // with 0, which means a normal, successful exit.
    return std::system(command.c_str());
}

class PlaythroughTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folders.
    static fs::path work_dir() { return fs::temp_directory_path() / ("tiara_e2e_" + std::to_string(::getpid())); }

    // Checks every expectation against the shots of one run.
    void check(const fs::path& shots, const std::vector<Expectation>& expectations) {
        for (const Expectation& e : expectations) {
            SCOPED_TRACE(e.shot);
            const Image shot = load_argb(shots / (std::string(e.shot) + ".png"));
            // An ASSERT leaves check() alone: the later expectations of this run are skipped, but
            // the calling test goes on.
            ASSERT_TRUE(shot) << "no screenshot " << e.shot;
            // match_fraction takes one design unit as one pixel, which holds for a shot of exactly
            // 768 x 1024.
            ASSERT_EQ(shot.w, 768);
            ASSERT_EQ(shot.h, 1024);
            for (const std::string& name : e.shown)
                EXPECT_GE(fraction(shot, name), match_rule().shown_at_least) << name << " is not shown";
            for (const std::string& name : e.not_shown)
                EXPECT_LT(fraction(shot, name), match_rule().absent_below) << name << " is shown";
        }
    }
    // Looks up the placement, loads its asset on first use and compares it with the shot. Each
    // problem adds a failure of its own, because the 0 returned with it could otherwise satisfy a
    // `not_shown` check and hide a misspelt name.
    double fraction(const Image& shot, const std::string& name) {
        const auto placed = placements().by_name.find(name);
        if (placed == placements().by_name.end()) {
            ADD_FAILURE() << name << " is not in placements.tsv";
            return 0;
        }
        const Placed& p = placed->second;
        auto it = images_.find(p.image);
        // A failed load is stored too, as an empty image, so the file is tried once per test and
        // each later use reports it again.
        if (it == images_.end()) it = images_.emplace(p.image, load_argb(fs::path(TIARA_ASSET_DIR) / p.image)).first;
        if (!it->second) {
            ADD_FAILURE() << "cannot load asset " << p.image;
            return 0;
        }
        return match_fraction(shot, it->second, p);
    }
    void TearDown() override { fs::remove_all(work_dir()); }

    std::map<std::string, Image> images_;
};

TEST_F(PlaythroughTest, EveryScreenShowsItsOwnImages) {
    const fs::path shots = work_dir() / "screens";
    ASSERT_EQ(run_script(fs::path(E2E_DIR) / "screens.txt", shots), 0);
    const std::vector<Expectation> expectations = {
        {"loading_start", {"loading"}, other_backgrounds("loading")},
        {"loading", {"loading"}, other_backgrounds("loading")},
        {"title", {"title"}, other_backgrounds("title")},
        {"hub", {"hub"}, other_backgrounds("hub")},
        {"spa", {"face", "toolBar"}, plus(other_backgrounds("face"), {"makeupPanel", "popup"})},
        {"spa_exit_popup", {"popup"}, {}},
        {"hub_again", {"hub"}, plus(other_backgrounds("hub"), {"popup"})},
        {"makeup", {"face", "toolBar", "makeupPanel"}, other_backgrounds("face")},
        {"dressup", {"dressup"}, plus(other_backgrounds("dressup"), {"popup"})},
        {"dressup_exit_popup", {"popup"}, {}},
        {"dressup_after_no", {"dressup"}, {"popup"}},
        {"title_again", {"title"}, other_backgrounds("title")},
    };
    check(shots, expectations);
}

TEST_F(PlaythroughTest, ScreenshotsAreRepeatable) {
    const fs::path first = work_dir() / "first", second = work_dir() / "second";
    const fs::path script = fs::path(E2E_DIR) / "screens.txt";
    ASSERT_EQ(run_script(script, first), 0);
    ASSERT_EQ(run_script(script, second), 0);
    for (const char* shot : {"title", "spa", "dressup_exit_popup"}) {
        SCOPED_TRACE(shot);
        auto read = [](const fs::path& p) {
            std::ifstream in(p, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        const std::string a = read(first / (std::string(shot) + ".png"));
        // Two files that are both missing read as two equal empty strings, so the comparison below
        // would pass without this check.
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, read(second / (std::string(shot) + ".png")));
    }
}

// The sections' own play-through scripts: each runs to its end and its shots show its section.
TEST_F(PlaythroughTest, SectionPlaythroughsShowTheirSections) {
    struct Run {
        const char* script;
        std::vector<Expectation> expectations;
    };
    const std::vector<Run> runs = {
        {"spa_playthrough.txt",
         {{"spa_start", {"face", "toolBar"}, plus(other_backgrounds("face"), {"makeupPanel"})},
          {"spa_done", {"face"}, other_backgrounds("face")},
          {"spa_exit_popup", {"popup"}, {}}}},
        {"makeup_playthrough.txt",
         {{"makeup_start", {"face", "toolBar", "makeupPanel"}, other_backgrounds("face")},
          {"makeup_done", {"face", "makeupPanel"}, other_backgrounds("face")},
          {"dressup_with_makeup", {"dressup"}, other_backgrounds("dressup")}}},
        {"dressup_playthrough.txt",
         {{"dressup_start", {"dressup"}, other_backgrounds("dressup")},
          {"dressup_final", {"dressup"}, other_backgrounds("dressup")}}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.script);
        const fs::path script = fs::path(SCRIPT_DIR) / run.script;
        ASSERT_TRUE(fs::is_regular_file(script)) << "no script " << script;
        const fs::path shots = work_dir() / run.script;
        ASSERT_EQ(run_script(script, shots), 0);
        // Every shot the script asks for was written.
        std::ifstream in(script);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string command, name;
            // Extraction fails on blank and one-word lines, which are skipped; `shot title` yields
            // the name `title` and so expects title.png.
            if (words >> command >> name && command == "shot") {
                EXPECT_TRUE(fs::exists(shots / (name + ".png"))) << name;
            }
        }
        check(shots, run.expectations);
    }
}

}  // namespace
}  // namespace tiara
