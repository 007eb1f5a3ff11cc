// Levels of four bins at once in single precision with SSE2, which both
// builds have (x86-64, and the 32-bit build is compiled with -msse2). A lane
// is sure only where its level lies well away from a truncation step; the
// caller takes the scalar path for the others.
#ifndef SONABAR_SPECTRUM_SINGLE_LEVELS_H
#define SONABAR_SPECTRUM_SINGLE_LEVELS_H

#include <emmintrin.h>
#include <stdint.h>

// The level 17.5 ln(s) - 525 of s = x^2 + y^2 (x^2 + y^2 rounded to double,
// as the plain formula has it) is approximated as nWhole + fPart, fPart in
// (1.4, 15.8), within kSingleLevelError, in every lane where s rounded to
// single lies in [2^-100, FLT_MAX]: magnitudes from 2^-50 to 2^64.
//
// With s' = x * x + y * y in single, e + 127 its biased exponent and m its
// significand in [1, 2), c = sqrt(2) rounded to single, K = 17.5 ln 2 =
// 12.125 + kLo and u = (m - c) / (m + c):
//   level = 12.125 (e + 127) - 2067 + kC + (e + 127) kLo + 35 atanh(u)
//           + 17.5 ln(s / s'),
// with kC = 2067 - 127 K + 17.5 ln(c) - 525. The first two terms are a
// multiple of 1/8, worked out in integers (97 (e + 127) - 16536 eighths) and
// split into nWhole and eighths in [0, 7/8]; the rest, the eighths included,
// is fPart. |u| < 0.17158, 35 atanh(u) lies within +-6.066, (e + 127) kLo in
// [0, 1.29], so fPart lies in (1.4, 15.8), where a single's ulp is at most
// 2^-20. The error, term by term:
//   s' against s: three roundings of 2^-24 and an underflow of y^2 of at
//     most 2^-149, which is 2^-49 of any s' >= 2^-100; s itself is within
//     2^-53 of x^2 + y^2: 17.5 (2^-23 + 2^-48 + 2^-53) ..... 2.087e-6
//   u: m - c is exact, m + c in [2.41, 3.42) rounded by at most 2^-23,
//     the quotient by 2^-24 of u: 1.091e-7 of u, times
//     35 |u| / (1 - u^2) <= 6.188 ................................ 6.76e-7
//   the series 35 (u + u^3/3 + u^5/5 + u^7/7) for 35 atanh(u): the rest
//     is under 35 |u|^9 / (9 (1 - u^2)) ........................... 5.17e-7
//   its evaluation: the inner sum in [35, 35.35] rounded by 2^-19 plus
//     2^-24 of 0.35 for each of its five operations, times |u|; the
//     product rounded by 2^-22 .................................... 5.90e-7
//   the sum: (e + 127) kLo with kLo rounded by 2e-10, 5e-8; rounded by
//     2^-24; plus the eighths, below 2.17, by 2^-23; plus the series, below
//     8.3, by 2^-21; plus kC, itself rounded by 1.7e-8, by 2^-21 .. 1.20e-6
// which adds up to 5.07e-6.
constexpr double kSingleLevelError = 5.1e-6;

// A lane is sure where no whole number lies within kSingleLevelWindow of
// fPart; that is where fPart -+ the window, each rounded by at most 2^-21,
// truncate alike. The window leaves room for both roundings and for the
// plain formula's own error (under 1e-10), so the plain formula's level and
// the exact one both lie strictly between the same two whole numbers, and
// one of them is never hit exactly.
constexpr float kSingleLevelWindow = 0x1p-17f;
static_assert(kSingleLevelWindow > kSingleLevelError + 0x1p-21 + 1e-10,
              "the single-precision window must cover the error bound and its own rounding");

struct SingleLevelApproximation {
    __m128i vnWhole;
    __m128 vfSeries;
    __m128 vfOffset;
    __m128 vbInRange; // all ones in the lanes the bound holds for
};

