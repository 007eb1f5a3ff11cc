// The logarithm the levels are made of.
#ifndef SONABAR_SPECTRUM_NATURAL_LOG_H
#define SONABAR_SPECTRUM_NATURAL_LOG_H

#if defined(_WIN32) && defined(__i386__)
// ln(dValue) for a positive finite dValue, to the bit what the mingw-w64
// runtime's log gives. The DLL links no C runtime, and an imported log would
// make the levels depend on the msvcrt.dll of each user's Windows, so it
// carries its own.
double NaturalLog(double dValue);
#else
#include <math.h>

inline double NaturalLog(double dValue)
{
    return log(dValue);
}
#endif

#endif
