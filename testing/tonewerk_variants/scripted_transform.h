// The transform of the scripted Tonewerk.dll, as a test sees it: host code
// that notes the floating-point state it runs in, keeps the buffer it is
// handed, leaves the spectrum the test wrote into it, and sets the status
// flags and x87 condition codes the test asks for, as a host's own
// arithmetic would. Its module's
// CreateInterface hands out the one object; the test reads and sets its
// members between calls.
#ifndef TESTING_TONEWERK_VARIANTS_SCRIPTED_TRANSFORM_H
#define TESTING_TONEWERK_VARIANTS_SCRIPTED_TRANSFORM_H

#include "sonabar/include/host_interfaces.h"
#include "testing/float_state/float_state.h"

const int32_t kScriptedMaxPoints = 1024;

class ScriptedTransform : public IHostFFT {
public:
    void Unused1() override;
    void Unused2() override;
    void Transform(int32_t nPoints, int32_t nMode, float* pData) override;
    void PreTransform(int32_t nPoints, float* pData) override;

    // Set by the test: what Transform leaves in the buffer's first
    // nPoints (at most kScriptedMaxPoints), and the bits it sets in MXCSR
    // and the x87 status word: flags, and the x87's condition codes. An x87
    // flag raised must be masked, or it would be pending.
    float spectrum[kScriptedMaxPoints];
    uint32_t nMxcsrRaised;
    uint16_t nX87Raised;

    // The buffer as PreTransform got it, its count and the state it ran
    // in; the state Transform ran in; the state of the factory's latest
    // call and the number of its calls.
    float mono[kScriptedMaxPoints];
    int32_t nPoints;
    FloatState preTransformState;
    FloatState transformState;
    FloatState factoryState;
    int32_t nFactoryCalls;
};

#endif
