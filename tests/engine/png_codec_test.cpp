// PNG files through the engine's own libpng reader and writer: every colour type the format has
// comes out as the renderer expects it, an image beyond the limit is refused from its header,
// and libpng's own messages end up in our one line instead of on standard error.
#include <gtest/gtest.h>

#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backends/headless/frame_capture.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/textures/image_limit.h"
#include "engine/textures/png_codec.h"

namespace tiara {
namespace {

// A test image as libpng writes it: `samples` are the rows' bytes in the file's own layout.
struct Source {
    int width = 2, height = 1;
    int color_type = PNG_COLOR_TYPE_RGB;
    int bit_depth = 8;
    std::vector<std::uint8_t> samples;
    std::vector<png_color> palette;
    std::vector<png_byte> transparent;  // tRNS entries of a palette
    bool interlaced = false;
    const char* text = nullptr;         // a tEXt chunk after the header
    bool compressed = false;            // the text as a zTXt chunk instead
};

Source image(int width, int height, int color_type, int bit_depth, std::vector<std::uint8_t> samples) {
    Source s;
    s.width = width;
    s.height = height;
    s.color_type = color_type;
    s.bit_depth = bit_depth;
    s.samples = std::move(samples);
    return s;
}

Source with_palette(Source s, std::vector<png_color> palette, std::vector<png_byte> transparent = {}) {
    s.palette = std::move(palette);
    s.transparent = std::move(transparent);
    return s;
}

Source interlaced(Source s) {
    s.interlaced = true;
    return s;
}

// A small RGB image with a comment.
Source commented() {
    Source s = image(2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6});
    s.text = "made by a test";
    return s;
}

using Rgba = std::array<std::uint8_t, 4>;

void append(png_structp png, png_bytep data, std::size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

Bytes encode(const Source& s) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, append, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s.width), static_cast<png_uint_32>(s.height), s.bit_depth,
                 s.color_type, s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!s.palette.empty()) png_set_PLTE(png, info, s.palette.data(), static_cast<int>(s.palette.size()));
    if (!s.transparent.empty())
        png_set_tRNS(png, info, s.transparent.data(), static_cast<int>(s.transparent.size()), nullptr);
    png_text text{};
    if (s.text) {
        text.compression = s.compressed ? PNG_TEXT_COMPRESSION_zTXt : PNG_TEXT_COMPRESSION_NONE;
        text.key = const_cast<char*>("Comment");
        text.text = const_cast<char*>(s.text);
        png_set_text(png, info, &text, 1);
    }
    std::vector<png_bytep> rows;
    const std::size_t row_bytes = s.samples.size() / static_cast<std::size_t>(s.height);
    for (int y = 0; y < s.height; ++y)
        rows.push_back(const_cast<png_bytep>(s.samples.data()) + static_cast<std::size_t>(y) * row_bytes);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Spoils the CRC of the first chunk of `type`.
void break_crc(Bytes& file, const char* type) {
    const auto at = std::search(file.begin(), file.end(), type, type + 4);
    ASSERT_NE(at, file.end()) << type;
    const std::size_t start = static_cast<std::size_t>(at - file.begin());
    const std::size_t length = (std::size_t{file[start - 4]} << 24) | (std::size_t{file[start - 3]} << 16) |
                               (std::size_t{file[start - 2]} << 8) | std::size_t{file[start - 1]};
    file[start + 4 + length] ^= 0xFF;
}

// Each pixel's red, green, blue and alpha.
std::vector<Rgba> pixels_of(const DecodedPng& png) {
    std::vector<Rgba> out;
    const std::size_t size = png.alpha ? 4 : 3;
    for (std::size_t at = 0; at + size <= png.pixels.size(); at += size) {
        const std::uint8_t* p = png.pixels.data() + at;
        out.push_back(png.alpha ? Rgba{p[2], p[1], p[0], p[3]} : Rgba{p[0], p[1], p[2], 255});
    }
    return out;
}

