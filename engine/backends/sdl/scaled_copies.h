// Copies of images made at the size they are drawn, for blitting onto a software renderer's
// output: SDL blends a scaled image pixel by pixel through a slow generic path, but blits one
// at its own size through its fast ones. A copy is made (nearest-neighbour, as SDL samples)
// only for a size asked for in two frames running, so an image whose scale animates is drawn
// scaled by the renderer instead of being copied anew every frame. The copies held stay within a budget in bytes; the least
// recently drawn go first, never one drawn in the current frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_texture.h"

namespace tiara::sdl {

class ScaledCopies {
public:
    struct Copy {
        SurfacePtr surface;  // blittable, as SdlTexture::surface()
        bool opaque = false;
        std::size_t bytes = 0;
    };

    explicit ScaledCopies(std::size_t budget_bytes) : budget_(budget_bytes) {}

    // Starts a frame; the renderer calls it before the frame's draws.
    void next_frame();
    // The copy of `image`'s kept rectangle at `width` x `height` pixels, made now if that size
    // was also asked for in the previous frame and fits the budget; otherwise null. For
    // blittable images only.
    const Copy* find(const SdlTexture& image, int width, int height);

    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }

private:
    using Key = std::tuple<std::uint64_t, int, int>;  // image id, width, height
    struct Entry {
        Copy copy;
        std::uint64_t last_frame = 0;
    };

    // Frees the least recently drawn copies until `bytes` more fit; false if they cannot.
    bool make_room(std::size_t bytes);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::map<Key, Entry> copies_;
    std::set<Key> asked_now_, asked_before_;
};

// `image`'s kept rectangle resized to `width` x `height` with nearest-neighbour sampling; its
// surface is null if that fails or `image` is not blittable.
ScaledCopies::Copy make_scaled_copy(const SdlTexture& image, int width, int height);

}  // namespace tiara::sdl
