// Where a display draws each band on a frequency axis: over the bins from
// the one it reports up to the next band's, the reported bins being the
// public header's SonabarBandBin, as the CSV's columns and the terminal's
// lines name them with SonabarBandHz.
#ifndef REFERENCE_HOST_HOST_APP_BANDS_BAND_BINS_H
#define REFERENCE_HOST_HOST_APP_BANDS_BAND_BINS_H

#include <stdint.h>

// The first of the bins band nBand of nBands stands for with nBlock
// interleaved samples a call: the bin it reports, but 0 for band 0, which
// is drawn from 0 Hz, and nBlock / 4, the number of bins, for nBand ==
// nBands, where the last band ends.
int32_t BandFirstBin(int32_t nBand, int32_t nBlock, int32_t nBands);

#endif
