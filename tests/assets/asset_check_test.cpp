// Checks the committed assets against the list of names the game loads
// (tools/assetgen/names.txt): every file exists and decodes, nothing else is in the folder, and
// the image sizes fit the screen layouts (tap sizes, neighbours, parking spots, hit areas). The
// layouts are read from the game's own tables where it has them (game/*_categories.h,
// game/makeover_tools.h), so a layout that moves is checked where it now is.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/particles/particle_definition.h"
#include "engine/textures/asset_source.h"
#include "engine/textures/png_header.h"
#include "game/dressup_categories.h"
#include "game/makeover_tools.h"
#include "game/makeup_categories.h"

namespace fs = std::filesystem;

namespace {

// The environment variable wins over the path built into the test, so the same binary can check
// another asset folder. Tests ask for the folder through this function or path_of(), never through
// the macro.
std::string asset_dir() {
    const char* env = std::getenv("TIARA_ASSET_DIR");
    return env ? env : TIARA_ASSET_DIR;
}

// The list has its own variable, so folder and list can be replaced independently.
std::string names_file() {
    const char* env = std::getenv("TIARA_ASSET_NAMES");
    return env ? env : TIARA_ASSET_NAMES;
}

// Turns a list of numbers and ranges into single numbers in the order written: 1-3,7 gives 1, 2,
// 3, 7. Both ends of a range are included, and text that does not start with a number makes
// std::stoi throw.
std::vector<int> parse_numbers(const std::string& ranges) {
    std::vector<int> out;
    std::stringstream ss(ranges);
    std::string part;
    while (std::getline(ss, part, ',')) {
        auto dash = part.find('-');
        if (dash == std::string::npos) {
            out.push_back(std::stoi(part));
        } else {
            int a = std::stoi(part.substr(0, dash)), b = std::stoi(part.substr(dash + 1));
            for (int n = a; n <= b; ++n) out.push_back(n);
        }
    }
    return out;
}

// Puts the number in place of the first %d, without padding: 7 gives "7", not "07". The pattern
// must contain %d, otherwise replace() is given a position past the end and throws.
std::string with_number(const std::string& pattern, int n) {
    std::string s = pattern;
    s.replace(s.find("%d"), 2, std::to_string(n));
    return s;
}

// Every concrete file name of names.txt, in file order. Same format as the generator reads.
std::vector<std::string> manifest() {
    std::ifstream in(names_file());
    // Throwing matters here: an empty list would let the tests that loop over it pass without
    // checking anything.
    if (!in) throw std::runtime_error("cannot read " + names_file());
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        // A line without %d is one name and is taken whole, blanks included, because many asset
        // names contain blanks.
        if (line.find("%d") == std::string::npos) {
            out.push_back(line);
            continue;
        }
        // The end of the extension marks where the pattern stops, since a blank cannot. In a line
        // such as "Dress_Use (%d).png 1-10" the extension ends at position 18; the text before it
        // is the pattern and "1-10" follows after the blank.
        size_t ext = std::string::npos;
        for (const char* e : {".png", ".plist", ".mp3"}) {
            auto p = line.rfind(e);
            if (p != std::string::npos) ext = p + std::string(e).size();
        }
        // Without an extension, or with nothing after it, there are no numbers to fill in. That is
        // an error in the list, not a family with no members.
        if (ext == std::string::npos || ext >= line.size())
            throw std::runtime_error("pattern without numbers: " + line);
        std::string pattern = line.substr(0, ext);
        for (int n : parse_numbers(line.substr(line.find_first_not_of(' ', ext))))
            out.push_back(with_number(pattern, n));
    }
    return out;
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads the list, not the folder, so a test over one kind of file looks at what the game loads.
// The comparison is case-sensitive.
std::vector<std::string> with_extension(const std::string& ext) {
    std::vector<std::string> out;
    for (auto& n : manifest())
        if (ends_with(n, ext)) out.push_back(n);
    return out;
}

std::string path_of(const std::string& name) { return asset_dir() + "/" + name; }

struct Size {
    int w = 0, h = 0;
};

struct DecodedImage {
    Size size;
    std::vector<png_byte> rgba;  // rows from the top
};

// Decodes the whole PNG: signature, header, every row.
tiara::Result<DecodedImage> decode_png(const std::string& path) {
    // Zeroed first, as libpng's simplified interface expects, with the version set before the
    // first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return tiara::Error(image.message);
    // Chosen before the buffer is sized, because PNG_IMAGE_SIZE depends on the format: four bytes
    // for each pixel here, so a 768 x 1024 image needs 3,145,728 bytes. Other pixel layouts in the
    // file are converted to this one.
    image.format = PNG_FORMAT_RGBA;
    DecodedImage decoded;
    decoded.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for tightly packed rows from the top, which is the layout
    // opaque_top() indexes.
    if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr)) {
        // The error is built from the message while the image struct is still in use;
        // png_image_free() then releases what libpng may still hold.
        tiara::Error error(image.message);
        png_image_free(&image);
        return error;
    }
    decoded.size = {static_cast<int>(image.width), static_cast<int>(image.height)};
    return decoded;
}

