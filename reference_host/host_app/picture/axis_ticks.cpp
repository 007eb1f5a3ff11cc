/*
 * Chooses round steps for an axis, lists the tick values and formats their labels; the step from
 * TickStep is meant to be passed on to the other two.
 */
#include "reference_host/host_app/picture/axis_ticks.h"

#include <math.h>
#include <stdio.h>

double TickStep(double dSpan, int nMaxSteps)
{
    const double dRough = dSpan / nMaxSteps;
    // For a span of 22.05 in at most 5 steps, dRough is 4.41 and dPower 1, so 1 and 2 are too
    // small and 5 is returned.
    const double dPower = pow(10.0, floor(log10(dRough)));
    for (double dFactor : {1.0, 2.0, 5.0})
        if (dFactor * dPower >= dRough)
            return dFactor * dPower;
    // Reached when dRough is more than 5 times the power: 7 gives 10.
    return 10.0 * dPower;
}

std::string TickLabel(double dValue, double dStep)
{
    // A step of 0.5 gives 0.30, rounded up to one decimal. The small subtraction keeps rounding
    // noise in the logarithm of 0.01 from asking for a third.
    const int nDecimals = dStep >= 1.0 ? 0 : static_cast<int>(ceil(-log10(dStep) - 1e-9));
    char text[32];
    snprintf(text, sizeof text, "%.*f", nDecimals, dValue);
    return text;
}

std::vector<double> TicksFromZero(double dSpan, double dStep)
{
    std::vector<double> ticks;
    // Within rounding, so that 5 steps of 1.0 reach 5.0 s.
    for (int i = 0; i * dStep <= dSpan * (1.0 + 1e-9); ++i)
        ticks.push_back(i * dStep);
    return ticks;
}
