// What the module's factory "CreateInterface" answers.
#ifndef REFERENCE_HOST_TONEWERK_TONEWERK_INTERFACE_H
#define REFERENCE_HOST_TONEWERK_TONEWERK_INTERFACE_H

#include "sonabar/include/host_interfaces.h"

// The module's one transform object when the 16 bytes at pIID are
// IID_IHostFFT; null for any other identifier and for a null pIID.
IHostFFT* TonewerkCreateInterface(const void* pIID);

#endif
