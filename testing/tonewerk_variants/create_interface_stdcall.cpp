// A Tonewerk whose factory is a __stdcall function, which removes its
// argument itself, handing out the plain DFT as its transform.
#include "sonabar/include/host_interfaces.h"
#include "testing/plain_dft/plain_dft.h"

#include <string.h>

namespace {

class PlainDftFFT : public IHostFFT {
public:
    void Unused1() override {}
    void Unused2() override {}
    // The nPoints / 2 bins in split form, rounded to float.
    void Transform(int32_t nPoints, int32_t nMode, float* pData) override
    {
        (void)nMode;
        const std::vector<DftBin> bins = DirectDFT(std::vector<float>(pData, pData + nPoints));
        const size_t nBins = bins.size();
        for (size_t k = 0; k < nBins; ++k) {
            pData[k] = static_cast<float>(bins[k].dReal);
            pData[k + nBins] = static_cast<float>(bins[k].dImag);
        }
    }
    void PreTransform(int32_t nPoints, float* pData) override
    {
        (void)nPoints;
        (void)pData;
    }
};

PlainDftFFT g_transform;

}

extern "C" void* HOST_STDCALL CreateInterface(const void* pIID)
{
    if (!pIID || memcmp(pIID, &IID_IHostFFT, sizeof(HostIID)) != 0)
        return nullptr;
    return &g_transform;
}
