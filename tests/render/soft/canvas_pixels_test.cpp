// A page's canvas takes the compositor's pixels in its own byte order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/soft/canvas_pixels.h"

namespace tiara::soft {
namespace {

// A page's canvas takes its pixels as the bytes R, G, B, A: the rectangle asked for is converted,
// opaque whatever the output's fourth byte held, and nothing around it is touched.
TEST(CanvasPixelsTest, ARectangleInTheCanvasByteOrder) {
    constexpr int width = 4, height = 3, pitch = 5;  // rows of the output padded, the canvas's not
    std::vector<std::uint32_t> output(pitch * height);
    for (std::size_t i = 0; i < output.size(); ++i) output[i] = 0x00102030u + static_cast<std::uint32_t>(i) * 0x01010101u;
    const PixelTarget from{output.data(), pitch, width, height};
    constexpr std::uint32_t untouched = 0xDEADBEEFu;
    std::vector<std::uint32_t> canvas(width * height, untouched);
    copy_to_canvas_order(from, PixelRect{1, 1, 2, 2}, canvas.data());

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(canvas.data());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
            const std::size_t at = static_cast<std::size_t>(y * width + x);
            if (x < 1 || x > 2 || y < 1) {
                EXPECT_EQ(canvas[at], untouched);
                continue;
            }
            const std::uint32_t p = output[static_cast<std::size_t>(y * pitch + x)];
            EXPECT_EQ(bytes[4 * at], (p >> 16) & 0xFF);  // red
            EXPECT_EQ(bytes[4 * at + 1], (p >> 8) & 0xFF);
            EXPECT_EQ(bytes[4 * at + 2], p & 0xFF);
            EXPECT_EQ(bytes[4 * at + 3], 0xFF);
        }
}

}  // namespace
}  // namespace tiara::soft
