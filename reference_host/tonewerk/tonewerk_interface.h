// What the module's factory "CreateInterface" answers.
#ifndef TONEWERK_TONEWERK_INTERFACE_H
#define TONEWERK_TONEWERK_INTERFACE_H

#include "host_interfaces.h"

// The module's one transform object when the 16 bytes at pIID are
// IID_IHostFFT; null for any other identifier and for a null pIID.
IHostFFT* TonewerkCreateInterface(const void* pIID);

#endif
