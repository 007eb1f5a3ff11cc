// The comparison of a transform's split-form result with the plain DFT.
#ifndef REFERENCE_HOST_TONEWERK_TESTS_SPLIT_SPECTRUM_H
#define REFERENCE_HOST_TONEWERK_TESTS_SPLIT_SPECTRUM_H

#include "testing/plain_dft/plain_dft.h"

#include <gtest/gtest.h>

#include <vector>

double SumOfMagnitudes(const std::vector<float>& values);

// Whether output holds expected in split form. Each part may differ by the
// rounding of a double to float (2^-24 of its size) plus 1e-12 of the sum of
// the input magnitudes, room for the double rounding of the transform and of
// the reference. Float arithmetic inside the transform would miss this by
// orders of magnitude.
::testing::AssertionResult IsSplitSpectrum(const std::vector<float>& output, const std::vector<DftBin>& expected,
                                           double dSumOfMagnitudes);

#endif
