// PNG files through the engine's own libpng reader and writer: every colour type the format has
// comes out as the renderer expects it, an image beyond the limit is refused from its header,
// and libpng's own messages end up in our one line instead of on standard error.
#include <gtest/gtest.h>

#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backends/sdl/frame_capture.h"
#include "engine/backends/sdl/png_codec.h"
#include "engine/runtime/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace tiara::sdl {
namespace {

// A test image as libpng writes it: `samples` are the rows' bytes in the file's own layout.
struct Source {
    int width = 2, height = 1;
    int color_type = PNG_COLOR_TYPE_RGB;
    int bit_depth = 8;
    // Rows lie back to back without padding, since encode() takes the row length as the total
    // divided by the height. Samples narrower than a byte are already packed, and 16-bit ones have
    // their high byte first.
    std::vector<std::uint8_t> samples;
    std::vector<png_color> palette;
    // Entry i is the alpha of palette colour i; the list may be shorter than the palette, and PNG
    // then takes the remaining colours as opaque.
    std::vector<png_byte> transparent;  // tRNS entries of a palette
    bool interlaced = false;
    const char* text = nullptr;         // a tEXt chunk after the header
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
    // Two pixels in one row keep every chunk small. The text is a string literal, so the bare
    // pointer in the Source stays valid however often the Source is copied.
    Source s = image(2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6});
    s.text = "made by a test";
    return s;
}

using Rgba = std::array<Uint8, 4>;

// libpng calls this several times per file, for pieces of chunks, so each call must add to the
// end. The io pointer is the `out` that encode() registered with png_set_write_fn.
void append(png_structp png, png_bytep data, std::size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Builds the file in memory, in the order libpng needs: the header first, because the palette, its
// transparency and the rows are checked or read against it, then everything is written in one go.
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
        text.compression = PNG_TEXT_COMPRESSION_NONE;
        // png_text has non-const char pointers although libpng only reads the key and text here,
        // hence the casts.
        text.key = const_cast<char*>("Comment");
        text.text = const_cast<char*>(s.text);
        png_set_text(png, info, &text, 1);
    }
    std::vector<png_bytep> rows;
    // For the 2 x 2 RGB case this is 12 / 2 = 6 bytes; for three one-bit pixels in one row it is
    // 1. The height must not be zero and must divide the number of samples.
    const std::size_t row_bytes = s.samples.size() / static_cast<std::size_t>(s.height);
    for (int y = 0; y < s.height; ++y)
        rows.push_back(const_cast<png_bytep>(s.samples.data()) + static_cast<std::size_t>(y) * row_bytes);
    // libpng keeps this pointer rather than copying the rows, so both `rows` and the samples must
    // live until png_write_png returns.
    png_set_rows(png, info, rows.data());
    // With the identity transform the samples go into the file just as given. Interlaced images
    // also get whole rows here, as libpng picks out the pixels of each pass itself.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Spoils the CRC of the first chunk of `type`.
void break_crc(Bytes& file, const char* type) {
    const auto at = std::search(file.begin(), file.end(), type, type + 4);
    // A fatal assertion needs a function that returns void. It leaves only this helper: the
    // calling test goes on with the file unspoilt.
    ASSERT_NE(at, file.end()) << type;
    const std::size_t start = static_cast<std::size_t>(at - file.begin());
    // A chunk is a four-byte big-endian length, the type, the data and the CRC, and the length
    // counts the data alone. So it is read from just before the type.
    const std::size_t length = (std::size_t{file[start - 4]} << 24) | (std::size_t{file[start - 3]} << 16) |
                               (std::size_t{file[start - 2]} << 8) | std::size_t{file[start - 1]};
    // Skips the type and the data to the CRC's first byte. The comment chunk holds 7 + 1 + 14 = 22
    // bytes, key, separator and text, so that byte is at start + 26. Flipping all its bits
    // guarantees a different CRC.
    file[start + 4 + length] ^= 0xFF;
}