TEST(PngCodec, EveryColourTypeDecodesToRgbOrToArgbWords) {
    const std::vector<png_color> palette = {{10, 20, 30}, {200, 100, 50}};
    const struct {
        const char* name;
        Source source;
        bool alpha;
        std::vector<Rgba> pixels;
    } cases[] = {
        {"rgb", image(2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 250, 251, 252}), false,
         {{1, 2, 3, 255}, {250, 251, 252, 255}}},
        {"rgba", image(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 0, 9, 8, 7, 128}), true,
         {{1, 2, 3, 0}, {9, 8, 7, 128}}},
        {"16-bit rgba keeps the high bytes", image(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, {1, 99, 2, 99, 3, 99, 4, 99}),
         true, {{1, 2, 3, 4}}},
        {"palette", with_palette(image(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}), palette), false,
         {{200, 100, 50, 255}, {10, 20, 30, 255}}},
        {"palette with transparency", with_palette(image(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1}), palette, {0, 77}),
         true, {{10, 20, 30, 0}, {200, 100, 50, 77}}},
        {"grey", image(2, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 200}), false,
         {{0, 0, 0, 255}, {200, 200, 200, 255}}},
        {"one-bit grey", image(3, 1, PNG_COLOR_TYPE_GRAY, 1, {0xA0}), false,
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"grey with alpha", image(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {60, 30}), true,
         {{60, 60, 60, 30}}},
        {"interlaced", interlaced(image(2, 2, PNG_COLOR_TYPE_RGB, 8, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4})),
         false, {{1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}, {4, 4, 4, 255}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<DecodedPng> decoded = decode_png(encode(c.source));
        ASSERT_TRUE(decoded.ok()) << decoded.error().message();
        EXPECT_EQ(decoded->alpha, c.alpha);
        EXPECT_EQ(decoded->width, c.source.width);
        EXPECT_EQ(decoded->height, c.source.height);
        EXPECT_EQ(decoded->pixels.size(), static_cast<std::size_t>(decoded->pitch() * decoded->height));
        EXPECT_EQ(pixels_of(*decoded), c.pixels);
        EXPECT_EQ(decoded->warnings, "");
    }
}

// The signature and an IHDR chunk for a w x h RGBA image, with nothing after them.
Bytes header_only(int w, int h) {
    Bytes file = encode(image(w, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * 4)));
    file.resize(33);  // signature 8, IHDR 25
    // A real header for h rows: rewrite the height and the chunk's CRC.
    for (int i = 0; i < 4; ++i) file[20 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
    const png_uint_32 crc = static_cast<png_uint_32>(::crc32(::crc32(0, nullptr, 0), file.data() + 12, 17));
    for (int i = 0; i < 4; ++i) file[29 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return file;
}

// Why `bytes` do not decode, or "decoded".
std::string decode_error(const Bytes& bytes) {
    const Result<DecodedPng> decoded = decode_png(bytes);
    return decoded ? "decoded" : decoded.error().message();
}

TEST(PngCodec, AnImageBeyondTheLimitIsRefusedFromItsHeader) {
    EXPECT_EQ(decode_error(header_only(16384, 16384)),
              "16384 x 16384 pixels, larger than the 1536 x 2048 an image may be");
    EXPECT_EQ(decode_error(header_only(1536, 2049)), "1536 x 2049 pixels, larger than the 1536 x 2048 an image may be");
    // At the limit the decode goes on to the pixels, which this file lacks.
    EXPECT_EQ(decode_error(header_only(1536, 2048)), "the file ends early");
}

// A checksum that does not match is a warning and the pixels are drawn, as in the browser.
TEST(PngCodec, LibpngsMessagesComeBackInsteadOfReachingStandardError) {
    Bytes bad_pixels = encode(commented()), bad_comment = encode(commented());
    break_crc(bad_pixels, "IDAT");
    break_crc(bad_comment, "tEXt");
    Bytes cut = encode(commented());
    cut.resize(cut.size() - 20);

    ::testing::internal::CaptureStderr();
    const Result<DecodedPng> pixels_warned = decode_png(bad_pixels);
    const Result<DecodedPng> comment_warned = decode_png(bad_comment);
    const std::string failed = decode_error(cut);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    const std::vector<Rgba> drawn = {{1, 2, 3, 255}, {4, 5, 6, 255}};
    for (const Result<DecodedPng>* warned : {&pixels_warned, &comment_warned}) {
        ASSERT_TRUE(warned->ok()) << warned->error().message();
        EXPECT_EQ(pixels_of(**warned), drawn);
    }
    EXPECT_EQ(pixels_warned->warnings, "IDAT: CRC error");
    EXPECT_EQ(comment_warned->warnings, "tEXt: CRC error");
    EXPECT_EQ(failed, "the file ends early");
}

// The most resident memory, in KiB, that decoding `bytes` adds to the process: measured in a
// child process, whose peak starts at what it inherits. -1 if it cannot be measured.
long decode_peak_kib(const Bytes& bytes) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        { [[maybe_unused]] const Result<DecodedPng> decoded = decode_png(bytes); }
        getrusage(RUSAGE_SELF, &after);
        const long grown = after.ru_maxrss - before.ru_maxrss;
        _exit(write(channel[1], &grown, sizeof grown) == sizeof grown ? 0 : 1);
    }
    close(channel[1]);
    long grown = -1;
    if (read(channel[0], &grown, sizeof grown) != sizeof grown) grown = -1;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return grown;
}

