#include "reference_dft.h"

#include <cmath>
#include <iomanip>

namespace {

const double kTwoPi = 6.283185307179586476925286766559;

bool IsWithin(float fGot, double dExpected, double dSumOfMagnitudes)
{
    return std::fabs(fGot - dExpected) <= std::ldexp(std::fabs(dExpected), -24) + 1e-12 * dSumOfMagnitudes;
}

}

DftBin UnitRoot(int64_t q, int64_t n)
{
    const double dAngle = -kTwoPi * static_cast<double>(q % n) / static_cast<double>(n);
    return {std::cos(dAngle), std::sin(dAngle)};
}

std::vector<DftBin> DirectDFT(const std::vector<float>& values)
{
    const int64_t n = static_cast<int64_t>(values.size());
    std::vector<DftBin> roots(values.size());
    for (int64_t q = 0; q < n; ++q)
        roots[q] = UnitRoot(q, n);
    std::vector<DftBin> bins(values.size() / 2);
    for (int64_t k = 0; k < n / 2; ++k) {
        DftBin sum = {0, 0};
        for (int64_t j = 0; j < n; ++j) {
            const DftBin& w = roots[(j * k) % n];
            sum.dReal += values[j] * w.dReal;
            sum.dImag += values[j] * w.dImag;
        }
        bins[k] = sum;
    }
    return bins;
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
    if (output.size() < 2 * nBins)
        return ::testing::AssertionFailure() << "only " << output.size() << " values for " << nBins << " bins";
    for (size_t k = 0; k < nBins; ++k) {
        const float fReal = output[k];
        const float fImag = output[k + nBins];
        if (!IsWithin(fReal, expected[k].dReal, dSumOfMagnitudes) ||
            !IsWithin(fImag, expected[k].dImag, dSumOfMagnitudes)) {
            return ::testing::AssertionFailure()
                   << std::setprecision(9) << "bin " << k << " of " << nBins << ": got (" << fReal << ", " << fImag
                   << "), expected (" << expected[k].dReal << ", " << expected[k].dImag << ")";
        }
    }
    return ::testing::AssertionSuccess();
}
