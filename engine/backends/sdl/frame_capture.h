// Renders frames of the running scene without a display (SDL's software renderer onto a
// surface) and encodes them as PNG: the scripted mode's screenshots, the player's photos and the
// render tests. Only the game's scene is drawn: no letterbox, nothing a runner draws over it.
// Runs are deterministic: the same scene gives the same bytes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/result.h"
#include "engine/textures/asset_source.h"

namespace tiara {

class Director;

namespace sdl {

class FrameCapture {
public:
    // An output of `size` pixels onto which the design area is fitted (show-all). Should its
    // surface or renderer not be made, every png says why and render draws nothing.
    explicit FrameCapture(Size size = {768, 1024});
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    // Draws the running scene of `director` into the surface.
    void render(Director& director);
    // The colour at output pixel (x, y), origin top left, of the last render.
    Color pixel(int x, int y) const;
    // render, then the surface as the bytes of a PNG file.
    Result<Bytes> png(Director& director);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sdl
}  // namespace tiara
