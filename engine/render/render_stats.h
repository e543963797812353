// What a renderer did with the last frame it drew, for tests and benchmarks. A count a way of
// drawing has no use for stays 0.
#pragma once

#include <cstdint>

namespace tiara {

struct RenderStats {
    int quads = 0;            // quads handed over
    int culled = 0;           // of those, skipped as off-screen or fully transparent
    int particles = 0;        // particles drawn
    int geometry = 0;         // quads drawn through SDL as triangles (turned or sheared)
    std::int64_t pixels = 0;  // output pixels of the damage drawn in software
    int backdrop = 0;         // leading paints copied from the software backdrop (soft/backdrop.h)
    std::int64_t bar_pixels = 0;  // output pixels of the letterbox's bars drawn
};

}  // namespace tiara
