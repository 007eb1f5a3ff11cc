// An RGB picture in memory, row by row from the top.
#ifndef REFERENCE_HOST_HOST_APP_PICTURE_IMAGE_H
#define REFERENCE_HOST_HOST_APP_PICTURE_IMAGE_H

#include <stddef.h>
#include <stdint.h>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
};

class Image {
public:
    Image(int nWidth, int nHeight, Rgb background)
        : m_nWidth(nWidth), m_nHeight(nHeight), m_pixels(static_cast<size_t>(nWidth) * nHeight, background)
    {
    }

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    const Rgb* Pixels() const { return m_pixels.data(); }

    // Fills the part of the rectangle that lies inside the picture.
    void Fill(int x, int y, int nWidth, int nHeight, Rgb colour)
    {
        for (int py = y < 0 ? 0 : y; py < y + nHeight && py < m_nHeight; ++py)
            for (int px = x < 0 ? 0 : x; px < x + nWidth && px < m_nWidth; ++px)
                m_pixels[static_cast<size_t>(py) * m_nWidth + px] = colour;
    }

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<Rgb> m_pixels;
};

#endif
