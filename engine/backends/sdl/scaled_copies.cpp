/*
 * Requests come in through find: a hit stamps its entry with the current frame, while a miss is
 * noted and builds a copy only if the previous frame noted the same key. next_frame moves those
 * notes on by one frame, so it has to run between frames or no size would ever count as asked for
 * twice.
 */
#include "engine/backends/sdl/scaled_copies.h"

namespace tiara::sdl {

void ScaledCopies::next_frame() {
    ++frame_;
    asked_before_.swap(asked_now_);
    asked_now_.clear();
}

const ScaledCopies::Copy* ScaledCopies::find(const SdlTexture& image, int width, int height) {
    const Key key{image.id(), width, height};
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.last_frame = frame_;
        return &it->second.copy;
    }
    // Only misses are noted, so a copy that was evicted must again be missed in two successive
    // frames before it is rebuilt.
    asked_now_.insert(key);
    // Four bytes a pixel, so 100 x 50 needs 20,000. This must match the size make_scaled_copy
    // reports, which is what bytes_ adds up.
    const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (!asked_before_.count(key) || !make_room(bytes)) return nullptr;
    Copy copy = make_scaled_copy(image, width, height);
    if (!copy.surface) return nullptr;
    bytes_ += copy.bytes;
    Entry& entry = copies_[key];
    entry.copy = std::move(copy);
    entry.last_frame = frame_;
    // Map entries do not move, and this frame's stamp bars eviction, so the pointer holds at least
    // until the next frame.
    return &entry.copy;
}

bool ScaledCopies::make_room(std::size_t bytes) {
    // Checked first, so that a copy too big for the whole budget does not empty the cache in vain.
    if (bytes > budget_) return false;
    while (bytes_ + bytes > budget_) {
        auto oldest = copies_.end();
        for (auto it = copies_.begin(); it != copies_.end(); ++it)
            if (it->second.last_frame < frame_ && (oldest == copies_.end() || it->second.last_frame < oldest->second.last_frame))
                oldest = it;
        if (oldest == copies_.end()) return false;
        bytes_ -= oldest->second.copy.bytes;
        copies_.erase(oldest);
    }
    return true;
}

ScaledCopies::Copy make_scaled_copy(const SdlTexture& image, int width, int height) {
    ScaledCopies::Copy copy;
    SDL_Surface* source = image.surface();
    if (!source || width <= 0 || height <= 0) return copy;
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SdlTexture::pixel_format));
    // Locking undoes the source's run-length encoding for the copy; its next blit redoes it.
    if (!scaled || SDL_LockSurface(source) != 0) return copy;
    // A second header over the same pixels, so the blend mode can be changed without touching the
    // source's own. It is valid only while the source is locked.
    SurfacePtr original(SDL_CreateRGBSurfaceWithFormatFrom(source->pixels, source->w, source->h,
                                                           source->format->BitsPerPixel, source->pitch,
                                                           source->format->format));
    bool copied = false;
    if (original) {
        // With blending on, translucent pixels would be mixed into the blank target and darkened;
        // this copies colour and alpha unchanged.
        SDL_SetSurfaceBlendMode(original.get(), SDL_BLENDMODE_NONE);
        copied = SDL_BlitScaled(original.get(), nullptr, scaled.get(), nullptr) == 0;
    }
    SDL_UnlockSurface(source);
    if (!copied) return copy;
    copy.opaque = all_opaque(*scaled, SDL_Rect{0, 0, width, height});
    make_blittable(*scaled, copy.opaque);
    copy.surface = std::move(scaled);
    copy.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return copy;
}

}  // namespace tiara::sdl