inline SingleLevelApproximation ApproximateSingleLevels(__m128 vfX, __m128 vfY)
{
    SingleLevelApproximation a;
    const __m128 vfSquared = _mm_add_ps(_mm_mul_ps(vfX, vfX), _mm_mul_ps(vfY, vfY));
    // Neither comparison holds for NaN.
    a.vbInRange = _mm_and_ps(_mm_cmpge_ps(vfSquared, _mm_set1_ps(0x1p-100f)),
                             _mm_cmple_ps(vfSquared, _mm_set1_ps(0x1.fffffep127f)));
    const __m128i vnBits = _mm_castps_si128(vfSquared);
    const __m128i vnBiased = _mm_srli_epi32(vnBits, 23);
    const __m128 vfSignificand = _mm_castsi128_ps(
        _mm_or_si128(_mm_and_si128(vnBits, _mm_set1_epi32(0x007FFFFF)), _mm_set1_epi32(0x3F800000)));

    const __m128 vfC = _mm_set1_ps(0x1.6a09e6p0f);
    const __m128 vfU = _mm_div_ps(_mm_sub_ps(vfSignificand, vfC), _mm_add_ps(vfSignificand, vfC));
    // 35 u + u^3 ((35/3 + 7 u^2) + 5 u^4): short chains, so that more
    // groups of four are under way at once.
    const __m128 vfU2 = _mm_mul_ps(vfU, vfU);
    const __m128 vfU3 = _mm_mul_ps(vfU, vfU2);
    const __m128 vfU4 = _mm_mul_ps(vfU2, vfU2);
    const __m128 vfInner = _mm_add_ps(_mm_add_ps(_mm_mul_ps(vfU2, _mm_set1_ps(7.0f)), _mm_set1_ps(35.0f / 3.0f)),
                                      _mm_mul_ps(vfU4, _mm_set1_ps(5.0f)));
    a.vfSeries = _mm_add_ps(_mm_mul_ps(vfU, _mm_set1_ps(35.0f)), _mm_mul_ps(vfU3, vfInner));

    // The biased exponent is below 256, so its 16-bit product with 97 is
    // the whole 32-bit one.
    const __m128i vnEighths = _mm_sub_epi32(_mm_mullo_epi16(vnBiased, _mm_set1_epi32(97)), _mm_set1_epi32(16536));
    a.vnWhole = _mm_srai_epi32(vnEighths, 3);
    const __m128 vfEighths =
        _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(vnEighths, _mm_set1_epi32(7))), _mm_set1_ps(0.125f));
    const __m128 vfOctaves = _mm_mul_ps(_mm_cvtepi32_ps(vnBiased), _mm_set1_ps(0x1.4ca370p-8f)); // kLo
    a.vfOffset = _mm_add_ps(_mm_set1_ps(0x1.e2e84ep2f), _mm_add_ps(vfEighths, vfOctaves)); // kC + ...
    return a;
}

// The levels of four bins in *pvnLevels, and a bit for each lane, lane 0
// lowest, set where that level is sure to be the plain formula's.
inline int SureSingleLevels(__m128 vfX, __m128 vfY, __m128i* pvnLevels)
{
    const SingleLevelApproximation a = ApproximateSingleLevels(vfX, vfY);
    const __m128 vfWindow = _mm_set1_ps(kSingleLevelWindow);
    // The fraction is positive, so truncation is the floor.
    const __m128i vnBelow = _mm_cvttps_epi32(_mm_add_ps(a.vfSeries, _mm_sub_ps(a.vfOffset, vfWindow)));
    const __m128i vnAbove = _mm_cvttps_epi32(_mm_add_ps(a.vfSeries, _mm_add_ps(a.vfOffset, vfWindow)));
    const __m128 vbSure = _mm_and_ps(a.vbInRange, _mm_castsi128_ps(_mm_cmpeq_epi32(vnBelow, vnAbove)));
    // The level is no whole number, so toward zero is one up from the floor
    // where the floor is negative.
    const __m128i vnFloor = _mm_add_epi32(a.vnWhole, vnBelow);
    *pvnLevels = _mm_sub_epi32(vnFloor, _mm_srai_epi32(vnFloor, 31));
    return _mm_movemask_ps(vbSure);
}

#endif
