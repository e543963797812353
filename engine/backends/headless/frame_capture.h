// Renders frames of the running scene without a display, through the software renderer into
// pixels of its own, and encodes them as PNG: the scripted mode's screenshots, the player's photos
// and the render tests. Only the game's scene is drawn: nothing a runner draws over it, and
// outside the design area (an output of another shape) the plain black of the cleared frame.
// Runs are deterministic: the same scene gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/result.h"
#include "engine/render/recorded_frame.h"
#include "engine/render/soft/soft_renderer.h"
#include "engine/textures/asset_source.h"
#include "engine/textures/png_codec.h"

namespace tiara {

class Director;

class FrameCapture {
public:
    // An output of `size` pixels onto which the design area is fitted (show-all).
    explicit FrameCapture(Size size = {768, 1024});

    // Draws the running scene of `director`, whole.
    void render(Director& director);
    // The colour at output pixel (x, y), origin top left, of the last render.
    Color pixel(int x, int y) const;
    // render, then the frame as the bytes of a PNG file.
    Result<Bytes> png(Director& director);

private:
    ArgbPixels frame() const { return {pixels_.data(), width_, height_, width_}; }

    int width_, height_;
    std::vector<std::uint32_t> pixels_;
    soft::SoftRenderer renderer_;
    RecordedFrame scene_;
};

}  // namespace tiara
