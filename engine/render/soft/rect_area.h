// The pixels an SDL rectangle holds, in 64 bits: sums of many rectangles' areas do not overflow.
#pragma once

#include <cstdint>

#include <SDL.h>

namespace tiara::sdl {

inline std::int64_t area(const SDL_Rect& r) { return std::int64_t{r.w} * r.h; }

}  // namespace tiara::sdl