// Length fields that ask for gigabytes: a text chunk that says it is 2 GiB long (the 141-byte
// file of fuzz/corpus/png), and a compressed one that inflates to 64 MiB. Neither may take the
// decoder beyond its limit, nor the image beyond the image limit.
TEST(PngCodec, NoLengthInAFileMakesTheDecoderTakeMoreThanItsLimit) {
    Bytes huge_text = header_only(1, 1);
    const char length_and_type[] = {'\x7f', '\xff', '\xff', '\xf0', 't', 'E', 'X', 't'};
    huge_text.insert(huge_text.end(), std::begin(length_and_type), std::end(length_and_type));
    huge_text.insert(huge_text.end(), {'C', 'o', 'm', 'm', 'e', 'n', 't', '\0'});
    huge_text.resize(141, 'x');

    Source inflating = commented();
    const std::string zeros(64 << 20, '0');
    inflating.text = zeros.c_str();
    inflating.compressed = true;
    const Bytes bomb = encode(inflating);
    ASSERT_LT(bomb.size(), 1u << 20);

    const long limit_kib = static_cast<long>((decoder_memory_limit + (std::size_t{12} << 20) + (std::size_t{8} << 20)) / 1024);
    for (const Bytes* file : std::array<const Bytes*, 2>{&huge_text, &bomb}) {
        SCOPED_TRACE(file->size());
        const long peak = decode_peak_kib(*file);
        ASSERT_GE(peak, 0);
        EXPECT_LT(peak, limit_kib) << "KiB taken by the decode";
    }
    EXPECT_EQ(decode_error(huge_text), "the file asks the decoder for more than 8 MiB");
    // A comment too large to hold is passed over: the pixels still decode.
    const Result<DecodedPng> drawn = decode_png(bomb);
    ASSERT_TRUE(drawn.ok()) << drawn.error().message();
    EXPECT_EQ(pixels_of(*drawn), (std::vector<Rgba>{{1, 2, 3, 255}, {4, 5, 6, 255}}));
}

TEST(PngCodec, ARendererReportsEachInOneLineOfItsOwn) {
    MemoryAssetSource assets;
    Bytes bad_pixels = encode(commented()), bad_comment = encode(commented());
    break_crc(bad_pixels, "IDAT");
    break_crc(bad_comment, "tEXt");
    assets.put("bad_pixels.png", bad_pixels);
    assets.put("bad_comment.png", bad_comment);
    Director& d = Director::make_current(assets);
    auto scene = Scene::create();
    for (const char* name : {"bad_pixels.png", "bad_comment.png"})
        scene->add_child(Sprite::create(name))->set_position(384, 512);
    d.run_with_scene(std::move(scene));
    d.step_frame();

    FrameCapture capture({96, 128});
    ::testing::internal::CaptureStderr();
    capture.render(d);
    capture.render(d);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "tiara: image 'bad_pixels.png': libpng warns: IDAT: CRC error\n"
              "tiara: image 'bad_comment.png': libpng warns: tEXt: CRC error\n");
    Director::destroy_current();
}

TEST(PngCodec, AnEncodedFrameDecodesToItsPixels) {
    // 3 x 2 pixels in rows 4 apart, the fourth pixel of each row not part of the frame.
    std::vector<std::uint32_t> pixels(8, 0xDEADBEEFu);
    std::vector<Rgba> expected;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const int i = y * 3 + x;
            const Rgba c{std::uint8_t(40 * i), 7, std::uint8_t(255 - i), std::uint8_t(255 - 20 * i)};
            pixels[static_cast<std::size_t>(y * 4 + x)] =
                std::uint32_t{c[3]} << 24 | std::uint32_t{c[0]} << 16 | std::uint32_t{c[1]} << 8 | c[2];
            expected.push_back(c);
        }
    const Result<Bytes> file = encode_png({pixels.data(), 3, 2, 4});
    ASSERT_TRUE(file.ok()) << file.error().message();
    const Result<DecodedPng> back = decode_png(*file);
    ASSERT_TRUE(back.ok()) << back.error().message();
    EXPECT_TRUE(back->alpha);
    EXPECT_EQ(pixels_of(*back), expected);
}

}  // namespace
}  // namespace tiara
