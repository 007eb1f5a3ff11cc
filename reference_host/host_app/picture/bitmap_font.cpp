/*
 * Draws and measures UTF-8 text with a built-in table of glyphs. TextWidth, FitText and DrawText
 * share one rule for what counts as a character and one cell width, so a measured width matches
 * what is drawn. DrawText looks each character up through GlyphRows and paints every inked font
 * pixel as a square with Image::Fill, which clips at the picture's edges.
 */
#include "reference_host/host_app/picture/bitmap_font.h"

#include <ctype.h>
#include <string.h>

namespace {

// The rows are joined into one string of 35 characters, so the pixel at row 2, column 3 is
// character 2 * 5 + 3 = 13. A shorter string would make DrawText read past its end.
struct Glyph {
    char c;
    const char* pszRows; // seven rows of five, '#' for ink
};

// One glyph a line, so the table reads as the font.
// clang-format off
const Glyph kGlyphs[] = {
    {' ', "..................................."},
    {'0', ".###.#...##..###.#.###..##...#.###."},
    {'1', "..#...##....#....#....#....#...###."},
    {'2', ".###.#...#....#...#...#...#...#####"},
    {'3', "####.....#....#.###.....#....#####."},
    {'4', "...#...##..#.#.#..#.#####...#....#."},
    {'5', "######....####.....#....##...#.###."},
    {'6', "..##..#...#....####.#...##...#.###."},
    {'7', "#####....#...#...#...#....#....#..."},
    {'8', ".###.#...##...#.###.#...##...#.###."},
    {'9', ".###.#...##...#.####....#...#..##.."},
    {'A', ".###.#...##...#######...##...##...#"},
    {'B', "####.#...##...#####.#...##...#####."},
    {'C', ".###.#...##....#....#....#...#.###."},
    {'D', "####.#...##...##...##...##...#####."},
    {'E', "######....#....####.#....#....#####"},
    {'F', "######....#....####.#....#....#...."},
    {'G', ".###.#...##....#.####...##...#.####"},
    {'H', "#...##...##...#######...##...##...#"},
    {'I', ".###...#....#....#....#....#...###."},
    {'J', "..###...#....#....#....##..#..##..."},
    {'K', "#...##..#.#.#..##...#.#..#..#.#...#"},
    {'L', "#....#....#....#....#....#....#####"},
    {'M', "#...###.###.#.##.#.##...##...##...#"},
    {'N', "#...##...###..##.#.##..###...##...#"},
    {'O', ".###.#...##...##...##...##...#.###."},
    {'P', "####.#...##...#####.#....#....#...."},
    {'Q', ".###.#...##...##...##.#.##..#..##.#"},
    {'R', "####.#...##...#####.#.#..#..#.#...#"},
    {'S', ".#####....#.....###.....#....#####."},
    {'T', "#####..#....#....#....#....#....#.."},
    {'U', "#...##...##...##...##...##...#.###."},
    {'V', "#...##...##...##...##...#.#.#...#.."},
    {'W', "#...##...##...##.#.##.#.##.#.#.#.#."},
    {'X', "#...##...#.#.#...#...#.#.#...##...#"},
    {'Y', "#...##...#.#.#...#....#....#....#.."},
    {'Z', "#####....#...#...#...#...#....#####"},
    {'.', "..........................##...##.."},
    {',', "....................##....#...#...."},
    {':', "......##...##........##...##......."},
    {'-', "...............#####..............."},
    {'/', "....#....#...#...#...#...#....#...."},
    {'(', "...#...#...#....#....#.....#.....#."},
    {')', ".#.....#.....#....#....#...#...#..."},
    {'_', "..............................#####"},
    {'=', "..........#####.....#####.........."},
    {'+', ".......#....#..#####..#....#......."},
    {'%', "##..###..#...#...#...#...#..###..##"},
    {'?', ".###.#...#....#...#...#.........#.."},
    {'\'', "..#....#...#......................."},
    {'<', "...#...#...#...#.....#.....#.....#."},
    {'>', ".#.....#.....#.....#...#...#...#..."},
    {'!', "..#....#....#....#....#.........#.."},
};
// clang-format on

const char* GlyphRows(char c)
{
    // The cast to unsigned char matters because toupper is undefined for negative values other
    // than EOF.
    const char cUpper = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    for (const Glyph& glyph : kGlyphs)
        if (glyph.c == cUpper)
            return glyph.pszRows;
    // The call ends after one step only because the table holds '?'; removing that entry would
    // make it recurse without end.
    return GlyphRows('?');
}

}

namespace {

// One glyph per character: a UTF-8 sequence's continuation bytes draw nothing.
bool StartsACharacter(char c)
{
    // Continuation bytes have the form 10xxxxxx. In the two bytes C3 A9, C3 masks to C0 and
    // counts, while A9 masks to 80 and does not.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

}

int TextWidth(const std::string& text, int nScale)
{
    int nCharacters = 0;
    for (char c : text)
        nCharacters += StartsACharacter(c);
    // The blank column after the last character is included: five characters at scale 2 are 5 * 6
    // * 2 = 60 pixels.
    return nCharacters * (kGlyphWidth + 1) * nScale;
}

std::string FitText(const std::string& text, int nScale, int nWidth)
{
    if (TextWidth(text, nScale) <= nWidth)
        return text;
    std::string cut;
    for (size_t i = 0; i < text.size(); ++i) {
        // A character is taken only if it and the dots still fit. At scale 2 a cell is 12 pixels,
        // so a longer text cut to 60 keeps two characters and "...". Continuation bytes skip the
        // check, so a sequence is never split.
        if (StartsACharacter(text[i]) && TextWidth(cut + "...", nScale) + (kGlyphWidth + 1) * nScale > nWidth)
            break;
        cut += text[i];
    }
    return cut + "...";
}

void DrawText(Image& image, int x, int y, const std::string& text, int nScale, Rgb colour)
{
    int nLeft = x;
    for (char c : text) {
        if (!StartsACharacter(c))
            continue;
        // The first byte of a longer sequence stands for the whole character and draws as '?'; its
        // remaining bytes were skipped above.
        const char* pszRows = GlyphRows(static_cast<unsigned char>(c) < 0x80 ? c : '?');
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int col = 0; col < kGlyphWidth; ++col)
                if (pszRows[row * kGlyphWidth + col] == '#')
                    image.Fill(nLeft + col * nScale, y + row * nScale, nScale, nScale, colour);
        // Each drawn character advances by the same cell that TextWidth counts. A line break has
        // no special meaning and draws as '?'.
        nLeft += (kGlyphWidth + 1) * nScale;
    }
}
