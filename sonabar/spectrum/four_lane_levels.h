// Levels of four bins at once in single precision with SSE2, which both
// builds have (x86-64, and the 32-bit build is compiled with -msse2). A lane
// is sure only where its level lies well away from a truncation step; the
// caller takes the scalar path for the others.
#ifndef SONABAR_SPECTRUM_FOUR_LANE_LEVELS_H
#define SONABAR_SPECTRUM_FOUR_LANE_LEVELS_H

#include <emmintrin.h>
#include <stdint.h>

// The level 17.5 ln(s) - 525 of s = x^2 + y^2 (rounded to double, as the
// plain formula has it) is approximated as nWhole + 35 u + fOffset + fRest
// within kSingleLevelError, in every lane where s rounded to single lies in
// [2^-100, FLT_MAX]: magnitudes from 2^-50 to 2^64.
//
// With s' = x * x + y * y in single, b its biased exponent (e + 127), m its
// significand in [1, 2), c = sqrt(2) rounded to single, K = 17.5 ln 2 =
// 12.125 + kLo and u = (m - c) / (m + c):
//   level = (12.125 b - 2067) + kC + b kLo + 35 atanh(u) + 17.5 ln(s / s')
// with kC = 2067 - 127 K + 17.5 ln(c) - 525. The first term is a multiple
// of 1/8, worked out in integers (97 b - 16536 eighths) and split into
// nWhole and eighths in [0, 7/8]; fOffset is kC + eighths + b kLo, in
// [7.55, 9.71]. |u| <= 0.17158, so 35 atanh(u) lies within +-6.066, and
// 35 atanh(u) = 35 u + 35 u^3 / 3 + 7 u^5 + ..., of which fRest is the
// second and third terms, within +-0.061.
// The error, term by term:
//   s' against s: the squares and their sum rounded by 2^-24 of each, an
//     underflow of y^2 by at most 2^-149, which is 2^-49 of any s' >=
//     2^-100, s within 2^-53 of x^2 + y^2, and the logarithm's second
//     order: 17.5 (2^-23 + 2^-45) ........................................ 2.087e-6
//   u: m - c is exact, m + c in [2.41, 3.42) rounded by 2^-23, the
//     quotient by 2^-24 of u: 1.090e-7 of u, times
//     d(35 atanh(u)) / du * |u| = 35 |u| / (1 - u^2) <= 6.188 ........ 6.75e-7
//   the terms left out, 35 (u^7 / 7 + u^9 / 9 + ...), under
//     5 |u|^7 / (1 - u^2) ................................................ 2.2547e-5
//   35 u rounded by 2^-22; fRest = u^3 (35/3 + 7 u^2), 35/3 rounded by
//     3.2e-7 and the sum, below 12, by 2^-21, u^3 and the product by
//     2^-24 each, in all under 1.5e-8 ................................... 2.54e-7
//   fOffset: kLo rounded by 2e-10, times b <= 254, 5.0e-8; b kLo rounded
//     by 2^-24, plus the eighths by 2^-23, plus kC (itself rounded by
//     1.7e-8) by 2^-21 ................................................... 7.23e-7
// which adds up to 2.6286e-5.
constexpr double kSingleLevelError = 2.63e-5;

// c, kLo and kC rounded to single.
constexpr float kSingleSqrt2 = 0x1.6a09e6p0f;
constexpr float kSingleOctaveRest = 0x1.4ca370p-8f;
constexpr float kSingleLevelOffset = 0x1.e2e84ep2f;

// A lane is sure where no whole number lies within kSingleLevelWindow of
// 35 u + fOffset + fRest, which lies in [1.48, 15.78]: that is where its
// sum (35 u + fOffset) + fRest -+ the window truncate alike, each of the
// three sums rounded by at most 2^-21. The window leaves room for those
// roundings and for the plain formula's own error (under 1e-10), so the
// plain formula's level and the exact one both lie strictly between the
// same two whole numbers.
constexpr float kSingleLevelWindow = 0x1p-15f;
static_assert(kSingleLevelWindow > kSingleLevelError + 3 * 0x1p-21 + 1e-10,
              "the single-precision window must cover the error bound and its own rounding");

