// An IHostFFT, the one double of the host's transform in C++: every call
// goes into an event log, when the test gives one, it keeps the input it
// was handed, and it runs what the test hands it for each call. The
// Tonewerk variants of testing/ hand it out too, each with what its
// transform does.
#ifndef TESTING_HOST_DOUBLES_RECORDING_FFT_H
#define TESTING_HOST_DOUBLES_RECORDING_FFT_H

#include "sonabar/include/host_interfaces.h"

#include <functional>
#include <string>
#include <vector>

class RecordingFFT : public IHostFFT {
public:
    RecordingFFT() = default;
    explicit RecordingFFT(std::vector<std::string>& log) : m_pLog(&log) {}

    // Run first by PreTransform and by Transform on the buffer, in the
    // state the call came in: what the transform leaves in the buffer, and
    // what a test notes or changes as a host's own code would. Transform
    // leaves the buffer as it is when transform is empty.
    std::function<void(int32_t nPoints, float* pData)> preTransform;
    std::function<void(int32_t nPoints, float* pData)> transform;

    // The buffer as PreTransform received it.
    std::vector<float> input;
    // Whether Transform got the buffer PreTransform got.
    bool bSameBuffer = false;

    void Unused1() override { Note("IHostFFT::Unused1"); }
    void Unused2() override { Note("IHostFFT::Unused2"); }

    // "Transform 512 1"
    void Transform(int32_t nPoints, int32_t nMode, float* pData) override
    {
        if (transform)
            transform(nPoints, pData);
        Note("Transform " + std::to_string(nPoints) + " " + std::to_string(nMode));
        bSameBuffer = pData == m_pPreTransformed;
    }

    // "PreTransform 512"
    void PreTransform(int32_t nPoints, float* pData) override
    {
        if (preTransform)
            preTransform(nPoints, pData);
        Note("PreTransform " + std::to_string(nPoints));
        input.assign(pData, pData + nPoints);
        m_pPreTransformed = pData;
    }

private:
    void Note(const std::string& entry)
    {
        if (m_pLog)
            m_pLog->push_back(entry);
    }

    std::vector<std::string>* m_pLog = nullptr;
    const float* m_pPreTransformed = nullptr;
};

#endif