// Decoding every image is slow, so it happens once, on the first call, and later calls share the
// map. An image that does not decode is left out here instead of stopping the rest.
std::map<std::string, Size>& png_sizes() {
    static std::map<std::string, Size> sizes = [] {
        std::map<std::string, Size> m;
        for (auto& name : with_extension(".png"))
            if (const auto decoded = decode_png(path_of(name))) m[name] = decoded->size;
        return m;
    }();
    return sizes;
}

// Throws for a name that is not listed or did not decode. The test then fails with that name,
// where a size of 0 x 0 would let overlap checks pass for no reason.
Size size_of(const std::string& name) {
    auto it = png_sizes().find(name);
    if (it == png_sizes().end()) throw std::runtime_error("no decodable image " + name);
    return it->second;
}

// A sprite as the screens place it: centred at (x, y), its box the image size times its scale.
struct Placed {
    std::string name;
    double x, y, sx = 1.0, sy = 1.0;
};

// Edges in design units with y pointing up, so b is the lower edge and t the upper one.
struct Box {
    double l, b, r, t;
};

// A spa tool's panel button where its page shows it.
Placed tool_button(makeover::Tool tool) {
    const makeover::PanelButton& b = makeover::tool_row(tool).button;
    return {b.image, b.slot_x, b.row_y, b.scale, b.scale};
}

// Panel item n (1 to 10) of a dress-up category in its column, or parked.
Placed dressup_item(const dressup::CategoryInfo& c, int n, bool parked = false) {
    const bool shoes = c.category == dressup::Category::shoes;
    const double x = parked ? dressup::parked_x : shoes ? dressup::shoe_column_x : dressup::column_x;
    const double y = game::nth(shoes && !parked ? dressup::shoe_rows : dressup::common_rows, dressup::row_of(n));
    return {with_number(c.item_pattern, n), x, y, c.item_scale, c.item_scale};
}

// Panel item n of a makeup category on view, or waiting off the right edge.
Placed makeup_item(const makeup::CategoryInfo& c, int n, bool waiting = false) {
    return {with_number(c.item_image, n), waiting ? makeup::item_waiting_x : makeup::item_on_view_x, makeup::item_y(n)};
}

// The dress-up category buttons stand at x 67 and scale 0.7.
Placed dressup_button(const dressup::CategoryInfo& c) { return {c.button_image, 67, c.button_y, 0.7, 0.7}; }

// Spreads half the scaled size to each side of the centre. A 768 x 1024 image at (384, 512) gives
// 0, 0, 768, 1024; at scale 0.5 it gives 192, 256, 576, 768.
Box box_of(const Placed& p) {
    Size s = size_of(p.name);
    double hw = s.w * p.sx / 2, hh = s.h * p.sy / 2;
    return {p.x - hw, p.y - hh, p.x + hw, p.y + hh};
}

// Strict comparisons: boxes that only touch, such as 0..10 and 10..20, do not overlap. The layout
// tests rely on this for neighbours and for the screen's edge.
bool overlap(const Box& a, const Box& b) {
    return a.l < b.r && b.l < a.r && a.b < b.t && b.b < a.t;
}

// Edges count as inside, unlike in overlap().
bool contains(const Box& a, double x, double y) {
    return x >= a.l && x <= a.r && y >= a.b && y <= a.t;
}

