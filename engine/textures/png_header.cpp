/*
 * Takes a PNG's width and height from its first 24 bytes, giving nothing unless the signature, the
 * IHDR chunk and both sides pass their checks.
 */
#include "engine/textures/png_header.h"

namespace tiara {
namespace {

std::uint32_t big_endian(const Bytes& b, std::size_t at) {
    // Widening before the shift keeps a top byte of 0x80 or more out of int's sign bit. Bytes 0,
    // 0, 3, 0 give 768.
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

}  // namespace

std::optional<PixelSize> read_png_size(const Bytes& head) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (head.size() < png_header_bytes) return std::nullopt;
    for (std::size_t i = 0; i < 8; ++i)
        if (head[i] != signature[i]) return std::nullopt;
    if (big_endian(head, 8) != 13 || head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R')
        return std::nullopt;
    const std::uint32_t w = big_endian(head, 16);
    const std::uint32_t h = big_endian(head, 20);
    // The format allows 1 to 2^31 - 1; what the game accepts is image_limit.h's to say.
    constexpr std::uint32_t limit = 0x7FFFFFFF;
    // The upper bound also keeps the casts to int from going negative.
    if (w == 0 || h == 0 || w > limit || h > limit) return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace tiara
