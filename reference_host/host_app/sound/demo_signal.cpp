#include "reference_host/host_app/sound/demo_signal.h"

#include <math.h>

namespace {

const double kPi = 3.14159265358979323846;
const double kSeconds = static_cast<double>(kDemoFrames) / kDemoSampleRate;

// The chord's notes (4:5:6) sit on the bins that bands 4, 5 and 6 report
// with the default 4096-sample block and 32 bands, so they stand as clean
// bars instead of leaking into their neighbours.
const double kBinHz = kDemoSampleRate / 2048.0;
const double kChordHz[] = {128 * kBinHz, 160 * kBinHz, 192 * kBinHz};
const double kChordAmplitude = 0.12;

const double kSweepLowHz = 200.0;
const double kSweepHighHz = 20000.0;
const double kSweepAmplitude = 0.4;

// The phase of a tone gliding linearly from dFromHz to dToHz over the signal.
double SweepPhase(double dSeconds, double dFromHz, double dToHz)
{
    return 2.0 * kPi * (dFromHz * dSeconds + (dToHz - dFromHz) * dSeconds * dSeconds / (2.0 * kSeconds));
}

int32_t ToHostScale(double dValue)
{
    return static_cast<int32_t>(lrint(dValue * 2147483648.0));
}

}

void DemoFrame(uint64_t nFrame, int32_t& nLeft, int32_t& nRight)
{
    const double dSeconds = static_cast<double>(nFrame) / kDemoSampleRate;
    double dChord = 0.0;
    for (double dHz : kChordHz)
        dChord += kChordAmplitude * sin(2.0 * kPi * dHz * dSeconds);
    nLeft = ToHostScale(dChord + kSweepAmplitude * sin(SweepPhase(dSeconds, kSweepLowHz, kSweepHighHz)));
    nRight = ToHostScale(dChord + kSweepAmplitude * sin(SweepPhase(dSeconds, kSweepHighHz, kSweepLowHz)));
}

size_t DemoSignal::ReadFrames(int32_t* pStereo, size_t nFrames)
{
    size_t nDone = 0;
    for (; nDone < nFrames && m_nNextFrame < kDemoFrames; ++nDone, ++m_nNextFrame)
        DemoFrame(m_nNextFrame, pStereo[2 * nDone], pStereo[2 * nDone + 1]);
    return nDone;
}
