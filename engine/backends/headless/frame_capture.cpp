/*
 * Draws a director's scene in software into a pixel buffer the capture owns, from which single
 * colours or a whole PNG are then read.
 */
#include "engine/backends/headless/frame_capture.h"

#include <algorithm>

#include "engine/runtime/director.h"

namespace tiara {
namespace {

constexpr soft::Tint black{0, 0, 0, 255};

}  // namespace

// A negative size becomes 0 and fractions are cut off; the buffer relies on the width and height
// being declared, and so set, before it.
FrameCapture::FrameCapture(Size size)
    : width_(std::max(0, static_cast<int>(size.width))), height_(std::max(0, static_cast<int>(size.height))),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)), renderer_(black) {}

void FrameCapture::render(Director& director) {
    const Size output{static_cast<float>(width_), static_cast<float>(height_)};
    // Without a view, the scene fills the whole output.
    Rect fit{0, 0, output.width, output.height};
    if (const View* view = director.view()) fit = View::show_all_viewport(view->visible_size(), output);
    scene_.clear();
    director.draw(scene_);
    // Every shot is drawn whole, whatever the one before showed.
    renderer_.invalidate();
    renderer_.draw(scene_, director.textures(), director.window_size(), fit, {pixels_.data(), width_, width_, height_});
}

Color FrameCapture::pixel(int x, int y) const {
    // Outside the output the answer has alpha 0, and the buffer is not touched.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint32_t v = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    // Alpha sits in the top byte: 0xFF336699 gives red 51, green 102, blue 153, alpha 255.
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v),
            static_cast<std::uint8_t>(v >> 24)};
}

Result<Bytes> FrameCapture::png(Director& director) {
    // Overwrites the last render, so pixel() then reads this frame.
    render(director);
    return encode_png(frame());
}

}  // namespace tiara