// Brings every surface to plain RGBA in row order, so that images in different SDL formats can be
// compared.
std::vector<Rgba> pixels_of(const SDL_Surface& s) {
    std::vector<Rgba> out;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            // The pitch is in bytes and may include padding after a row, so the address is counted
            // in bytes and not in pixels.
            const Uint8* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * s.format->BytesPerPixel;
            Uint32 value = 0;
            // A pixel may have three bytes, so reading a whole Uint32 could run past the last one.
            // On a little-endian machine the RGB24 bytes 1, 2, 3 become 0x030201, which is where
            // that format's masks look for them.
            std::copy(p, p + s.format->BytesPerPixel, reinterpret_cast<Uint8*>(&value));
            Rgba c;
            // For a format without alpha SDL reports 255, which is why the RGB24 cases expect
            // opaque pixels.
            SDL_GetRGBA(value, s.format, &c[0], &c[1], &c[2], &c[3]);
            out.push_back(c);
        }
    }
    return out;
}

TEST(PngCodec, EveryColourTypeDecodesToRgbOrToTheRenderersFormat) {
    const std::vector<png_color> palette = {{10, 20, 30}, {200, 100, 50}};
    // The expected format turns on whether the file carries alpha, in its colour type or as
    // palette transparency. In the one-bit case 0xA0 is 10100000 in binary, so its first three
    // pixels are white, black, white and the other five bits are filler.
    const struct {
        const char* name;
        Source source;
        Uint32 format;
        std::vector<Rgba> pixels;
    } cases[] = {
        {"rgb", image(2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 250, 251, 252}), SDL_PIXELFORMAT_RGB24,
         {{1, 2, 3, 255}, {250, 251, 252, 255}}},
        {"rgba", image(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 0, 9, 8, 7, 128}), SDL_PIXELFORMAT_BGRA32,
         {{1, 2, 3, 0}, {9, 8, 7, 128}}},
        {"16-bit rgba keeps the high bytes", image(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, {1, 99, 2, 99, 3, 99, 4, 99}),
         SDL_PIXELFORMAT_BGRA32, {{1, 2, 3, 4}}},
        {"palette", with_palette(image(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}), palette), SDL_PIXELFORMAT_RGB24,
         {{200, 100, 50, 255}, {10, 20, 30, 255}}},
        {"palette with transparency", with_palette(image(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1}), palette, {0, 77}),
         SDL_PIXELFORMAT_BGRA32, {{10, 20, 30, 0}, {200, 100, 50, 77}}},
        {"grey", image(2, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 200}), SDL_PIXELFORMAT_RGB24,
         {{0, 0, 0, 255}, {200, 200, 200, 255}}},
        {"one-bit grey", image(3, 1, PNG_COLOR_TYPE_GRAY, 1, {0xA0}), SDL_PIXELFORMAT_RGB24,
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"grey with alpha", image(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {60, 30}), SDL_PIXELFORMAT_BGRA32,
         {{60, 60, 60, 30}}},
        {"interlaced", interlaced(image(2, 2, PNG_COLOR_TYPE_RGB, 8, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4})),
         SDL_PIXELFORMAT_RGB24, {{1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}, {4, 4, 4, 255}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<DecodedPng> decoded = decode_png(encode(c.source));
        ASSERT_TRUE(decoded.ok()) << decoded.error().message();
        const Uint32 format = decoded->surface->format->format;
        EXPECT_EQ(format, c.format) << SDL_GetPixelFormatName(format);
        EXPECT_EQ(pixels_of(*decoded->surface), c.pixels);
        EXPECT_EQ(decoded->warnings, "");
    }
}

