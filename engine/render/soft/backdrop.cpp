#include "engine/render/soft/backdrop.h"

#include <algorithm>
#include <cstring>

namespace tiara::soft {
namespace {

constexpr std::size_t least_paints = 2;
// The picture costs about a whole frame of its paints to draw: it is drawn once they have stayed
// as they are while this many outputs' worth of pixels were mended above them. Paints that change
// every few frames would otherwise have it drawn again and again, and small or rare mending
// would not repay it.
constexpr std::int64_t repaid_outputs = 2;

}  // namespace

bool Backdrop::shows(const std::vector<Paint>& now, const PixelRect& clip, int width, int height) const {
    if (shown_.empty() || width != width_ || height != height_ || clip != clip_ || now.size() < shown_.size())
        return false;
    return std::equal(shown_.begin(), shown_.end(), now.begin(), [](const Paint& a, const Paint& b) { return a.same_pixels(b); });
}

std::size_t Backdrop::update(const std::vector<Paint>& before, const std::vector<Paint>& now, std::int64_t mended,
                             const PixelRect& clip, int width, int height, Tint cleared) {
    if (shows(now, clip, width, height)) return shown_.size();
    shown_.clear();
    std::size_t shared = 0;
    while (shared < before.size() && shared < now.size() && before[shared].same_pixels(now[shared])) ++shared;
    const std::size_t pixels = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
    if (shared < least_paints || pixels * sizeof(std::uint32_t) > byte_limit) {
        clear();
        return 0;
    }
    // The paints that stayed as they are in every frame since the count began.
    steady_ = mended_ == 0 ? shared : std::min(steady_, shared);
    mended_ += mended;
    if (mended_ < repaid_outputs * static_cast<std::int64_t>(pixels)) return 0;
    pixels_.assign(pixels, 0);
    const PixelTarget picture{pixels_.data(), width, width, height};
    fill(picture, clip, clip, cleared, false);
    shown_.assign(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(steady_));
    mended_ = 0;
    for (Paint& p : shown_) {
        p.draw(picture, clip);
        p.image = nullptr;
    }
    clip_ = clip;
    width_ = width;
    height_ = height;
    return shown_.size();
}

void Backdrop::copy(const PixelTarget& out, const PixelRect& area) const {
    PixelRect to{0, 0, 0, 0};
    if (!intersect(area, clip_, to)) return;
    for (int y = to.y; y < to.y + to.h; ++y)
        std::memcpy(out.pixels + static_cast<std::ptrdiff_t>(y) * out.pitch + to.x,
                    pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_ + to.x, static_cast<std::size_t>(to.w) * 4);
}

void Backdrop::clear() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    shown_.clear();
    width_ = height_ = 0;
    mended_ = 0;
}

}  // namespace tiara::soft
