#include "reference_host/tonewerk/real_fft.h"

#include "reference_host/tonewerk/tests/split_spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// The transform of values through the pure functions, in a fresh workspace.
std::vector<float> Transformed(std::vector<float> values)
{
    const int32_t nPoints = static_cast<int32_t>(values.size());
    std::vector<double> workspace(RealFFTWorkspaceSize(nPoints));
    PrepareRealFFT(nPoints, workspace.data());
    RealFFT(nPoints, workspace.data(), values.data());
    return values;
}

struct InputKind {
    const char* pszName;
    std::vector<float> (*make)(int32_t nPoints);
};

std::vector<float> Impulse(int32_t nPoints)
{
    std::vector<float> values(nPoints);
    values[nPoints > 2 ? 3 : 1] = 1;
    return values;
}

std::vector<float> Constant(int32_t nPoints)
{
    return std::vector<float>(nPoints, 0.75f);
}

// A cosine of three periods over the block (one for the shortest blocks):
// everything lies in one bin.
std::vector<float> CosineOnBin(int32_t nPoints)
{
    const int32_t nBin = nPoints >= 8 ? 3 : 1;
    std::vector<float> values(nPoints);
    for (int32_t j = 0; j < nPoints; ++j)
        values[j] = static_cast<float>(std::cos(6.283185307179586 * nBin * j / nPoints));
    return values;
}

std::vector<float> Random(int32_t nPoints)
{
    std::mt19937 generator(static_cast<uint32_t>(nPoints));
    std::uniform_real_distribution<float> value(-1, 1);
    std::vector<float> values(nPoints);
    for (float& f : values)
        f = value(generator);
    return values;
}

// What the library hands over: means of 32-bit samples, up to about 2^31.
std::vector<float> FullScaleRandom(int32_t nPoints)
{
    std::mt19937 generator(static_cast<uint32_t>(nPoints) + 1);
    std::uniform_int_distribution<int32_t> sample(INT32_MIN, INT32_MAX);
    std::vector<float> values(nPoints);
    for (float& f : values)
        f = static_cast<float>(sample(generator));
    values[0] = -2147483648.0f;
    values[nPoints - 1] = 2147483520.0f;
    return values;
}

void PrintTo(const InputKind& kind, std::ostream* pStream)
{
    *pStream << kind.pszName;
}

const InputKind kInputs[] = {
    {"Impulse", Impulse},
    {"Constant", Constant},
    {"CosineOnBin", CosineOnBin},
    {"Random", Random},
    {"FullScaleRandom", FullScaleRandom},
};

class RealFFTAgainstDFT : public ::testing::TestWithParam<std::tuple<int32_t, InputKind>> {};

TEST_P(RealFFTAgainstDFT, MatchesTheDefinition)
{
    const std::vector<float> input = std::get<1>(GetParam()).make(std::get<0>(GetParam()));
    const std::vector<float> output = Transformed(input);
    EXPECT_TRUE(IsSplitSpectrum(output, DirectDFT(input), SumOfMagnitudes(input)));
    // Exactly zero, not merely small: the library takes a logarithm of it.
    EXPECT_EQ(0.0f, output[input.size() / 2]);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RealFFTAgainstDFT,
                         ::testing::Combine(::testing::Values(2, 4, 8, 16, 64, 512, 8192),
                                            ::testing::ValuesIn(kInputs)),
                         [](const ::testing::TestParamInfo<RealFFTAgainstDFT::ParamType>& info) {
                             return std::get<1>(info.param).pszName + std::to_string(std::get<0>(info.param));
                         });

// Worked by hand: the layout leaves no room for interpretation.
TEST(RealFFT, SplitFormOfTheSmallestSizes)
{
    EXPECT_EQ((std::vector<float>{5, 0}), Transformed({2, 3}));
    // X0 = 10, X1 = 1 - 2i - 3 + 4i, Nyquist X2 = -2 dropped.
    EXPECT_EQ((std::vector<float>{10, -2, 0, 2}), Transformed({1, 2, 3, 4}));
    // X0 = 1 + 1 = 2 (positions 0 and 4 hold ones), X1 = 0, X2 = 2, X3 = 0;
    // Nyquist X4 = 2 dropped.
    EXPECT_EQ((std::vector<float>{2, 0, 2, 0, 0, 0, 0, 0}), Transformed({1, 0, 0, 0, 1, 0, 0, 0}));
}

// At the largest size the direct sum is too slow; these inputs have spectra
// known in closed form.
TEST(RealFFT, LargestSizeInClosedForm)
{
    const int32_t n = kMaxRealFFTPoints;
    const double dFullScale = 2147483648.0;

    std::vector<float> dc(n, static_cast<float>(-dFullScale));
    std::vector<DftBin> dcBins(n / 2, DftBin{0, 0});
    dcBins[0].dReal = -dFullScale * n;
    EXPECT_TRUE(IsSplitSpectrum(Transformed(dc), dcBins, SumOfMagnitudes(dc)));

    // All of an alternating signal is in the Nyquist bin, which is dropped.
    std::vector<float> alternating(n);
    for (int32_t j = 0; j < n; ++j)
        alternating[j] = static_cast<float>(j % 2 ? -dFullScale : dFullScale);
    EXPECT_TRUE(IsSplitSpectrum(Transformed(alternating), std::vector<DftBin>(n / 2, DftBin{0, 0}),
                                SumOfMagnitudes(alternating)));

    // cos(pi*j/2) is exactly 1, 0, -1, 0: n/2 in bin n/4, nothing elsewhere.
    std::vector<float> quarter(n);
    for (int32_t j = 0; j < n; ++j)
        quarter[j] = static_cast<float>((j % 4 == 0) - (j % 4 == 2));
    std::vector<DftBin> quarterBins(n / 2, DftBin{0, 0});
    quarterBins[n / 4].dReal = n / 2;
    EXPECT_TRUE(IsSplitSpectrum(Transformed(quarter), quarterBins, SumOfMagnitudes(quarter)));

    const int32_t nPosition = 12345;
    std::vector<float> impulse(n);
    impulse[nPosition] = 1;
    std::vector<DftBin> impulseBins(n / 2);
    for (int32_t k = 0; k < n / 2; ++k)
        impulseBins[k] = UnitRoot(static_cast<int64_t>(nPosition) * k, n);
    EXPECT_TRUE(IsSplitSpectrum(Transformed(impulse), impulseBins, SumOfMagnitudes(impulse)));
}

// Integer values keep the sums of inputs exact, so only the output rounding
// separates the two sides.
TEST(RealFFT, IsLinear)
{
    const int32_t n = 1024;
    std::mt19937 generator(7);
    std::uniform_int_distribution<int32_t> sample(-(1 << 20), 1 << 20);
    std::vector<float> x(n), y(n), sum(n);
    for (int32_t j = 0; j < n; ++j) {
        x[j] = static_cast<float>(sample(generator));
        y[j] = static_cast<float>(sample(generator));
        sum[j] = x[j] + y[j];
    }
    const std::vector<float> fx = Transformed(x);
    const std::vector<float> fy = Transformed(y);
    const std::vector<float> fsum = Transformed(sum);
    const double dAllowance = 1e-12 * (SumOfMagnitudes(x) + SumOfMagnitudes(y));
    for (int32_t i = 0; i < n; ++i) {
        const double dExpected = static_cast<double>(fx[i]) + fy[i];
        const double dRounding = std::ldexp(std::fabs(fx[i]) + std::fabs(fy[i]) + std::fabs(fsum[i]), -24);
        EXPECT_NEAR(dExpected, fsum[i], dRounding + dAllowance) << "position " << i;
    }
}

}
