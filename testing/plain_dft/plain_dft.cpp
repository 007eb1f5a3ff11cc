/*
 * Sums every sample against every root for each bin, taking quadratic time, with the roots
 * tabulated once through UnitRoot.
 */
#include "testing/plain_dft/plain_dft.h"

#include <cmath>

namespace {

const double kTwoPi = 6.283185307179586476925286766559;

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
            // The exponent wraps at n: with n = 8, j = 5 and k = 3, 15 % 8 picks root 7.
            const DftBin& w = roots[(j * k) % n];
            sum.dReal += values[j] * w.dReal;
            sum.dImag += values[j] * w.dImag;
        }
        bins[k] = sum;
    }
    return bins;
}
