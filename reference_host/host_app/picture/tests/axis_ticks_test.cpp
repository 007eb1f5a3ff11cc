#include "reference_host/host_app/picture/axis_ticks.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Labels(double dSpan, int nMaxSteps)
{
    const double dStep = TickStep(dSpan, nMaxSteps);
    std::vector<std::string> labels;
    for (double dValue : TicksFromZero(dSpan, dStep))
        labels.push_back(TickLabel(dValue, dStep));
    return labels;
}

using L = std::vector<std::string>;

// Round steps from 0, and the axis' end ticked when a step ends there: the
// demo's 5 s, an 8 kHz file's 4 kHz.
TEST(AxisTicksTest, TicksRunInRoundStepsFromZeroToTheEnd)
{
    const struct {
        double dSpan;
        int nMaxSteps;
        std::vector<std::string> labels;
    } kCases[] = {
        {5.0, 8, L{"0", "1", "2", "3", "4", "5"}},
        {4.0, 5, L{"0", "1", "2", "3", "4"}},
        {24.0, 5, L{"0", "5", "10", "15", "20"}},
        {22.05, 5, L{"0", "5", "10", "15", "20"}},
        {0.3, 8, L{"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30"}},
        // One block of 4096 samples at 44.1 kHz.
        {2048 / 44100.0, 8, L{"0.00", "0.01", "0.02", "0.03", "0.04"}},
        {320.0, 6, L{"0", "100", "200", "300"}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Labels(c.dSpan, c.nMaxSteps), c.labels) << c.dSpan;
}

}