// The signature and an IHDR chunk for a w x h RGBA image, with nothing after them.
Bytes header_only(int w, int h) {
    // Encoding a single row gives a genuine header for the width at little cost: 65536 bytes of
    // samples for a width of 16384, where 16384 full rows would take a gigabyte.
    Bytes file = encode(image(w, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * 4)));
    file.resize(33);  // signature 8, IHDR 25
    // A real header for h rows: rewrite the height and the chunk's CRC.
    for (int i = 0; i < 4; ++i) file[20 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
    // The CRC covers the chunk's type and its 13 data bytes, 17 in all from offset 12, but not the
    // length before them. Left stale, it would make the header itself fail before its size could
    // be judged.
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
    // The width is just at the limit and the height one row over, so this pins the height's bound
    // alone.
    EXPECT_EQ(decode_error(header_only(1536, 2049)), "1536 x 2049 pixels, larger than the 1536 x 2048 an image may be");
    // At the limit the decode goes on to the pixels, which this file lacks.
    EXPECT_EQ(decode_error(header_only(1536, 2048)), "the file ends early");
}

TEST(PngCodec, LibpngsMessagesComeBackInsteadOfReachingStandardError) {
    Bytes bad_pixels = encode(commented()), bad_comment = encode(commented());
    // IDAT is a critical chunk, so a wrong CRC there ends the decode, while tEXt is ancillary and
    // libpng only warns and drops it.
    break_crc(bad_pixels, "IDAT");
    break_crc(bad_comment, "tEXt");

    ::testing::internal::CaptureStderr();
    const std::string failed = decode_error(bad_pixels);
    const Result<DecodedPng> warned = decode_png(bad_comment);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(failed, "IDAT: CRC error");
    ASSERT_TRUE(warned.ok()) << warned.error().message();  // a spoilt comment spoils no pixel
    EXPECT_EQ(warned->warnings, "tEXt: CRC error");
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
    // The order matters: the expected log below names the images in the order they are added.
    for (const char* name : {"bad_pixels.png", "bad_comment.png"})
        scene->add_child(Sprite::create(name))->set_position(384, 512);
    d.run_with_scene(std::move(scene));
    d.step_frame();

    // Made before the capture of standard error begins, so the log compared below holds only what
    // rendering prints.
    FrameCapture capture({96, 128});
    ::testing::internal::CaptureStderr();
    // Rendering twice and comparing the whole log shows that each image is reported once, and not
    // again with every frame.
    capture.render(d);
    capture.render(d);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "tiara: image 'bad_pixels.png': cannot decode: IDAT: CRC error; drawing a placeholder\n"
              "tiara: image 'bad_comment.png': libpng warns: tEXt: CRC error\n");
    Director::destroy_current();
}

TEST(PngCodec, AFrameWrittenReadsBackAndAFailedWriteIsReported) {
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888));
    // Red climbs from 0 to 200 and blue falls from 255 to 250, so all six pixels differ and
    // swapped rows, columns or channels would show. Counting straight through works because a row
    // of three 32-bit pixels fills its 12 bytes without padding.
    for (int i = 0; i < 6; ++i)
        static_cast<Uint32*>(frame->pixels)[i] = SDL_MapRGBA(frame->format, Uint8(40 * i), 7, Uint8(255 - i), 255);
    // The process id keeps test runs going on at the same time from writing to one file.
    const std::string path = testing::TempDir() + "tiara_png_codec_test." + std::to_string(getpid()) + ".png";
    // Why the frame could not be written at `to`, or "written".
    const auto write_error = [&](const std::string& to) {
        const Result<void> written = write_png(*frame, to);
        return written ? std::string("written") : written.error().message();
    };
    ASSERT_EQ(write_error(path), "written");
    std::ifstream in(path, std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Removed as soon as its bytes are in memory, so a failing assertion further down leaves no
    // file behind.
    std::filesystem::remove(path);
    const Result<DecodedPng> back = decode_png(file);
    ASSERT_TRUE(back.ok()) << back.error().message();
    // Compared as RGBA values because the decoded surface need not have the frame's pixel format.
    EXPECT_EQ(pixels_of(*back->surface), pixels_of(*frame));

    // A full disk often shows only when the file is closed.
    EXPECT_EQ(write_error("/dev/full"), "cannot write '/dev/full': No space left on device");
    // Here the directory does not exist, so it is the opening that fails.
    EXPECT_EQ(write_error("/nonexistent/shot.png"), "cannot write '/nonexistent/shot.png': No such file or directory");
}

}  // namespace
}  // namespace tiara::sdl
