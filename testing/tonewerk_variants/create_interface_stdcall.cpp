// A Tonewerk whose factory is a __stdcall function, which removes its
// argument itself, handing out the plain DFT as its transform.
#include "testing/host_doubles/recording_fft.h"
#include "testing/plain_dft/plain_dft.h"

#include <string.h>

namespace {

// The nPoints / 2 bins in split form, rounded to float.
void LeavePlainDft(int32_t nPoints, float* pData)
{
    const std::vector<DftBin> bins = DirectDFT(std::vector<float>(pData, pData + nPoints));
    const size_t nBins = bins.size();
    for (size_t k = 0; k < nBins; ++k) {
        pData[k] = static_cast<float>(bins[k].dReal);
        pData[k + nBins] = static_cast<float>(bins[k].dImag);
    }
}

RecordingFFT PlainDftTransform()
{
    RecordingFFT fft;
    fft.transform = LeavePlainDft;
    return fft;
}

RecordingFFT g_transform = PlainDftTransform();

}

extern "C" void* HOST_STDCALL CreateInterface(const void* pIID)
{
    if (!pIID || memcmp(pIID, &IID_IHostFFT, sizeof(HostIID)) != 0)
        return nullptr;
    return &g_transform;
}
