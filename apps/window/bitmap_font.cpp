/*
 * Draws text by turning the set bits of small glyph bitmaps into squares and filling the whole
 * string's squares with one SDL call. find() picks a character's bitmap, draw() sets the
 * characters out at a fixed pitch, and width() works out the same layout without drawing, so a
 * caller can centre a line first.
 */
#include "apps/window/bitmap_font.h"

#include <cctype>
#include <vector>

namespace tiara::app {
namespace {

// Seven rows per glyph, five bits per row, most significant bit on the left.
struct Glyph {
    char c;
    unsigned char rows[7];
};

// A row read in binary is the picture: 'A' starts with 14, 01110, the three middle pixels, and
// goes on with 17, 10001, the two outer ones.
constexpr Glyph glyphs[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
    {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
    {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
    {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}},
    {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},     {'0', {14, 17, 19, 21, 25, 17, 14}},
    {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},   {'6', {6, 8, 16, 30, 17, 17, 14}},
    {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'-', {0, 0, 0, 31, 0, 0, 0}},       {'.', {0, 0, 0, 0, 0, 12, 12}},      {':', {0, 12, 12, 0, 12, 12, 0}},
    {'(', {2, 4, 8, 8, 8, 4, 2}},        {')', {8, 4, 2, 2, 2, 4, 8}},        {'/', {0, 1, 2, 4, 8, 16, 0}},
    {'!', {4, 4, 4, 4, 4, 0, 4}},        {'_', {0, 0, 0, 0, 0, 0, 31}},
};

const Glyph* find(char c) {
    // toupper is undefined for negative values other than EOF, which a plain char above 127 may
    // be, hence the cast to unsigned char first.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : glyphs)
        if (g.c == upper) return &g;
    return nullptr;
}

}  // namespace

void BitmapFont::draw(SDL_Renderer* renderer, const std::string& text, float x, float y, float scale) {
    std::vector<SDL_FRect> pixels;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = find(text[i]);
        // A space has no glyph and ends here too. The gap stays open because the next position is
        // computed from the index, not from what was drawn.
        if (!g) continue;
        const float gx = x + static_cast<float>(i) * advance * scale;
        // Column 0 tests the bit worth 16 and column 4 the bit worth 1.
        for (int row = 0; row < glyph_height; ++row)
            for (int col = 0; col < glyph_width; ++col)
                if (g->rows[row] & (1 << (glyph_width - 1 - col)))
                    pixels.push_back({gx + static_cast<float>(col) * scale, y + static_cast<float>(row) * scale, scale, scale});
    }
    if (!pixels.empty()) SDL_RenderFillRectsF(renderer, pixels.data(), static_cast<int>(pixels.size()));
}

float BitmapFont::width(const std::string& text, float scale) {
    if (text.empty()) return 0;
    // The last character has no gap after it: two characters at scale 2 give (2 * 6 - 1) * 2 = 22
    // pixels.
    return (static_cast<float>(text.size()) * advance - 1) * scale;
}

}  // namespace tiara::app
