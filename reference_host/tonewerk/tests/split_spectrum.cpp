/*
 * Checks a split-form spectrum bin by bin, the real part at k and the imaginary part at k + nBins,
 * with a tolerance that grows with the input's magnitudes. The first bin outside it ends the
 * comparison and is described in the failure message.
 */
#include "reference_host/tonewerk/tests/split_spectrum.h"

#include <cmath>
#include <iomanip>

namespace {

bool IsWithin(float fGot, double dExpected, double dSumOfMagnitudes)
{
    // A NaN result fails, as comparisons with NaN are false.
    return std::fabs(fGot - dExpected) <= std::ldexp(std::fabs(dExpected), -24) + 1e-12 * dSumOfMagnitudes;
}

}

double SumOfMagnitudes(const std::vector<float>& values)
{
    double dSum = 0;
    for (float f : values)
        dSum += std::fabs(f);
    return dSum;
}

::testing::AssertionResult IsSplitSpectrum(const std::vector<float>& output, const std::vector<DftBin>& expected,
                                           double dSumOfMagnitudes)
{
    const size_t nBins = expected.size();
    // The loop reads up to position 2 * nBins - 1; values beyond that are ignored.
    if (output.size() < 2 * nBins)
        return ::testing::AssertionFailure() << "only " << output.size() << " values for " << nBins << " bins";
    for (size_t k = 0; k < nBins; ++k) {
        const float fReal = output[k];
        const float fImag = output[k + nBins];
        if (!IsWithin(fReal, expected[k].dReal, dSumOfMagnitudes) ||
            !IsWithin(fImag, expected[k].dImag, dSumOfMagnitudes)) {
            // Nine significant digits tell any two floats apart.
            return ::testing::AssertionFailure()
                   << std::setprecision(9) << "bin " << k << " of " << nBins << ": got (" << fReal << ", " << fImag
                   << "), expected (" << expected[k].dReal << ", " << expected[k].dImag << ")";
        }
    }
    return ::testing::AssertionSuccess();
}
