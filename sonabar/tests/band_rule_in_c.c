/* The public header's band rule as a C host compiles it, behind plain
   functions for band_rule_test.cpp. The build compiles this file twice,
   naming each copy's functions: as C99 with SSE2 arithmetic, and as GCC's
   gnu89 with the x87 arithmetic that is GCC's default for 32-bit x86. */
#include "sonabar/include/get_fft_sp.h"

/* The build names the arithmetic each copy is for. */
#if __FLT_EVAL_METHOD__ != BAND_RULE_FLT_EVAL_METHOD
#error "This copy of the band rule is not compiled for the arithmetic it is meant to test."
#endif

int32_t BAND_RULE_BIN(int32_t nBand, int32_t nSamples, int32_t nBands)
{
    return SonabarBandBin(nBand, nSamples, nBands);
}

double BAND_RULE_HZ(int32_t nBand, int32_t nSamples, int32_t nBands, double dSampleRate)
{
    return SonabarBandHz(nBand, nSamples, nBands, dSampleRate);
}
