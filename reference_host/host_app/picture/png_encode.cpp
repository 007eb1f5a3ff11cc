/*
 * Encodes an image as PNG in memory: the stb writer hands its output to a callback, which appends
 * it to the caller's vector.
 */
#include "reference_host/host_app/picture/picture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

static_assert(sizeof(Rgb) == 3, "the encoder reads pixels as packed RGB bytes");

namespace {

void PutPngBytes(void* pContext, void* pData, int cbData)
{
    std::vector<uint8_t>& png = *static_cast<std::vector<uint8_t>*>(pContext);
    const uint8_t* pBytes = static_cast<const uint8_t*>(pData);
    png.insert(png.end(), pBytes, pBytes + cbData);
}

}

bool EncodePng(const Image& image, std::vector<uint8_t>& png)
{
    // The callback only appends, so bytes left from earlier use would end up ahead of the PNG.
    png.clear();
    return stbi_write_png_to_func(PutPngBytes, &png, image.Width(), image.Height(), 3, image.Pixels(),
                                  image.Width() * 3) != 0;
}
