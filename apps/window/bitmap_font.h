// A tiny built-in 5 x 7 pixel font (capitals, digits, a little punctuation) for the labels the
// desktop runner draws itself; it needs no font file. Lower case is drawn as capitals and
// unknown characters as blanks.
#pragma once

#include <string>

#include <SDL.h>

namespace tiara::app {

class BitmapFont {
public:
    static constexpr int glyph_width = 5, glyph_height = 7, advance = 6;

    // Draws `text` with its top-left corner at (x, y), each font pixel `scale` output pixels,
    // in the renderer's current draw colour.
    static void draw(SDL_Renderer* renderer, const std::string& text, float x, float y, float scale);
    // The width of `text` in output pixels at `scale`.
    static float width(const std::string& text, float scale);
};

}  // namespace tiara::app
