// The spectrum by its definition, in double, and the comparison of a
// transform's split-form result with it.
#ifndef TONEWERK_TESTS_REFERENCE_DFT_H
#define TONEWERK_TESTS_REFERENCE_DFT_H

#include <gtest/gtest.h>

#include <stdint.h>

#include <vector>

struct DftBin {
    double dReal;
    double dImag;
};

// Bins 0 to n/2 - 1 of sum over j of x_j * e^(-2*pi*i*j*k/n).
std::vector<DftBin> DirectDFT(const std::vector<float>& values);

// e^(-2*pi*i*q/n) with q reduced modulo n first, so large products stay exact.
DftBin UnitRoot(int64_t q, int64_t n);

double SumOfMagnitudes(const std::vector<float>& values);

// Whether output holds expected in split form. Each part may differ by the
// rounding of a double to float (2^-24 of its size) plus 1e-12 of the sum of
// the input magnitudes, room for the double rounding of the transform and of
// the reference. Float arithmetic inside the transform would miss this by
// orders of magnitude.
::testing::AssertionResult IsSplitSpectrum(const std::vector<float>& output, const std::vector<DftBin>& expected,
                                           double dSumOfMagnitudes);

#endif
