// A 5x7 font of capitals, digits and a little punctuation, for the labels
// of the picture. Small letters draw as capitals, anything else as '?'.
#ifndef REFERENCE_HOST_HOST_APP_PICTURE_BITMAP_FONT_H
#define REFERENCE_HOST_HOST_APP_PICTURE_BITMAP_FONT_H

#include "reference_host/host_app/picture/image.h"

#include <string>

const int kGlyphWidth = 5;
const int kGlyphHeight = 7;

// Pixels across UTF-8 text drawn at nScale: a glyph and one column of
// space per character; a character outside the font draws as one '?'.
int TextWidth(const std::string& text, int nScale);

// text cut to nWidth pixels at nScale, ending in "..." when cut.
std::string FitText(const std::string& text, int nScale, int nWidth);

// Draws text with its top left corner at (x, y), each font pixel nScale
// pixels square.
void DrawText(Image& image, int x, int y, const std::string& text, int nScale, Rgb colour);

#endif
