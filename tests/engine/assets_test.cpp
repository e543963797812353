/*
 * Checks how images and particle files get from an asset source to the screen, and what happens
 * when they are missing, malformed or too large. The EngineTest fixtures put files into the
 * in-memory `assets_`, create sprites or particle systems, advance frames with step() and then
 * inspect the nodes, the texture cache or what was drawn. The plain TEST cases call the parser or
 * a source directly, or set up the director themselves. Messages go to stderr when an object is
 * created, so capturing has to start before the create call.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/particles/particle_definition_cache.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/awaited_images.h"
#include "engine/render/recorded_frame.h"
#include "engine/render/render_target.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/textures/png_header.h"
#include "engine/textures/texture.h"
#include "engine/textures/texture_cache.h"
#include "tests/engine/engine_fixture.h"

namespace tiara::test {
namespace {

class Textures : public EngineTest {};

TEST_F(Textures, SizeComesFromTheHeaderAlone) {
    // A header followed by nothing: no pixel data at all, yet the size is known.
    add_image("icon.png", 120, 90);
    auto s = Sprite::create("icon.png");
    EXPECT_EQ(s->content_size(), (Size{120, 90}));
    EXPECT_FALSE(s->texture().placeholder());
}

TEST_F(Textures, MissingAndTruncatedFilesGiveOneMessageAndAPlaceholder) {
    Bytes truncated = png_header(100, 100);
    // The signature takes 8 bytes, the chunk length 4 and the chunk type 4, so 15 bytes end before
    // the type is complete and no width can be read.
    truncated.resize(15);  // cut inside the header
    assets_.put("truncated.png", truncated);
    // At 31 bytes this is longer than the 24 a header check needs, so it is the content that fails
    // and not the length.
    assets_.put("not_png.png", std::string("GIF89a this is not a png at all"));

    struct Case {
        const char* name;
        const char* message;
    };
    for (const Case c : {Case{"missing.png", "does not exist; drawing a placeholder"}, Case{"truncated.png", "not a readable PNG"},
                         Case{"not_png.png", "not a readable PNG"}}) {
        ::testing::internal::CaptureStderr();
        auto first = Sprite::create(c.name);
        // The second sprite of the same name must reuse the cached placeholder: a new attempt to
        // load the file would add a second line to `err`.
        auto second = Sprite::create(c.name);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(first->texture().placeholder()) << c.name;
        EXPECT_EQ(first->content_size(), (Size{64, 64})) << c.name;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;  // reported once
        EXPECT_NE(err.find(std::string("'") + c.name + "'"), std::string::npos) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

TEST_F(Textures, AnImageBeyondTheLimitIsRefusedFromItsHeader) {
    // The first case lies exactly on the limit, and the next two exceed it by one pixel on one
    // side each. The last has the largest width a signed 32-bit number holds, where width times 4
    // bytes per pixel would overflow an int.
    const struct {
        int width, height;
        bool refused;
    } cases[] = {
        {1536, 2048, false}, {1537, 2048, true}, {1536, 2049, true}, {16384, 16384, true}, {0x7FFFFFFF, 1, true},
    };
    for (const auto& c : cases) {
        // Each case needs a name of its own, because the cache would answer a repeated name with
        // the texture of the earlier case.
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
        SCOPED_TRACE(name);
        add_image(name, c.width, c.height);
        ::testing::internal::CaptureStderr();
        auto sprite = Sprite::create(name);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(sprite->texture().placeholder(), c.refused);
        if (!c.refused) {
            EXPECT_EQ(err, "");
            continue;
        }
        EXPECT_EQ(sprite->content_size(), (Size{64, 64}));
        EXPECT_EQ(err, "tiara: image '" + name + "': " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                           " pixels, larger than the 1536 x 2048 an image may be; drawing a placeholder\n");
    }
}

// Counts the bytes asked for: building a screen must read headers only.
class CountingSource : public AssetSource {
public:
    // Keeps a reference, so the wrapped source must outlive this one.
    explicit CountingSource(const AssetSource& inner) : inner_(inner) {}
    Result<Bytes> read(const std::string& name, std::size_t max_bytes) const override {
        // Records the largest single request, not a sum, and takes the bound asked for even when
        // the file turns out shorter.
        largest = std::max(largest, max_bytes);
        return inner_.read(name, max_bytes);
    }
    // Mutable because read() is const in the interface it overrides.
    mutable std::size_t largest = 0;

private:
    const AssetSource& inner_;
};

TEST(TextureLoading, BuildingOneHundredFiftySpritesDecodesNoPixels) {
    MemoryAssetSource files;
    for (int i = 0; i < 150; ++i) files.put("s" + std::to_string(i) + ".png", png_header(50 + i, 60));
    CountingSource counting(files);
    // Sprite::create takes no source argument and works through the current director, so this must
    // come before the first sprite.
    Director::make_current(counting);
    auto root = std::make_unique<Node>();
    for (int i = 0; i < 150; ++i) root->add_child(Sprite::create("s" + std::to_string(i) + ".png"));
    EXPECT_EQ(Director::instance().textures().size(), 150u);
    // 8 bytes of signature, 8 of chunk length and type, 4 of width and 4 of height make 24, the
    // point at which the size is known.
    EXPECT_LE(counting.largest, 24u);  // only the signature and the IHDR chunk
    // The sprites go while the director they were created under still exists. The checks above are
    // EXPECTs, which do not return early, so the director is always taken down before `counting`
    // and `files` leave scope.
    root.reset();
    Director::destroy_current();
}

// What a renderer attaches: so many bytes, and a flag set when it is released.
struct Decoded : Texture::RendererData {
    // `released` is held by reference and written in the destructor, so the flag must outlive this
    // object. The size is a mere claim: no memory of that size is allocated, which lets the budget
    // tests use round numbers.
    Decoded(std::size_t size, bool& released) : size(size), released(released) {}
    // Nothing sets the flag back to false, so it tells that some data of this name was released,
    // even if newer data has been attached since.
    ~Decoded() override { released = true; }
    std::size_t bytes() const override { return size; }
    bool failed() const override { return false; }
    std::size_t size;
    bool& released;
};

class DecodedImages : public EngineTest {
protected:
    // Attaches `bytes` of decoded data to image `name` in the current frame.
    const Texture* draw(const std::string& name, std::size_t bytes) {
        add_image(name, 10, 10);
        const Texture* t = director().textures().get(name);
        // The first use of a name creates its flag as false. Attaching also counts as drawing the
        // image in the current frame, which the budget tests rely on.
        director().textures().attach(*t, std::make_unique<Decoded>(bytes, released_[name]));
        return t;
    }
    TextureCache& cache() { return director().textures(); }
    // Map elements keep their address while others are added, which the references held by Decoded
    // need.
    std::map<std::string, bool> released_;
};

// A frame waits for the images it shows whose files are on their way: only those that reach the
// design area at some opacity, not yet decoded, each named once; nothing once they are in.
TEST_F(DecodedImages, AFrameAwaitsOnlyTheShownImagesStillOnTheirWay) {
    Layer* layer = run_layer_scene();
    const auto place = [&](const std::string& name, Vec2 at, std::uint8_t opacity = 255) {
        add_image(name, 100, 100);
        Sprite* sprite = layer->add_child(Sprite::create(name));
        sprite->set_position(at);
        sprite->set_opacity(opacity);
    };
    place("here.png", {100, 100});
    place("coming.png", {384, 512});
    // A second sprite with the same image: the result below must still name it once.
    place("coming.png", {700, 900});
    // The 100 x 100 sprite covers x from -95 to 5 and y from 1020 to 1120, so a patch of 5 x 4
    // units reaches into the 768 x 1024 area.
    place("edge.png", {-45, 1070});  // a corner inside the design area
    place("parked.png", {20000, 20000});
    place("faded.png", {384, 512}, 0);
    // Gives this image decoded data up front, so it is not awaited although its file is marked as
    // arriving below.
    draw("decoded.png", 10);
    place("decoded.png", {384, 512});
    // here.png is left out: it is visible and not decoded, but its file is already there, so the
    // frame need not wait for it.
    for (const char* name : {"coming.png", "edge.png", "parked.png", "faded.png", "decoded.png"})
        assets_.set_arriving(name, true);

    const Size design{768, 1024};
    RecordedFrame frame;
    // Recorded once and queried twice, so the change in the second answer comes from the state of
    // the files alone.
    director().draw(frame);
    EXPECT_EQ(awaited_images(frame, assets_, design), (std::vector<std::string>{"coming.png", "edge.png"}));
    assets_.set_arriving("coming.png", false);
    assets_.set_arriving("edge.png", false);
    // parked.png, faded.png and decoded.png are still marked as arriving here, yet none of them
    // holds the frame up.
    EXPECT_TRUE(awaited_images(frame, assets_, design).empty());
}

TEST_F(DecodedImages, AreCountedAndHeldWithinTheBudgetLeastRecentlyDrawnFirst) {
    cache().set_budget(1000);
    const Texture* a = draw("a.png", 400);
    draw("b.png", 400);
    // Starts a newer frame: what was drawn before it may now be dropped, and drawing `a` again
    // moves it ahead of `b`.
    cache().begin_frame();
    cache().drawn(*a);        // a is drawn again: b is now the older
    draw("c.png", 400);       // 1200 > 1000: b goes
    EXPECT_TRUE(released_["b.png"]);
    EXPECT_FALSE(released_["a.png"]);
    EXPECT_EQ(cache().decoded_bytes(), 800u);
    // The peak is what was really held: room is made for `c` before it is counted, so 1200 never
    // shows up.
    EXPECT_EQ(cache().peak_decoded_bytes(), 800u);
    cache().begin_frame();
    draw("a.png", 100);       // decoded again: replaces its own 400
    EXPECT_TRUE(released_["a.png"]);
    // 800 - 400 + 100 = 500: the old data of `a` is given back before the new is added, and `c`
    // stays because the total is within the budget.
    EXPECT_EQ(cache().decoded_bytes(), 500u);
}

TEST_F(DecodedImages, ABudgetTooSmallForOneFrameKeepsThatFrameAndDecodesAgainLater) {
    cache().set_budget(100);
    draw("a.png", 400);
    // The budget yields to the frame being drawn. Dropping `a` here would take away an image this
    // frame still needs, so 800 bytes are held against a budget of 100.
    draw("b.png", 400);  // over the budget, but a is drawn in this very frame
    EXPECT_FALSE(released_["a.png"]);
    EXPECT_EQ(cache().decoded_bytes(), 800u);
    cache().begin_frame();
    // Both older images go, not just one: dropping `a` alone would leave 400 + 50, still over 100.
    draw("c.png", 50);   // the next frame makes room from the older ones
    EXPECT_TRUE(released_["a.png"] && released_["b.png"]);
    EXPECT_EQ(cache().decoded_bytes(), 50u);
}

TEST_F(DecodedImages, AreReleasedWhenTheSceneIsReplaced) {
    run_layer_scene();
    draw("a.png", 400);
    // A frame in which the scene stays must not release anything; this separates the effect of the
    // replacement from that of a mere step.
    step();
    EXPECT_FALSE(released_["a.png"]);
    // The replacement is carried out by the step that follows.
    director().replace_scene(Scene::create());
    step();
    EXPECT_TRUE(released_["a.png"]);
    EXPECT_EQ(cache().decoded_bytes(), 0u);
    // The peak is a high-water mark, so releasing the data does not lower it.
    EXPECT_EQ(cache().peak_decoded_bytes(), 400u);
}

// What cannot be read says why, without waiting on a FIFO or reading a device; a bound is kept.
TEST(FolderAssets, ReadRegularFilesAndSayWhyOthersCannotBe) {
    namespace fs = std::filesystem;
    // Named by process: test runs of other build trees may share the temporary folder.
    const fs::path root = fs::path(::testing::TempDir()) / ("tiara_folder_assets_test." + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "burst.plist");
    std::ofstream(root / "note.txt") << "hello";
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // source that simply opened the file would hang the test.
    ASSERT_EQ(mkfifo((root / "pipe.png").c_str(), 0600), 0);
    // The link resolves to a device that never reports an end, so the check has to look at the
    // target and not at the link or its name.
    fs::create_symlink("/dev/zero", root / "zero.png");
    fs::create_symlink("loop_b.png", root / "loop_a.png");
    fs::create_symlink("loop_a.png", root / "loop_b.png");
    std::ofstream(root / "locked.png") << "secret";
    fs::permissions(root / "locked.png", fs::perms::none);
    // Root can read a file without any permission bits, so the locked case is skipped whenever
    // access() succeeds.
    const bool permissions_hold = access((root / "locked.png").c_str(), R_OK) != 0;  // not for root

    const FolderAssetSource folder(root.string());
    const AssetSource& source = folder;  // where the default max_bytes is declared
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"nowhere.png", "does not exist"},
        {"burst.plist", "is a folder, not a file"},
        {"pipe.png", "is not a regular file"},
        {"zero.png", "is not a regular file"},
        {"loop_a.png", "cannot be read (Too many levels of symbolic links)"},
        {"locked.png", "cannot be read (Permission denied)"},
    };
    for (const auto& c : cases) {
        if (std::string(c.name) == "locked.png" && !permissions_hold) continue;
        const Result<Bytes> read = source.read(c.name, png_header_bytes);
        ASSERT_FALSE(read) << c.name;
        // The whole text is compared; the parts in brackets match glibc's messages for ELOOP and
        // EACCES.
        EXPECT_EQ(read.error().message(), c.reason);
    }

    const auto whole = source.read("note.txt");
    ASSERT_TRUE(whole);
    EXPECT_EQ(std::string(whole->begin(), whole->end()), "hello");
    // read() treats its bound as a cut: a longer file succeeds and gives its first 3 bytes, which
    // is how a header is read without the rest.
    const auto head = source.read("note.txt", 3);
    ASSERT_TRUE(head);
    EXPECT_EQ(std::string(head->begin(), head->end()), "hel");
    // read_whole() treats its bound as a limit instead. The file has 5 bytes, so 5 succeeds and 4
    // is an error rather than a shortened result.
    EXPECT_TRUE(source.read_whole("note.txt", 5));
    const Result<Bytes> beyond = source.read_whole("note.txt", 4);
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.error().message(), "is larger than 4 bytes");
    fs::remove_all(root);
}

// Shared by the parser tests, the Particles fixture and the file size test. It emits about 100 x
// 0.2 = 20 particles, so the limit of 40 is not what ends the emission.
const char* const good_plist = R"(<?xml version="1.0"?>
<plist version="1.0"><dict>
  <key>textureFileName</key><string>spark.png</string>
  <key>maxParticles</key><integer>40</integer>
  <key>emissionRate</key><real>100</real>
  <key>duration</key><real>0.2</real>
  <key>lifespan</key><real>0.5</real>
  <key>speed</key><real>50</real>
  <key>gravityY</key><real>-10</real>
  <key>startColor</key><array><real>1</real><real>0.5</real><real>0.25</real><real>1</real></array>
  <key>blendAdditive</key><true/>
  <key>someFutureKey</key><string>ignored</string>
</dict></plist>)";

TEST(ParticleDefinitions, ReadsTheDocumentedKeys) {
    const auto parsed = parse_particle_definition(good_plist);
    ASSERT_TRUE(parsed) << parsed.error().message();
    const ParticleDefinition* def = &parsed->definition;
    EXPECT_EQ(def->texture, "spark.png");
    EXPECT_EQ(def->max_particles, 40);
    EXPECT_FLOAT_EQ(def->emission_rate, 100);
    EXPECT_FLOAT_EQ(def->duration, 0.2f);
    EXPECT_FLOAT_EQ(def->gravity.y, -10);
    EXPECT_FLOAT_EQ(def->start_color.g, 0.5f);
    EXPECT_TRUE(def->additive);
    // A key the parser does not know is listed separately and is no reason for a warning, so a
    // file with newer keys still loads silently.
    EXPECT_TRUE(parsed->warning.empty()) << parsed->warning;
    EXPECT_EQ(parsed->unknown_keys, std::vector<std::string>{"someFutureKey"});
}

TEST(ParticleDefinitions, RejectsMalformedFilesAndFlagsWrongTypes) {
    struct Case {
        const char* xml;
        const char* error;
    };
    // These faults refuse the whole file: an unclosed document, a root that is no plist, and a key
    // with nothing after it.
    for (const Case c : {Case{"<plist><dict><key>speed</key><real>3</real>", "malformed XML"},
                         Case{"<html><body/></html>", "no <plist><dict>"},
                         Case{"<plist><dict><key>speed</key></dict></plist>", "has no value"}}) {
        const auto parsed = parse_particle_definition(c.xml);
        ASSERT_FALSE(parsed) << c.xml;
        EXPECT_NE(parsed.error().message().find(c.error), std::string::npos) << parsed.error().message();
    }
    // A value of the wrong type costs its own key alone: the file is accepted, `speed` keeps its
    // default and `angle`, which follows it, is still read.
    const auto parsed = parse_particle_definition(
        "<plist><dict><key>speed</key><string>fast</string><key>angle</key><real>10</real></dict></plist>");
    ASSERT_TRUE(parsed) << parsed.error().message();
    EXPECT_FLOAT_EQ(parsed->definition.speed, ParticleDefinition{}.speed);  // default kept
    EXPECT_FLOAT_EQ(parsed->definition.angle, 10);
    EXPECT_NE(parsed->warning.find("'speed'"), std::string::npos);
}

TEST(ParticleDefinitions, RefusesNumbersTheSimulationCannotUse) {
    struct Case {
        const char* key;
        const char* value;
    };
    // 1e39 is finite as a double but beyond the largest float, about 3.4e38, and 4000000000 is
    // beyond a 32-bit int. Both would pass a check made before the narrowing.
    for (const Case c : {Case{"emissionRate", "<real>inf</real>"}, Case{"lifespan", "<real>nan</real>"},
                         Case{"speed", "<real>1e39</real>"}, Case{"maxParticles", "<integer>4000000000</integer>"},
                         Case{"maxParticles", "<integer>0</integer>"},
                         // What a script refuses, a particle file refuses: the same reader, in any locale.
                         Case{"speed", "<real>1,5</real>"}, Case{"speed", "<real>0x1p4</real>"},
                         Case{"speed", "<real> 2</real>"}, Case{"speed", "<real>2 </real>"},
                         Case{"maxParticles", "<integer>1.5</integer>"}}) {
        SCOPED_TRACE(c.key + std::string(" ") + c.value);
        const std::string xml = std::string("<plist><dict><key>") + c.key + "</key>" + c.value + "</dict></plist>";
        const auto parsed = parse_particle_definition(xml);
        ASSERT_TRUE(parsed) << parsed.error().message();
        const ParticleDefinition* def = &parsed->definition;
        const ParticleDefinition defaults;
        // The four fields are compared in every case, so a refused value must not end up in
        // another field either.
        EXPECT_EQ(def->max_particles, defaults.max_particles);
        EXPECT_FLOAT_EQ(def->emission_rate, defaults.emission_rate);
        EXPECT_FLOAT_EQ(def->lifespan, defaults.lifespan);
        EXPECT_FLOAT_EQ(def->speed, defaults.speed);
        EXPECT_NE(parsed->warning.find(std::string("'") + c.key + "'"), std::string::npos) << parsed->warning;
    }
}

// The live particles at their largest cover at most the budget: a file asking for more keeps
// fewer particles, and says so; the game's files are well within it.
TEST(ParticleDefinitions, ParticlesBeyondTheAreaBudgetAreLoweredToFitIt) {
    const auto definition = [](int count, float size, float variance, float end_size) {
        return "<plist><dict><key>maxParticles</key><integer>" + std::to_string(count) +
               "</integer><key>startSize</key><real>" + std::to_string(size) + "</real><key>startSizeVariance</key><real>" +
               std::to_string(variance) + "</real><key>endSize</key><real>" + std::to_string(end_size) +
               "</real></dict></plist>";
    };
    // The expected counts follow from the largest diameter, the greater of startSize + variance
    // and endSize, with its square as the area. For 50 + 150 = 200 that is 6291456 / 40000 =
    // 157.2, so 157 are kept; for an end size of 100 it is 6291456 / 10000, so 629. The steam also
    // reaches 200, but its 70 particles are below 157.
    const struct {
        const char* name;
        std::string xml;
        int kept;
    } cases[] = {
        {"the game's steam", definition(70, 160, 40, 200), 70},
        {"many small ones", definition(10000, 25, 0, 10), 10000},
        {"many large ones", definition(10000, 2000, 0, -1), 1},
        {"the variance counts", definition(1000, 50, 150, 10), 157},
        {"so does the end size", definition(1000, 10, 0, 100), 629},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = parse_particle_definition(c.xml);
        ASSERT_TRUE(parsed) << parsed.error().message();
        EXPECT_EQ(parsed->definition.max_particles, c.kept);
        // The counts 70 and 10000 belong to the two cases that fit; the lowered ones must each
        // carry a warning.
        EXPECT_EQ(parsed->warning.empty(), c.kept == 10000 || c.kept == 70) << parsed->warning;
        if (c.kept == 1) {
            EXPECT_EQ(parsed->warning, "maxParticles 10000 of a diameter up to 2000 would cover more than 6291456 square "
                                       "units; lowered to 1");
        }
    }
}

TEST(ParticleDefinitions, AWarningStaysOneShortLineHoweverManyKeysAreUnusable) {
    std::string keys;
    for (int i = 0; i < 1000; ++i) keys += "<key>speed</key><string>fast</string>";
    const auto parsed = parse_particle_definition("<plist><dict>" + keys + "</dict></plist>");
    ASSERT_TRUE(parsed) << parsed.error().message();
    const std::string one = "key 'speed' has an unusable 'string' value (wrong type, not a finite number or out of range)";
    // The first four messages are written out and the rest are counted: 4 + 996 = 1000.
    EXPECT_EQ(parsed->warning, one + "; " + one + "; " + one + "; " + one + "; and 996 more such keys");
}

class Particles : public EngineTest {
protected:
    void SetUp() override {
        // Must run first, since the lines below use what the base fixture sets up.
        EngineTest::SetUp();
        add_image("spark.png", 8, 8);
        assets_.put("burst.plist", std::string(good_plist));
        // The elements are never closed, so parsing fails and systems made from this file get the
        // fallback definition.
        assets_.put("broken.plist", std::string("<plist><dict>"));
    }
};

TEST_F(Particles, AFinishedSystemCostsNothingAndStaysInTheTree) {
    Layer* layer = run_layer_scene();
    ParticleSystem* p = layer->add_child(ParticleSystem::create("burst.plist"));
    p->set_position(100, 100);
    step(6);  // 0.1 s of emission at 100 a second
    EXPECT_TRUE(p->emitting());
    EXPECT_GT(p->particles().size(), 5u);
    // The running system is the sole entry in the scheduler, so the 0 checked later means that it
    // has unregistered itself.
    EXPECT_EQ(director().scheduler().count(), 1u);
    // 66 frames make 1.1 s in all, well past the 0.2 + 0.5 = 0.7 s after which the last particle
    // is gone.
    step(60);  // emission ends at 0.2 s, the last particle dies 0.5 s later
    EXPECT_FALSE(p->simulating());
    EXPECT_TRUE(p->particles().empty());
    EXPECT_EQ(director().scheduler().count(), 0u);  // no per-frame work left
    EXPECT_EQ(layer->child_count(), 1u);             // never removed
}

TEST_F(Particles, ARateFarAboveTheFrameRateFillsTheSystemAndTheFrameStillEnds) {
    // At this rate one emission interval is below a float's resolution of a frame's time.
    assets_.put("flood.plist", std::string("<plist><dict><key>maxParticles</key><integer>50</integer>"
                                           "<key>emissionRate</key><real>1e12</real></dict></plist>"));
    Layer* layer = run_layer_scene();
    ParticleSystem* p = layer->add_child(ParticleSystem::create("flood.plist"));
    step(3);
    // One interval is 1e-12 s, while floats near 1/60 s lie about 2e-9 apart, so adding it changes
    // nothing. A loop that waits for the time to run out would not end; it has to stop once
    // maxParticles is reached.
    EXPECT_EQ(p->particles().size(), 50u);
}

TEST_F(Particles, EmissionLastsItsDurationToTheFrame) {
    // One particle a frame at 60 a second; none dies during the test.
    assets_.put("steady.plist", std::string("<plist><dict><key>maxParticles</key><integer>1000</integer>"
                                            "<key>emissionRate</key><real>60</real><key>lifespan</key><real>100</real>"
                                            "<key>duration</key><real>1</real></dict></plist>"));
    // As a float, 1/60 is slightly too large, so the summed frame times drift from the exact
    // duration. The emission must still end on the expected frame.
    director().set_animation_interval(0.016666668f);
    Layer* layer = run_layer_scene();
    for (const float duration : {1.0f, 0.8f, 0.5f, 0.3f}) {
        SCOPED_TRACE(duration);
        auto system = ParticleSystem::create("steady.plist");
        // The file itself says 1 s, so the first round tests the duration from the file and the
        // others test the override.
        if (duration != 1.0f) system->set_duration(duration);
        ParticleSystem* p = layer->add_child(std::move(system));
        // Rounds to the nearest frame: 0.8f is not exactly 0.8, and cutting off a product just
        // below 48 would give 47.
        const int frames = static_cast<int>(std::lround(duration * 60));
        step(frames - 1);
        EXPECT_TRUE(p->emitting());
        step(1);
        EXPECT_FALSE(p->emitting());
        step(10);
        // At one particle a frame, a duration of 0.8 s leaves 48. The ten extra frames would raise
        // the count if emission went on after its end.
        EXPECT_EQ(p->particles().size(), static_cast<std::size_t>(frames));
    }
}

TEST_F(Particles, AParticleLivesItsLifespanToTheFrame) {
    // A single particle, born in the first frame (which ages it by that frame).
    director().set_animation_interval(0.016666668f);
    Layer* layer = run_layer_scene();
    for (const float lifespan : {1.0f, 0.8f, 0.25f, 2.0f}) {
        SCOPED_TRACE(lifespan);
        // Definitions are cached by file name, so each lifespan needs its own file to be read at
        // all.
        const std::string file = "one_" + std::to_string(lifespan) + ".plist";
        // 1000 a second for 0.01 s would give about 10 particles, but maxParticles keeps it at
        // one. Emission is over within the first frame of 0.0167 s, so nothing replaces the
        // particle when it dies.
        assets_.put(file, "<plist><dict><key>maxParticles</key><integer>1</integer><key>emissionRate</key>"
                          "<real>1000</real><key>duration</key><real>0.01</real><key>lifespan</key><real>" +
                              std::to_string(lifespan) + "</real></dict></plist>");
        ParticleSystem* p = layer->add_child(ParticleSystem::create(file));
        const int frames = static_cast<int>(std::lround(lifespan * 60));
        step(frames - 1);
        EXPECT_EQ(p->particles().size(), 1u);
        step(1);
        EXPECT_TRUE(p->particles().empty());
        EXPECT_FALSE(p->simulating());
    }
}

TEST_F(Particles, LargeValuesThatAddUpBeyondAFloatNeverReachTheRenderer) {
    // Each value is a finite float the file may hold; base plus variance, or speed gathered over
    // frames, is not.
    std::string keys;
    // 3e38 is below the largest float, about 3.4e38, so the parser accepts each value, but 3e38 +
    // 3e38 overflows to infinity.
    for (const char* key : {"speed", "speedVariance", "gravityY", "startSize", "startSizeVariance", "rotationStart",
                            "rotationStartVariance"})
        keys += std::string("<key>") + key + "</key><real>3e38</real>";
    assets_.put("wild.plist", "<plist><dict>" + keys + "<key>angleVariance</key><real>180</real></dict></plist>");
    struct Sprites : RenderTarget {
        void draw_quad(const Quad&) override {}
        // Looks at the numbers just as a renderer would receive them, after the simulation and any
        // limits applied on the way.
        void draw_particles(const Texture*, const ParticleSprite* p, std::size_t count, bool) override {
            for (std::size_t i = 0; i < count; ++i) {
                const ParticleSprite& s = p[i];
                if (!std::isfinite(s.centre.x) || !std::isfinite(s.centre.y) || !std::isfinite(s.size) ||
                    !std::isfinite(s.rotation))
                    ++non_finite;
            }
        }
        int non_finite = 0;
    } target;
    Layer* layer = run_layer_scene();
    layer->add_child(ParticleSystem::create("wild.plist"))->set_position(384, 512);
    // Gravity adds to the speed in each frame, so an overflow may first appear after several of
    // them; every frame is drawn and checked.
    for (int frame = 0; frame < 10; ++frame) {
        step();
        director().draw(target);
    }
    EXPECT_EQ(target.non_finite, 0);
}

TEST(ParticleFiles, AFileBeyondTheLimitIsRefusedUnreadAndGivesTheDefaults) {
    // good_plist padded with a comment to exactly the limit, and one byte beyond.
    const std::string body = good_plist;
    const std::size_t limit = ParticleDefinition::max_file_bytes;
    // The 7 is the length of the comment's own marks, 4 for `<!--` and 3 for `-->`, so the padded
    // text comes to exactly `limit` bytes.
    const std::string at_limit = body + "<!--" + std::string(limit - body.size() - 7, 'x') + "-->";
    ASSERT_EQ(at_limit.size(), limit);
    MemoryAssetSource files;
    files.put("at_limit.plist", at_limit);
    // A trailing newline keeps the XML valid, so size is the one reason to refuse this file.
    files.put("beyond.plist", at_limit + "\n");
    CountingSource counting(files);
    ParticleDefinitionCache definitions(counting);

    ::testing::internal::CaptureStderr();
    const ParticleDefinition accepted = definitions.get("at_limit.plist");
    const ParticleDefinition refused = definitions.get("beyond.plist");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(accepted.max_particles, 40);
    EXPECT_EQ(refused.max_particles, ParticleDefinition::fallback().max_particles);
    EXPECT_EQ(err, "tiara: particles 'beyond.plist': is larger than 1 MiB; using a small default emitter\n");
    // Asking for one byte more than allowed is enough to tell a file at the limit from one beyond
    // it, however long it is.
    EXPECT_EQ(counting.largest, limit + 1);  // never the whole of a larger file
}

TEST_F(Particles, DurationOverrideAndFallbackForABrokenFile) {
    Layer* layer = run_layer_scene();
    auto p = ParticleSystem::create("burst.plist");
    p->set_duration(0.05f);
    ParticleSystem* raw = layer->add_child(std::move(p));
    // Four frames last about 0.067 s, past the override of 0.05 s but well before the 0.2 s of the
    // file.
    step(4);
    EXPECT_FALSE(raw->emitting());

    ::testing::internal::CaptureStderr();
    ParticleSystem* broken = layer->add_child(ParticleSystem::create("broken.plist"));
    // A second system from the same file must share the cached fallback, so the fault is reported
    // in one line, not two.
    layer->add_child(ParticleSystem::create("broken.plist"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("'broken.plist'"), std::string::npos);
    EXPECT_EQ(broken->definition().max_particles, ParticleDefinition::fallback().max_particles);
    step(10);
    EXPECT_FALSE(broken->particles().empty());  // the default emitter still shows something
}

}  // namespace
}  // namespace tiara::test
