// Which frequency bin the library reports for each band, as its contract
// says: band j reports bin trunc(j * step), step = (samples / 4) / bands,
// bin 0 becoming 1 and none past the last bin.
#ifndef REFERENCE_HOST_HOST_APP_BANDS_BAND_BINS_H
#define REFERENCE_HOST_HOST_APP_BANDS_BAND_BINS_H

#include <stdint.h>

int32_t BandBin(int32_t nBand, int32_t nBlock, int32_t nBands);

// The first of the bins band nBand stands for, trunc(j * step) before bin 0
// becomes 1: it stands for those up to the next band's first. nBands gives
// the end of the last band, the number of bins.
int32_t BandFirstBin(int32_t nBand, int32_t nBlock, int32_t nBands);

// The frequency in Hz of the bin band nBand reports: a block of nBlock
// interleaved samples is nBlock / 2 frames, so bin k lies at k * rate / frames.
double BandHz(int32_t nBand, uint32_t nSampleRate, int32_t nBlock, int32_t nBands);

#endif