// The design height of the highest visible pixel of a placed image (scale 1) in the screen
// column x, or -infinity where the column misses it or is transparent.
double opaque_top(const Placed& p, int x) {
    // Kept apart from png_sizes(), which stores no pixels. Only images asked for here stay in
    // memory, and each is decoded once although the function is called for hundreds of columns.
    static std::map<std::string, DecodedImage> decoded;
    auto it = decoded.find(p.name);
    if (it == decoded.end()) {
        tiara::Result<DecodedImage> d = decode_png(path_of(p.name));
        if (!d) throw std::runtime_error(p.name + ": " + d.error().message());
        it = decoded.emplace(p.name, std::move(d).value()).first;
    }
    const Size& s = it->second.size;
    const std::vector<png_byte>& rgba = it->second.rgba;
    // Distance from the image's left edge, rounded down. An image 100 wide centred at x 199 starts
    // at 149, so screen column 150 is image column 1. A column outside the image is caught by the
    // next test before it can index the pixels.
    const int column = static_cast<int>(std::floor(x - (p.x - s.w / 2.0)));
    if (column >= 0 && column < s.w)
        for (int row = 0; row < s.h; ++row)
            if (rgba[static_cast<std::size_t>((row * s.w + column) * 4 + 3)] > 32) return p.y + s.h / 2.0 - row;
    // Lower than any real height, so in a comparison with a visible pixel's height this column
    // loses. The rows above are searched from the top while design heights grow upward: in an
    // image 100 high centred at y 99, a first visible pixel in row 10 lies at 99 + 50 - 10 = 139.
    // Pixels with alpha 32 or less out of 255 are passed over as too faint.
    return -INFINITY;
}

// Gives name, position and edges for failure messages, so the numbers behind a failed layout check
// can be read without opening the image.
std::string describe(const Placed& p) {
    std::ostringstream os;
    Box b = box_of(p);
    os << p.name << " at (" << p.x << ", " << p.y << ") spans x " << b.l << ".." << b.r << ", y "
       << b.b << ".." << b.t;
    return os.str();
}

}  // namespace

// --- the files ------------------------------------------------------------------------------

TEST(AssetFiles, ManifestHasNoDuplicates) {
    // Counted rather than put into a set, so that the message can say how often a name is listed.
    std::map<std::string, int> seen;
    for (auto& n : manifest()) ++seen[n];
    for (auto& [name, count] : seen) EXPECT_EQ(count, 1) << name << " is listed " << count << " times";
}

