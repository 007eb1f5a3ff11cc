// The DLL's own logarithm against the C runtime's log that the levels were
// first made with: the same bits for every positive finite double tried.
#include "sonabar/spectrum/natural_log.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

uint64_t Bits(double dValue)
{
    uint64_t nBits;
    memcpy(&nBits, &dValue, sizeof nBits);
    return nBits;
}

// The first few values whose two logarithms differ, with both results.
void ExpectSameAsRuntimeLog(const std::vector<double>& values)
{
    int nDifferent = 0;
    for (double dValue : values) {
        const double dOwn = NaturalLog(dValue);
        const double dRuntime = log(dValue);
        if (Bits(dOwn) != Bits(dRuntime) && ++nDifferent <= 5)
            ADD_FAILURE() << std::hexfloat << "ln " << dValue << ": " << dOwn << ", the runtime's " << dRuntime;
    }
    EXPECT_EQ(nDifferent, 0) << "of " << values.size() << " values";
}

TEST(NaturalLog, IsTheRuntimesLogAtTheEdges)
{
    const double kNearOne = 0.29;
    std::vector<double> values = {DBL_MIN, DBL_MAX, DBL_TRUE_MIN, 1.0, 2.0, 0.5, 10.0, exp(1.0), 1e-300, 1e300};
    // Both sides of where the near-one form begins and ends.
    for (double dEdge : {1.0 - kNearOne, 1.0 + kNearOne}) {
        double dBelow = dEdge, dAbove = dEdge;
        for (int i = 0; i < 1000; ++i) {
            values.push_back(dBelow = nextafter(dBelow, 0.0));
            values.push_back(dAbove = nextafter(dAbove, 2.0));
        }
        values.push_back(dEdge);
    }
    // Beyond the edge below 1, values whose log2(1 + (x - 1)) rounds the
    // other way: an edge moved out to 0.30 would give them other bits.
    values.insert(values.end(),
                  {0x1.6930cf3ba1553p-1, 0x1.67ef01cfda83cp-1, 0x1.67e62057b3284p-1, 0x1.674a81becf7c7p-1,
                   0x1.67486f7a2922ep-1, 0x1.66bf7998e1693p-1, 0x1.69b88eb9cfb87p-1, 0x1.690360e504ad9p-1});
    // Next to 1, where log2(x) alone would lose the digits.
    double dBelow = 1.0, dAbove = 1.0;
    for (int i = 0; i < 1000; ++i) {
        values.push_back(dBelow = nextafter(dBelow, 0.0));
        values.push_back(dAbove = nextafter(dAbove, 2.0));
    }
    ExpectSameAsRuntimeLog(values);
}

TEST(NaturalLog, IsTheRuntimesLogOverEveryExponent)
{
    std::mt19937_64 random(20261225);
    std::vector<double> values;
    // Any positive finite bit pattern, subnormals included.
    std::uniform_int_distribution<uint64_t> anyPositive(1, 0x7FEFFFFFFFFFFFFFull);
    for (int i = 0; i < 200000; ++i) {
        const uint64_t nBits = anyPositive(random);
        double dValue;
        memcpy(&dValue, &nBits, sizeof dValue);
        values.push_back(dValue);
    }
    // The magnitudes the levels are taken of, and around 1, densely.
    std::uniform_real_distribution<double> magnitudes(0.0, 45.0);
    std::uniform_real_distribution<double> nearOne(0.6, 1.4);
    for (int i = 0; i < 200000; ++i) {
        values.push_back(exp(magnitudes(random)));
        values.push_back(nearOne(random));
    }
    ExpectSameAsRuntimeLog(values);
}

}
