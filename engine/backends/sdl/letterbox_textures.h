// The letterbox's bars (engine/render/soft/letterbox.h) drawn through an SDL renderer: the flat
// colour, the pictures as static textures of that renderer (made from their decoded pixels once
// and kept while the bars show them), and the veils over them.
#pragma once

#include <cstdint>
#include <map>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/render/soft/letterbox.h"

namespace tiara::sdl {

class LetterboxTextures {
public:
    // Draws `letterbox`'s bars through `renderer`, leaving its clip rectangle, draw colour and
    // blend mode as they were; returns how many pixels they cover.
    std::int64_t draw(SDL_Renderer* renderer, const soft::Letterbox& letterbox);
    // The textures went with the renderer they were made for.
    void forget();

private:
    SDL_Texture* texture_of(SDL_Renderer* renderer, const soft::Letterbox::Bar& bar);

    std::map<std::uint64_t, TexturePtr> textures_;  // by the picture's decode
};

}  // namespace tiara::sdl
