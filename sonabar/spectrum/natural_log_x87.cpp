#include "sonabar/spectrum/natural_log.h"

#include <math.h>

double NaturalLog(double dValue)
{
    // ln x = ln 2 * log2 x on the x87, in extended precision, rounded once
    // to double. Within 0.29 of 1 it takes log2(1 + (x - 1)), which keeps
    // the digits of a value near 1; x - 1 is exact there.
    long double ldResult;
    const double dLessOne = dValue - 1.0;
    if (!(fabs(dLessOne) > 0.29))
        __asm__("fldln2\n\tfxch\n\tfyl2xp1" : "=t"(ldResult) : "0"(static_cast<long double>(dLessOne)) : "st(1)");
    else
        __asm__("fldln2\n\tfxch\n\tfyl2x" : "=t"(ldResult) : "0"(static_cast<long double>(dValue)) : "st(1)");
    return static_cast<double>(ldResult);
}
