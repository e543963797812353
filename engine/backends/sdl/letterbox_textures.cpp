/*
 * Paints the bars of a soft::Letterbox through an SDL renderer, keeping one static texture for
 * each picture identity between frames. Each draw first drops textures whose picture has left the
 * bars, then makes missing ones on demand and layers flat colour, pictures and veils bar by bar.
 * The textures belong to the renderer they were made with, so forget has to be called once that is
 * destroyed and before drawing through another.
 */
#include "engine/backends/sdl/letterbox_textures.h"

#include <iterator>

#include "engine/backends/sdl/sdl_texture.h"
#include "engine/backends/sdl/surface_pixels.h"

namespace tiara::sdl {

void LetterboxTextures::forget() {
    // A destroyed renderer has already freed its textures.
    for (auto& [id, texture] : textures_) static_cast<void>(texture.release());
    // The handles are empty by now, so this destroys nothing; the next draw makes the textures
    // afresh.
    textures_.clear();
}

// Expects a bar with a picture, which it dereferences. A texture that could not be made is stored
// as null, so the attempt is not repeated each frame and the caller paints the flat colour
// instead.
SDL_Texture* LetterboxTextures::texture_of(SDL_Renderer* renderer, const soft::Letterbox::Bar& bar) {
    auto it = textures_.find(bar.picture_id);
    if (it != textures_.end()) return it->second.get();
    const soft::SoftImage& image = *bar.picture;
    TexturePtr texture(SDL_CreateTexture(renderer, SdlTexture::pixel_format, SDL_TEXTUREACCESS_STATIC, image.width(),
                                         image.height()));
    // The pitch is four bytes a pixel, 3072 for a picture 768 wide, and the rows are read as one
    // block starting at row 0. A failed upload discards the texture.
    if (texture && SDL_UpdateTexture(texture.get(), nullptr, image.row(0), image.width() * 4) != 0) texture.reset();
    // An opaque picture is copied without blending, which is much cheaper.
    if (texture) SDL_SetTextureBlendMode(texture.get(), bar.covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return textures_.emplace(bar.picture_id, std::move(texture)).first->second.get();
}

std::int64_t LetterboxTextures::draw(SDL_Renderer* renderer, const soft::Letterbox& letterbox) {
    // Textures of pictures no longer shown are let go.
    for (auto it = textures_.begin(); it != textures_.end();) {
        bool shown = false;
        for (const soft::Letterbox::Bar& bar : letterbox.bars()) shown = shown || (bar.picture && bar.picture_id == it->first);
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        it = shown ? std::next(it) : textures_.erase(it);
    }
    // Comes after the clearing above, so that textures are freed even when no bars are left.
    if (letterbox.bars().empty()) return 0;
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    Uint8 r, g, b, alpha;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &alpha);
    SDL_BlendMode blend;
    SDL_GetRenderDrawBlendMode(renderer, &blend);

    std::int64_t drawn = 0;
    const soft::Tint flat = letterbox.colour();
    for (const soft::Letterbox::Bar& bar : letterbox.bars()) {
        const SDL_Rect rect = to_sdl(bar.rect);
        SDL_RenderSetClipRect(renderer, &rect);
        SDL_Texture* texture = bar.picture ? texture_of(renderer, bar) : nullptr;
        // Without blending the flat colour replaces what was there, and it goes down first
        // wherever the picture is absent or lets it show through.
        if (!texture || !bar.covers) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, flat.r, flat.g, flat.b, 255);
            SDL_RenderFillRect(renderer, &rect);
        }
        if (texture) {
            const auto copy = [&](const soft::PixelRect& source, const Rect& place) {
                const SDL_Rect src = to_sdl(source);
                const SDL_FRect dst{place.x, place.y, place.width, place.height};
                SDL_RenderCopyF(renderer, texture, &src, &dst);
            };
            // The stretched outermost row or column goes first, as the picture itself must lie
            // over it.
            if (bar.stretched) copy(bar.far_source, bar.far_place);
            copy(bar.near_source, bar.near_place);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (const soft::Tint& veil : letterbox.veils()) {
            SDL_SetRenderDrawColor(renderer, veil.r, veil.g, veil.b, veil.a);
            SDL_RenderFillRect(renderer, &rect);
        }
        drawn += soft::area(bar.rect);
    }
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, r, g, b, alpha);
    // A null pointer switches clipping off again if it was off on entry.
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    return drawn;
}

}  // namespace tiara::sdl
