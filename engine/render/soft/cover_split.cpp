#include "engine/render/soft/cover_split.h"

#include <cstdint>

namespace tiara::soft {
namespace {

// A cover that hides less than this of a piece does not cut it: drawing a few pixels twice costs
// less than drawing every paint over more pieces.
constexpr std::int64_t least_hidden = 4096;
// Pieces per area, beyond which the rest are only taken whole.
constexpr std::size_t most_pieces = 32;

struct Pending {
    PixelRect area;
    std::size_t below;  // only covers before this one are left to hide it
};

}  // namespace

std::vector<CoverPiece> split_by_covers(const std::vector<Cover>& covers, const PixelRect& area) {
    std::vector<CoverPiece> pieces;
    std::vector<Pending> pending{{area, covers.size()}};
    while (!pending.empty()) {
        const Pending p = pending.back();
        pending.pop_back();
        const bool may_cut = pieces.size() + pending.size() < most_pieces;
        // The last cover before p.below that hides it whole, or enough of it to cut it.
        std::size_t i = p.below;
        PixelRect hidden{0, 0, 0, 0};
        while (i-- > 0) {
            if (!intersect(covers[i].area, p.area, hidden)) continue;
            if (contains(covers[i].area, p.area) || (may_cut && soft::area(hidden) >= least_hidden)) break;
        }
        if (i == static_cast<std::size_t>(-1)) {
            pieces.push_back({p.area, 0, true});
            continue;
        }
        pieces.push_back({hidden, covers[i].paint, false});
        // What the cover leaves of the piece, above, below, left and right of it, is left to the
        // paints beneath.
        const PixelRect& a = p.area;
        const int top = hidden.y - a.y, bottom = a.y + a.h - (hidden.y + hidden.h);
        const int left = hidden.x - a.x, right = a.x + a.w - (hidden.x + hidden.w);
        if (top > 0) pending.push_back({{a.x, a.y, a.w, top}, i});
        if (bottom > 0) pending.push_back({{a.x, hidden.y + hidden.h, a.w, bottom}, i});
        if (left > 0) pending.push_back({{a.x, hidden.y, left, hidden.h}, i});
        if (right > 0) pending.push_back({{hidden.x + hidden.w, hidden.y, right, hidden.h}, i});
    }
    return pieces;
}

}  // namespace tiara::soft
