// The ticks of the picture's axes: round steps, labels with the decimals
// their step needs, and every tick from 0 to the axis' end, the end's own
// included.
#ifndef REFERENCE_HOST_HOST_APP_PICTURE_AXIS_TICKS_H
#define REFERENCE_HOST_HOST_APP_PICTURE_AXIS_TICKS_H

#include <string>
#include <vector>

// 1, 2 or 5 times a power of ten, so that dSpan holds at most nMaxSteps steps.
double TickStep(double dSpan, int nMaxSteps);

// A tick's value with as many decimals as its step needs.
std::string TickLabel(double dValue, double dStep);

// 0, dStep, 2 dStep, ... up to dSpan, which is a tick when a step ends there.
std::vector<double> TicksFromZero(double dSpan, double dStep);

#endif
