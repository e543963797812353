// Copies of images made at the size they are drawn, for SDL's software renderer: it blends a
// scaled copy pixel by pixel through a slow generic path, but a copy at its own size through
// its fast one. A copy is made (nearest-neighbour, as SDL samples) only for a size asked for in
// two frames running, so an image whose scale animates is drawn scaled as before instead of
// being copied anew every frame. The copies held stay within a budget in bytes; the least
// recently drawn go first, never one drawn in the current frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_texture.h"

namespace tiara::sdl {

class ScaledCopies {
public:
    struct Copy {
        TexturePtr texture;
        SurfacePtr surface;  // for blits, as SdlTexture::surface()
        std::vector<SdlTexture::Span> spans;  // as SdlTexture::spans(); empty when opaque
        bool opaque = false;
        std::size_t bytes = 0;
    };

    explicit ScaledCopies(std::size_t budget_bytes) : budget_(budget_bytes) {}

    // Starts a frame; the renderer calls it before the frame's draws.
    void next_frame();
    // The copy of `image`'s kept rectangle at `width` x `height` pixels, made now if that size
    // was also asked for in the previous frame and fits the budget; otherwise null. Only for a
    // software `renderer`, whose streaming textures can be read back.
    const Copy* find(SDL_Renderer* renderer, const SdlTexture& image, int width, int height);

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

// `image`'s kept rectangle resized to `width` x `height` with nearest-neighbour sampling, as a
// texture of `renderer` (a software one); its texture is null if that fails.
ScaledCopies::Copy make_scaled_copy(SDL_Renderer* renderer, const SdlTexture& image, int width, int height);

}  // namespace tiara::sdl
