// The scripted Tonewerk.dll as a test sees it: a __cdecl factory that
// hands out the one transform for IID_IHostFFT, the shared double, and
// runs what the test sets here. The test scripts what the transform does
// and notes (host_doubles/recording_fft.h) and reads the double between
// calls; the module's second export, GetScriptedTonewerk, gives it this
// object.
#ifndef TESTING_TONEWERK_VARIANTS_SCRIPTED_TONEWERK_H
#define TESTING_TONEWERK_VARIANTS_SCRIPTED_TONEWERK_H

#include "testing/host_doubles/recording_fft.h"

#include <functional>

struct ScriptedTonewerk {
    // What CreateInterface hands out.
    RecordingFFT transform;
    // Run first by every call of CreateInterface, in the state it came in.
    std::function<void()> factory;
};

// The module's export of that name.
typedef ScriptedTonewerk*(__cdecl* PFN_GetScriptedTonewerk)();

#endif
