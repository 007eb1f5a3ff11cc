/*
 * Renders spectrogram pictures from made-up levels and checks single pixels against the colour
 * that LevelColour gives for the same level. The band positions come from the layout's own
 * functions, so the tests follow the layout if it moves. One test sends a picture through the PNG
 * encoder and an independent decoder, and the last one covers the bitmap font, by comparing small
 * drawings with each other instead of with stored images.
 */
#include "picture.h"

#include "bitmap_font.h"
#include "picture_layout.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <gtest/gtest.h>

namespace {

const LevelRange kRange = {100, 500};

// Lookup by argument type does not search this unnamed namespace, so templates such as std::equal
// and EXPECT_EQ need not find this operator. The tests therefore compare inside EXPECT_TRUE or a
// lambda.
bool operator==(Rgb a, Rgb b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

Rgb At(const Image& image, int x, int y)
{
    // Pixels lie row by row without padding. The cast makes the multiplication run in size_t.
    return image.Pixels()[static_cast<size_t>(y) * image.Width() + x];
}

// Brightness from 0 to 255, weighted in thousandths; the weights add up to 1000, so white gives
// exactly 255.
int Luma(Rgb c)
{
    return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}

TEST(PictureTest, ColoursRunFromDarkToBrightOverTheRange)
{
    EXPECT_LT(Luma(LevelColour(kRange.nLow, kRange)), 10);
    EXPECT_TRUE(LevelColour(-4000, kRange) == LevelColour(kRange.nLow, kRange));
    EXPECT_GT(Luma(LevelColour(kRange.nHigh, kRange)), 220);
    EXPECT_TRUE(LevelColour(4000, kRange) == LevelColour(kRange.nHigh, kRange));
    // Neighbouring steps may round to the same whole brightness, so equality is allowed; only a
    // step down is an error.
    for (int32_t nLevel = kRange.nLow; nLevel < kRange.nHigh; nLevel += 10)
        EXPECT_LE(Luma(LevelColour(nLevel, kRange)), Luma(LevelColour(nLevel + 10, kRange))) << nLevel;
}

// Band 5 of 8 loud in the second half of the run only.
TEST(PictureTest, LoudBandIsBrightWhereAndWhenItIsLoud)
{
    const int32_t nBands = 8;
    SpectrogramHistory history(nBands, kSpectrogramRect.nHeight, 760);
    std::vector<int32_t> levels(nBands, kRange.nLow);
    for (int b = 0; b < 10; ++b) {
        // Blocks 0 to 4 are quiet and 5 to 9 loud. With the run spread over the plot's width, a
        // quarter of the way across lies in block 2 and three quarters in block 7.
        levels[5] = b < 5 ? kRange.nLow : kRange.nHigh;
        history.AddBlock(levels.data());
    }
    // After the loop, levels still holds the last block, with band 5 loud, and this is what the
    // bar chart shows.
    const Image image = RenderPicture(history, levels.data(), {"TEST", 16000, 4096, kRange, 0.1, 1.0});
    ASSERT_EQ(image.Width(), kPictureWidth);
    ASSERT_EQ(image.Height(), kPictureHeight);

    const PlotRect& s = kSpectrogramRect;
    const int xEarly = s.x + s.nWidth / 4;
    const int xLate = s.x + 3 * s.nWidth / 4;
    EXPECT_TRUE(At(image, xLate, SpectrogramBandY(5, nBands)) == LevelColour(kRange.nHigh, kRange));
    EXPECT_TRUE(At(image, xEarly, SpectrogramBandY(5, nBands)) == LevelColour(kRange.nLow, kRange));
    for (int32_t j : {0, 4, 6, 7})
        EXPECT_TRUE(At(image, xLate, SpectrogramBandY(j, nBands)) == LevelColour(kRange.nLow, kRange)) << j;

    // The last block's bar reaches the top of the chart; the others are empty.
    const PlotRect& b = kBarChartRect;
    EXPECT_TRUE(At(image, BarChartBandX(5, nBands), b.y + 2) == LevelColour(kRange.nHigh, kRange));
    EXPECT_FALSE(At(image, BarChartBandX(4, nBands), b.y + b.nHeight - 2) == LevelColour(kRange.nHigh, kRange));
}

// One loud band among quiet ones, at counts with fewer bands than pixels,
// as many, and more: both panels show it wherever it lies.
TEST(PictureTest, EveryBandIsDrawnAtAnyCount)
{
    const PlotRect& s = kSpectrogramRect;
    const PlotRect& b = kBarChartRect;
    const Rgb loud = LevelColour(kRange.nHigh, kRange);
    for (int32_t nBands : {1, 7, 32, 299, 300, 301, 512, 759, 760, 761, 1024, 4096, 65536}) {
        for (int32_t nLoud : {0, 1, 46, nBands / 3, nBands - 1}) {
            // Small counts lack some of the listed bands: with 7 bands, band 46 is passed over.
            if (nLoud >= nBands)
                continue;
            SCOPED_TRACE(std::to_string(nBands) + " bands, band " + std::to_string(nLoud) + " loud");
            std::vector<int32_t> levels(nBands, kRange.nLow);
            levels[nLoud] = kRange.nHigh;
            SpectrogramHistory history(nBands, s.nHeight, 760);
            // The blocks are all the same, so the column sampled in the middle does not depend on
            // where one block ends.
            for (int i = 0; i < 3; ++i)
                history.AddBlock(levels.data());
            const Image image = RenderPicture(history, levels.data(), {"T", 44100, 4096, kRange, 0.1, 0.3});
            EXPECT_TRUE(At(image, s.x + s.nWidth / 2, SpectrogramBandY(nLoud, nBands)) == loud);
            EXPECT_TRUE(At(image, BarChartBandX(nLoud, nBands), b.y + 1) == loud);
            // Only the loud band's row and column are bright.
            int nBrightRows = 0, nBrightColumns = 0;
            for (int y = s.y; y < s.y + s.nHeight; ++y)
                nBrightRows += At(image, s.x + s.nWidth / 2, y) == loud;
            for (int x = b.x; x < b.x + b.nWidth; ++x)
                nBrightColumns += At(image, x, b.y + 1) == loud;
            EXPECT_GE(nBrightRows, 1);
            // The limit is the height divided by the bands, rounded up. For a height of 300, 7
            // bands allow 43 bright rows and 65536 bands allow one.
            EXPECT_LE(nBrightRows, (s.nHeight + nBands - 1) / nBands);
            EXPECT_GE(nBrightColumns, 1);
            EXPECT_LE(nBrightColumns, (b.nWidth + nBands - 1) / nBands);
        }
    }
}

TEST(PictureTest, PngDecodesToThePicture)
{
    SpectrogramHistory history(4, kSpectrogramRect.nHeight, 760);
    const int32_t levels[4] = {100, 200, 300, 500};
    history.AddBlock(levels);
    const Image image = RenderPicture(history, levels, {"ROUND TRIP", 44100, 4096, kRange, 0.05, 0.05});
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodePng(image, png));

    int nWidth = 0, nHeight = 0, nChannels = 0;
    // The final 3 asks for three channels whatever the file holds, to match the picture's pixels
    // in the comparison below.
    uint8_t* pDecoded = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &nWidth, &nHeight, &nChannels, 3);
    ASSERT_NE(pDecoded, nullptr) << stbi_failure_reason();
    EXPECT_EQ(nWidth, image.Width());
    EXPECT_EQ(nHeight, image.Height());
    // Comparing raw memory relies on Rgb being exactly three bytes in the order red, green, blue.
    EXPECT_EQ(memcmp(pDecoded, image.Pixels(), static_cast<size_t>(nWidth) * nHeight * 3), 0);
    stbi_image_free(pDecoded);
}