TEST(AssetFiles, EveryLoadableNameExists) {
    // Collects all the names before failing, so the message can give their number. The message's
    // front() is evaluated only on failure, when the vector has an entry.
    std::vector<std::string> missing;
    for (auto& name : manifest())
        if (!fs::is_regular_file(path_of(name))) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

// The opposite direction of the test above: whatever lies in the folder must be in the list. The
// walk does not enter subfolders, so a subfolder itself is reported as an unlisted name, and so is
// a hidden file.
TEST(AssetFiles, NoFileThatNoScreenLoads) {
    auto listed = manifest();
    std::set<std::string> known(listed.begin(), listed.end());
    std::vector<std::string> unused;
    for (auto& entry : fs::directory_iterator(asset_dir()))
        if (!known.count(entry.path().filename().string()))
            unused.push_back(entry.path().filename().string());
    std::string list;
    for (auto& u : unused) list += "\n  " + u;
    EXPECT_TRUE(unused.empty()) << "files no screen loads:" << list;
}

TEST(AssetFiles, FolderStaysWithinBudget) {
    std::uintmax_t total = 0;
    for (auto& entry : fs::directory_iterator(asset_dir())) total += entry.file_size();
    // 40 MiB, that is 41,943,040 bytes, for all entries together; a total of exactly that many
    // already fails.
    EXPECT_LT(total, 40u * 1024 * 1024);
}

// The engine takes an image's size from the first bytes of the file alone. Comparing that with the
// size from a full decode by libpng shows both that the short read is enough and that the engine's
// reader agrees with the library.
TEST(AssetFiles, EveryImageDecodesToTheSizeTheEngineReadsFromItsHeader) {
    const tiara::FolderAssetSource folder(asset_dir());
    for (auto& name : with_extension(".png")) {
        const auto decoded = decode_png(path_of(name));
        ASSERT_TRUE(decoded) << name << ": " << decoded.error().message();
        const Size& s = decoded->size;
        // Asks for only as many bytes as the engine's header reader needs, through the same kind
        // of asset source.
        const auto head = folder.read(name, tiara::png_header_bytes);
        ASSERT_TRUE(head) << name;
        const auto header_size = tiara::read_png_size(*head);
        ASSERT_TRUE(header_size) << name;
        EXPECT_EQ(header_size->width, s.w) << name;
        EXPECT_EQ(header_size->height, s.h) << name;
    }
}

// --- particle definitions --------------------------------------------------------------------

namespace {

// A particle file as the engine reads it.
tiara::Result<tiara::ParsedParticleDefinition> parse_definition(const std::string& name) {
    // A file that cannot be opened gives empty text, so the parser decides the result; whether the
    // file exists is checked by the tests above.
    std::ifstream in(path_of(name), std::ios::binary);
    return tiara::parse_particle_definition(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Each channel, alpha included, must lie in 0..1, with both ends allowed.
bool unit_colour(const tiara::ColorF& c) {
    for (float v : {c.r, c.g, c.b, c.a})
        if (v < 0 || v > 1) return false;
    return true;
}

}  // namespace

// Stricter than loading: a definition that parses with a warning or with a key the parser does not
// know fails too. The texture must be both in the list and on disk, since the list alone does not
// show that the file is there.
TEST(ParticleFiles, ParseCleanlyWithTheirTexturesPresent) {
    auto listed = manifest();
    std::set<std::string> known(listed.begin(), listed.end());
    for (auto& name : with_extension(".plist")) {
        SCOPED_TRACE(name);
        const auto p = parse_definition(name);
        ASSERT_TRUE(p) << p.error().message();
        EXPECT_EQ(p->warning, "");
        EXPECT_TRUE(p->unknown_keys.empty()) << "undocumented key " << p->unknown_keys.front();
        const tiara::ParticleDefinition& d = p->definition;
        EXPECT_TRUE(known.count(d.texture)) << d.texture << " is not in names.txt";
        EXPECT_TRUE(fs::is_regular_file(path_of(d.texture))) << d.texture << " is missing";
        // Either -1, for an emitter that does not end by itself, or more than 0 and at most 2
        // seconds. Zero and other negative values are refused.
        EXPECT_TRUE(d.duration == -1 || (d.duration > 0 && d.duration <= 2)) << "duration " << d.duration;
        EXPECT_GT(d.max_particles, 0);
        EXPECT_TRUE(unit_colour(d.start_color) && unit_colour(d.end_color));
    }
}

TEST(ParticleFiles, BurstsEndByThemselvesAndStreamsRunWhileHeld) {
    // Streams follow a held tool or sit behind a screen; the rest are one-shot bursts,
    // including those the game never gives a duration of its own.
    const std::set<std::string> streams = {"shower_particle.plist", "steam.plist",
                                           "cleanParticles.plist", "coverBackParticles.plist"};
    // A definition that is not among the streams must be a burst. When a new endless effect is
    // added, its name has to join the set above.
    for (auto& name : with_extension(".plist")) {
        const auto p = parse_definition(name);
        ASSERT_TRUE(p) << name << ": " << p.error().message();
        if (streams.count(name))
            EXPECT_EQ(p->definition.duration, -1) << name;
        else
            EXPECT_GT(p->definition.duration, 0) << name;
    }
}

// --- sounds ------------------------------------------------------------------------------------

namespace {

// The totals of one walk through a file. With no frame found, the rate stays 0, which the check
// for 44100 then refuses; that covers an empty or unreadable file.
struct Mp3Info {
    int frames = 0;
    int rate = 0;
    double seconds = 0;
};

// Walks the MPEG audio frames from the first header to the end of the file.
tiara::Result<Mp3Info> read_mp3(const std::string& path) {
    Mp3Info info;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), {});
    size_t pos = 0;
    // Skips an ID3v2 tag: a 10-byte header whose last four bytes hold the length with seven bits
    // each. Bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the first frame is expected at 267. The
    // size test comes first because it protects the indexed reads.
    if (d.size() > 10 && d[0] == 'I' && d[1] == 'D' && d[2] == '3')
        pos = 10 + ((d[6] & 0x7f) << 21 | (d[7] & 0x7f) << 14 | (d[8] & 0x7f) << 7 | (d[9] & 0x7f));
    // Indexed by the top four bits of the header's third byte. The first and last entries are 0,
    // which the check below refuses, so a frame without a usable bitrate never reaches the length
    // formula.
    static const int kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int rates[] = {44100, 48000, 32000, 0};
    // A frame header takes four bytes, so the reads inside the loop stay within the data.
    while (pos + 4 <= d.size()) {
        // A frame starts with eleven set bits. Since each frame's length leads to the next header,
        // one damaged or foreign stretch of data shows up here as a lost sync.
        if (d[pos] != 0xFF || (d[pos + 1] & 0xE0) != 0xE0) {
            // An ID3v1 tag is the one thing allowed after the frames: exactly the last 128 bytes,
            // starting with TAG.
            if (d.size() - pos == 128 && d[pos] == 'T' && d[pos + 1] == 'A' && d[pos + 2] == 'G') break;
            return tiara::Error("lost frame sync at byte " + std::to_string(pos));
        }
        int version = (d[pos + 1] >> 3) & 3, layer = (d[pos + 1] >> 1) & 3;
        int bitrate = kbps[d[pos + 2] >> 4], rate = rates[(d[pos + 2] >> 2) & 3];
        int padding = (d[pos + 2] >> 1) & 1;
        // In the header's coding, version 3 is MPEG-1 and layer 1 is layer III. The table, the
        // length formula and the 1152 samples below hold only for these. This check also keeps the
        // division by the rate from dividing by zero.
        if (version != 3 || layer != 1 || bitrate == 0 || rate == 0) {
            return tiara::Error("not an MPEG-1 layer III frame at byte " + std::to_string(pos));
        }
        info.rate = rate;
        // Length of the frame in bytes, header included. At 128 kbit/s and 44100 Hz, 18,432,000 /
        // 44,100 is cut to 417, or 418 with the padding byte. The whole division must come before
        // the padding is added.
        pos += 144000 * bitrate / rate + padding;
        ++info.frames;
    }
    // The last step went beyond the data, so the file ends before the length its last header
    // promises.
    if (pos > d.size()) return tiara::Error("last frame is cut short");
    // An MPEG-1 layer III frame holds 1152 samples for each channel, so 100 frames at 44100 Hz
    // last about 2.61 s. The fallback of 1 only avoids a division by zero when there was no frame.
    info.seconds = info.frames * 1152.0 / (info.rate ? info.rate : 1);
    return info;
}

}  // namespace

TEST(SoundFiles, AreWholeMp3StreamsAt44100Hz) {
    for (auto& name : with_extension(".mp3")) {
        const auto info = read_mp3(path_of(name));
        EXPECT_TRUE(info) << name << ": " << info.error().message();
        // EXPECT and `continue` instead of ASSERT, so one bad file does not hide the others; the
        // lines below must not read a failed result.
        if (!info) continue;
        EXPECT_EQ(info->rate, 44100) << name;
        EXPECT_GT(info->seconds, 0.05) << name;
    }
}

TEST(SoundFiles, LengthsSuitTheirUse) {
    struct Case {
        const char* name;
        double min_s, max_s;
    };
    // Shortest and longest length in seconds, both allowed. Only sounds whose use sets a limit are
    // listed.
    const Case cases[] = {
        {"bgquorin.mp3", 30, 120},      // background tune, looping
        {"shower.mp3", 1.5, 10},        // loops while the shower is held
        {"Button_Click.mp3", 0.05, 0.4},  // tap feedback must be short
        {"tools_picked.mp3", 0.1, 0.8},
        {"camera.mp3", 0.1, 0.5},         // the photo key: a quick shutter
        {"welcome.mp3", 0.5, 3.5},
        {"wow.mp3", 0.3, 2.5},
    };
    for (auto& c : cases) {
        const auto info = read_mp3(path_of(c.name));
        ASSERT_TRUE(info) << c.name << ": " << info.error().message();
        EXPECT_GE(info->seconds, c.min_s) << c.name;
        EXPECT_LE(info->seconds, c.max_s) << c.name;
    }
}

// --- image sizes against the screen layouts ------------------------------------------------------

TEST(ImageLayout, FullScreenLayersCoverTheDesign) {
    std::vector<std::string> full = {
        "Portrait_BG.png", "main_BG.png", "Curtain_main_Scr.png", "level_BG.png", "Curtain_Top.png",
        "lt_Exit_trans-bg.png", "makeover_BG.png", "Character_Body.png", "makeup_Towel.png",
        "makeup_hair.png", "Character_Lips.png", "Eye.png", "Eye_ball.png",
        "Character_Eye_Bro.png", "dressup_bg.png", "dressup_character.png"};
    // Seven families of ten looks join the 16 single images, 86 in all. Each look is drawn on a
    // layer as large as the screen, so every number is checked, not just the first.
    for (const char* p : {"Dress_Use (%d).png", "Necklace_Use (%d).png", "Hair_Up_Use (%d).png",
                          "Earing-Use (%d).png", "Shoes_Use_(%d).png", "Hair_Net_Use (%d).png",
                          "Flower_Use_(%d).png"})
        for (int n = 1; n <= 10; ++n) full.push_back(with_number(p, n));
    for (auto& name : full) {
        // The size must match exactly, not merely be large enough: art painted at the right place
        // within a 768 x 1024 canvas lines up with the other layers only if all canvases are
        // equal.
        Size s = size_of(name);
        EXPECT_TRUE(s.w == 768 && s.h == 1024) << name << " is " << s.w << " x " << s.h;
    }
}

TEST(ImageLayout, ButtonsAreBigEnoughToTap) {
    std::vector<Placed> buttons = {
        {"Play_Button.png", 657, 405}, {"Loading_screen_More_Games_Button.png", 657, 228},
        {"Play.png", 545, 417}, {"Spa.png", 187, 602}, {"MakeUp.png", 563, 602},
        {"DeressUp.png", 378, 212}, {"Back_Button.png", 50, 80}, {"Next_Button.png", 737, 230},
        {"more_one_More.png", 60, 854, 1.1, 1.1}, {"level_btn_final.png", 708, 854},
        {"coman_next_Button.png", 708, 880}, {"Down_Button.png", 720, 219},
        {"Up_Button.png", 720, 765}, {"Exit_PopUp_YES.png", 179, 77, 0.7, 0.7},
        {"Exit_PopUp_NO.png", 553, 77, 0.7, 0.7}, {"Exit_PopUp_MORE.png", 367, 77, 0.7, 0.7},
    };
    for (makeover::Tool tool : makeover::kAllTools) buttons.push_back(tool_button(tool));
    for (const makeup::CategoryInfo& c : makeup::categories) {
        buttons.push_back({c.button_image, 384, 90});
        buttons.push_back(makeup_item(c, 1));
        // The applicators, tapped to start a stroke.
        if (c.has_tool) buttons.push_back({c.tool.numbered ? with_number(c.tool.image, 1) : c.tool.image, 590, 417});
    }
    // Dress-up buttons and items at their panel scales.
    for (const dressup::CategoryInfo& c : dressup::categories) {
        buttons.push_back(dressup_button(c));
        buttons.push_back(dressup_item(c, 1));
    }
    // 90 across; the item columns leave room for only about 64 in height for Up and Down.
    for (auto& b : buttons) {
        Box box = box_of(b);
        EXPECT_GE(box.r - box.l, 90.0) << describe(b);
        EXPECT_GE(box.t - box.b, 60.0) << describe(b);
    }
}

TEST(ImageLayout, NeighbouringButtonsDoNotOverlap) {
    // Groups of controls on screen together, at their slots and scales.
    std::vector<std::vector<Placed>> groups = {
        // makeup: home, more games and the dress-up button; an applicator beside the items
        {{"level_btn_final.png", 60, 880}, {"more_one_More.png", 57, 760, 1.1, 1.1},
         {"coman_next_Button.png", 708, 880}},
        {{"Lips_Button_use (1).png", 590, 417}, makeup_item(makeup::info(makeup::Category::lips), 3),
         makeup_item(makeup::info(makeup::Category::lips), 4)},
        {{"Eye_Shadow_Use_Button_(1).png", 590, 417}, makeup_item(makeup::info(makeup::Category::lips), 4)},
        // dress-up home, finish, more games
        {{"more_one_More.png", 608, 878, 1.1, 1.1}, {"coman_next_Button.png", 708, 880}},
        // title screen, chooser, exit pop-up
        {{"main_Character.png", 233, 317}, {"Play.png", 545, 417},
         {"more_one_More.png", 546, 195, 1.1, 1.1}},
        {{"Spa.png", 187, 602}, {"MakeUp.png", 563, 602}, {"DeressUp.png", 378, 212},
         {"Back_Button.png", 50, 80}, {"more_one_More.png", 681, 89, 1.1, 1.1}},
        {{"Exit_PopUp_YES.png", 179, 77, 0.7, 0.7}, {"Exit_PopUp_MORE.png", 367, 77, 0.7, 0.7},
         {"Exit_PopUp_NO.png", 553, 77, 0.7, 0.7}},
        {{"Play_Button.png", 657, 405}, {"Loading_screen_More_Games_Button.png", 657, 228}},
    };
    // The spa panel, page by page, with Next (pages 1 to 4) and Back (pages 2 to 5).
    for (int page = 1; page <= 5; ++page) {
        std::vector<Placed> group;
        for (makeover::Tool tool : makeover::kAllTools)
            if (makeover::tool_row(tool).button.page == page) group.push_back(tool_button(tool));
        if (page < 5) group.push_back({"Next_Button.png", 737, 230});
        if (page > 1) group.push_back({"Back_Button.png", 37, 225});
        groups.push_back(group);
    }
    // The makeup category bar, both pages, with its Next and Back.
    for (int page = 1; page <= 2; ++page) {
        std::vector<Placed> group;
        for (const makeup::CategoryInfo& c : makeup::categories) {
            const makeup::DesignPoint at = page == 1 ? c.bar_page1 : c.bar_page2;
            if (at.x < 768) group.push_back({c.button_image, at.x, at.y});
        }
        group.push_back(page == 1 ? Placed{"Next_Button.png", 721.43, 80.83} : Placed{"Back_Button.png", 43.66, 80.83});
        groups.push_back(group);
    }
    // Each makeup item column between Up and Down.
    for (const makeup::CategoryInfo& c : makeup::categories) {
        std::vector<Placed> group = {{"Up_Button.png", 720, 765}, {"Down_Button.png", 720, 219}};
        for (int n = 1; n <= makeup::slot_count; ++n) group.push_back(makeup_item(c, n));
        groups.push_back(group);
    }
    // The dress-up category column under the home button, and each item column between Up and Down.
    std::vector<Placed> column = {{"level_btn_final.png", 67, 880}};
    for (const dressup::CategoryInfo& c : dressup::categories) {
        column.push_back(dressup_button(c));
        std::vector<Placed> items = {{"Up_Button.png", 730, 764}, {"Down_Button.png", 735, 185.65}};
        for (int n = 1; n <= 4; ++n) items.push_back(dressup_item(c, n));
        groups.push_back(items);
    }
    groups.push_back(column);
    for (auto& g : groups)
        for (size_t i = 0; i < g.size(); ++i)
            for (size_t j = i + 1; j < g.size(); ++j)
                EXPECT_FALSE(overlap(box_of(g[i]), box_of(g[j])))
                    << describe(g[i]) << "\noverlaps " << describe(g[j]);
}

TEST(ImageLayout, ParkedSpritesStayOffScreen) {
    const Box screen{0, 0, 768, 1024};
    std::vector<Placed> parked = {
        {"loding_scr_Game_Trailor.png", -200, 873, 0.7, 0.7},
        {"Play_Button.png", 1200, 405}, {"Loading_screen_More_Games_Button.png", 1500, 120},
        {"main_Character.png", 283, -2000}, {"Play.png", 406.96, -297},
    };
    // Spa buttons off their page: at their build x (off the right edge) or x -200 (off the left).
    for (makeover::Tool tool : makeover::kAllTools) {
        const makeover::PanelButton& b = makeover::tool_row(tool).button;
        parked.push_back({b.image, b.build_x > 768 ? b.build_x : 1100, b.row_y, b.scale, b.scale});
        parked.push_back({b.image, -200, b.row_y, b.scale, b.scale});
    }
    // Makeup items and applicators waiting off the right edge.
    for (const makeup::CategoryInfo& c : makeup::categories) {
        for (int n = 1; n <= makeup::slot_count; ++n) parked.push_back(makeup_item(c, n, true));
        if (c.has_tool)
            parked.push_back({c.tool.numbered ? with_number(c.tool.image, 1) : c.tool.image, makeup::item_waiting_x, 417});
    }
    // Dress-up items parked beside their rows.
    for (const dressup::CategoryInfo& c : dressup::categories)
        for (int n = 1; n <= dressup::items_per_category; ++n) parked.push_back(dressup_item(c, n, true));
    for (auto& p : parked) EXPECT_FALSE(overlap(box_of(p), screen)) << describe(p);
}

TEST(ImageLayout, ShowerHeadFliesBackBelowTheScreen) {
    // The shower head is drawn with anchor (0.2, 0.8): its top edge is 0.2 of its height above
    // the anchor point, which flies to y -191.
    Size s = size_of("Shower_Use.png");
    // The image must be less than 955 pixels high: 0.2 * 955 = 191. At 900, the top edge would end
    // at -191 + 180 = -11, just below the screen.
    EXPECT_LT(-191 + 0.2 * s.h, 0.0);
}

TEST(ImageLayout, PickedCucumberShowsAboveTheToolStrip) {
    // Picked, the slices wait at (199, 99) below the strip (z 1 under its 2) until the finger
    // moves: their rims must show above the strip's top edge.
    const Placed slices{"Cucumber_Eye.png", 199, 99}, strip{"makeover_Panel.png", 384, 81};
    int showing = 0;
    // Counts columns from 44 to 353, which is 155 units to each side of the slices' centre at 199.
    // Visible pixels are compared instead of boxes, as transparent borders would make either image
    // look taller than it is. If the strip's top edge is at 160 in a column, the slice has to
    // reach 166 there.
    for (int x = 44; x < 354; ++x) showing += opaque_top(slices, x) >= opaque_top(strip, x) + 6;
    EXPECT_GE(showing, 60) << "screen columns where a slice shows 6 units above the strip";
}

TEST(ImageLayout, SpaHitAreasReachTheFace) {
    // Eyes, cheeks, nose of the close-up face, and the spots the tools work on.
    const double eyes[2][2] = {{265, 536}, {445, 536}};
    Box closed = box_of({"Eye_Close.png", 385, 515});
    Box cucumber = box_of({"Cucumber_Eye.png", 355, 540});
    for (auto& e : eyes) {
        EXPECT_TRUE(contains(closed, e[0], e[1])) << "closed eyes miss an eye";
        EXPECT_TRUE(contains(cucumber, e[0], e[1])) << "cucumber slices miss an eye";
        // Shower spray held straight over either eye: its hit area meets the closed eyes.
        EXPECT_TRUE(overlap(box_of({"Blackhead_Bandage_Button.png", e[0], e[1]}), closed));
    }
    EXPECT_TRUE(overlap(box_of({"Blackhead_Bandage_Use.png", 353, 460}),
                        box_of({"Blackhead.png", 358, 456})));
    Box bandage = box_of({"Blackhead_Bandage_Use.png", 353, 460});
    EXPECT_TRUE(contains(bandage, 358, 456)) << "the bandage does not cover the nose";

    // The sponge covers several lather spots at once somewhere on the face.
    int best = 0;
    for (const game::DesignPoint& at : makeover::kBubbles) {
        Box sponge = box_of({"Sponge.png", at.x, at.y});
        int n = 0;
        for (const game::DesignPoint& b : makeover::kBubbles) n += contains(sponge, b.x, b.y);
        best = std::max(best, n);
    }
    EXPECT_GE(best, 3) << "the sponge never covers three lather spots";

    // The towel reaches more than one water drop from some spot.
    best = 0;
    for (const game::DesignPoint& at : makeover::kDrops) {
        Box towel = box_of({"Towell_Use.png", at.x, at.y});
        int n = 0;
        for (const game::DesignPoint& d : makeover::kDrops) n += overlap(towel, box_of({"Water_Drop.png", d.x, d.y}));
        best = std::max(best, n);
    }
    EXPECT_GE(best, 2) << "the towel never reaches two drops at once";

}

TEST(ImageLayout, MakeupLooksSpanTheirFeatures) {
    // The features of the close-up face each look must cover: both eyes, both cheeks, the mouth.
    using makeup::Category;
    struct Case {
        Category category;
        std::vector<std::pair<double, double>> features;
    };
    const Case cases[] = {
        {Category::eye_lens, {{265, 536}, {445, 536}}},   {Category::eyelash, {{211, 542}, {499, 542}}},
        {Category::eye_shadow, {{265, 560}, {445, 560}}}, {Category::blush, {{250, 440}, {465, 440}}},
        {Category::lips, {{310, 396}, {400, 396}}},       {Category::eyebrow, {{216, 600}, {492, 593}}},
    };
    for (auto& c : cases) {
        const makeup::CategoryInfo& info = makeup::info(c.category);
        const Placed look{with_number(info.face_image, 1), info.face_position.x, info.face_position.y};
        for (auto& [fx, fy] : c.features)
            EXPECT_TRUE(contains(box_of(look), fx, fy)) << describe(look) << " misses (" << fx << ", " << fy << ")";
    }
    // Every numbered look of a family has one size, so looks swap in place.
    for (const makeup::CategoryInfo& info : makeup::categories) {
        Size first = size_of(with_number(info.face_image, 1));
        for (int n = 2; n <= 10; ++n) {
            Size s = size_of(with_number(info.face_image, n));
            EXPECT_TRUE(s.w == first.w && s.h == first.h) << with_number(info.face_image, n);
        }
    }
}
