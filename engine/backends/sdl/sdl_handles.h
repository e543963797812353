// Owning handles for SDL objects: each releases its object with the matching SDL call.
// Internal to the SDL backend and the desktop runner.
#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

namespace tiara::sdl {

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, SdlDeleter>;

}  // namespace tiara::sdl
