// The spectrum by its definition, in double: the oracle of the reference
// transform's tests and the transform of the test variants of Tonewerk.
#ifndef TESTING_PLAIN_DFT_PLAIN_DFT_H
#define TESTING_PLAIN_DFT_PLAIN_DFT_H

#include <stdint.h>

#include <vector>

struct DftBin {
    double dReal;
    double dImag;
};

// Bins 0 to n/2 - 1 of sum over j of x_j * e^(-2*pi*i*j*k/n).
std::vector<DftBin> DirectDFT(const std::vector<float>& values);

// e^(-2*pi*i*q/n) with q reduced modulo n first, so large products stay exact.
DftBin UnitRoot(int64_t q, int64_t n);

#endif