TEST(BitmapFontTest, SmallLettersDrawAsCapitalsAndUnknownCharactersAsQuestionMarks)
{
    const Rgb kInk = {255, 255, 255};
    auto drawn = [&](const std::string& text) {
        Image image(40, 10, {0, 0, 0});
        DrawText(image, 1, 1, text, 1, kInk);
        // The image is local to the lambda, so its 40 * 10 = 400 pixels are copied out.
        return std::vector<Rgb>(image.Pixels(), image.Pixels() + 400);
    };
    auto same = [](const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), [](Rgb x, Rgb y) { return x == y; });
    };
    EXPECT_TRUE(same(drawn("khz"), drawn("KHZ")));
    EXPECT_TRUE(same(drawn("\x01~"), drawn("??")));
    EXPECT_FALSE(same(drawn("8"), drawn("0")));
    // A character takes 6 pixels times the scale: 3 * 6 * 2 = 36.
    EXPECT_EQ(TextWidth("KHZ", 2), 36);
    // One '?' per character, not per byte of its UTF-8.
    EXPECT_TRUE(same(drawn("\xC3\xA7\xE6\x97\xA5"), drawn("??")));
    // The five bytes are two characters, of two and three bytes, so the width is 2 * 6 = 12 and
    // not 30.
    EXPECT_EQ(TextWidth("\xC3\xA7\xE6\x97\xA5", 1), 12);
    // A title too wide is cut to fit, with an ellipsis.
    const std::string title(200, 'W');
    // At scale 2 a character is 12 pixels wide, so 900 pixels hold 75 of the 200, the three dots
    // included.
    EXPECT_LE(TextWidth(FitText(title, 2, 900), 2), 900);
    EXPECT_EQ(FitText(title, 2, 900).substr(FitText(title, 2, 900).size() - 3), "...");
    EXPECT_EQ(FitText("SHORT", 2, 900), "SHORT");
}

}
