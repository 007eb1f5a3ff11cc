// A 5x7 font of capitals, digits and a little punctuation, for the labels
// of the picture. Small letters draw as capitals, anything else as '?'.
#ifndef HOST_APP_BITMAP_FONT_H
#define HOST_APP_BITMAP_FONT_H

#include "image.h"

#include <string>

const int kGlyphWidth = 5;
const int kGlyphHeight = 7;

// Pixels across text drawn at nScale: a glyph and one column of space per character.
int TextWidth(const std::string& text, int nScale);

// Draws text with its top left corner at (x, y), each font pixel nScale
// pixels square.
void DrawText(Image& image, int x, int y, const std::string& text, int nScale, Rgb colour);

#endif