// Four levels up to the division, which is the longest wait: LevelsOfBins
// starts the next four before it finishes these, so that both are under
// way at once.
struct FourLevelStart {
    __m128 vfU;
    __m128 vfOffset;
    __m128i vnWhole;
    __m128 vbInRange; // all ones in the lanes the bound holds for
};

inline FourLevelStart StartFourLevels(__m128 vfX, __m128 vfY)
{
    FourLevelStart start;
    const __m128 vfSquared = _mm_add_ps(_mm_mul_ps(vfX, vfX), _mm_mul_ps(vfY, vfY));
    // Neither comparison holds for NaN.
    start.vbInRange = _mm_and_ps(_mm_cmpge_ps(vfSquared, _mm_set1_ps(0x1p-100f)),
                                 _mm_cmple_ps(vfSquared, _mm_set1_ps(0x1.fffffep127f)));
    const __m128i vnBits = _mm_castps_si128(vfSquared);
    const __m128i vnBiased = _mm_srli_epi32(vnBits, 23);
    const __m128 vfSignificand =
        _mm_castsi128_ps(_mm_or_si128(_mm_and_si128(vnBits, _mm_set1_epi32(0x007FFFFF)), _mm_set1_epi32(0x3F800000)));
    const __m128 vfC = _mm_set1_ps(kSingleSqrt2);
    start.vfU = _mm_div_ps(_mm_sub_ps(vfSignificand, vfC), _mm_add_ps(vfSignificand, vfC));

    // The biased exponent is below 512, so its 16-bit product with 97 is
    // the whole 32-bit one.
    const __m128i vnEighths = _mm_sub_epi32(_mm_mullo_epi16(vnBiased, _mm_set1_epi32(97)), _mm_set1_epi32(16536));
    start.vnWhole = _mm_srai_epi32(vnEighths, 3);
    const __m128 vfEighths =
        _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(vnEighths, _mm_set1_epi32(7))), _mm_set1_ps(0.125f));
    const __m128 vfOctaves = _mm_mul_ps(_mm_cvtepi32_ps(vnBiased), _mm_set1_ps(kSingleOctaveRest));
    start.vfOffset = _mm_add_ps(_mm_set1_ps(kSingleLevelOffset), _mm_add_ps(vfEighths, vfOctaves));
    return start;
}

// 35 u and fRest.
struct FourLevelSeries {
    __m128 vfFirst;
    __m128 vfRest;
};

inline FourLevelSeries SeriesOfFourLevels(__m128 vfU)
{
    const __m128 vfU2 = _mm_mul_ps(vfU, vfU);
    const __m128 vfU3 = _mm_mul_ps(vfU, vfU2);
    FourLevelSeries series;
    series.vfFirst = _mm_mul_ps(vfU, _mm_set1_ps(35.0f));
    series.vfRest = _mm_mul_ps(vfU3, _mm_add_ps(_mm_set1_ps(35.0f / 3.0f), _mm_mul_ps(vfU2, _mm_set1_ps(7.0f))));
    return series;
}

// The levels of four started bins in *pvnLevels, and a bit for each lane,
// lane 0 lowest, set where that level is sure to be the plain formula's.
inline int FinishFourLevels(const FourLevelStart& start, __m128i* pvnLevels)
{
    const FourLevelSeries series = SeriesOfFourLevels(start.vfU);
    const __m128 vfWindow = _mm_set1_ps(kSingleLevelWindow);
    const __m128 vfPart = _mm_add_ps(_mm_add_ps(series.vfFirst, start.vfOffset), series.vfRest);
    // Both ends are positive, so truncation is the floor.
    const __m128i vnBelow = _mm_cvttps_epi32(_mm_sub_ps(vfPart, vfWindow));
    const __m128i vnAbove = _mm_cvttps_epi32(_mm_add_ps(vfPart, vfWindow));
    const __m128 vbSure = _mm_and_ps(start.vbInRange, _mm_castsi128_ps(_mm_cmpeq_epi32(vnBelow, vnAbove)));
    // The level is no whole number, so toward zero is one up from the floor
    // where the floor is negative.
    const __m128i vnFloor = _mm_add_epi32(start.vnWhole, vnBelow);
    *pvnLevels = _mm_sub_epi32(vnFloor, _mm_srai_epi32(vnFloor, 31));
    return _mm_movemask_ps(vbSure);
}

#endif
