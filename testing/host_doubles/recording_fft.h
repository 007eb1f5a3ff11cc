// An IHostFFT that writes every call into an event log, keeps the input it
// was handed, and lets the test decide what the transform leaves behind.
#ifndef TESTING_HOST_DOUBLES_RECORDING_FFT_H
#define TESTING_HOST_DOUBLES_RECORDING_FFT_H

#include "sonabar/include/host_interfaces.h"

#include <functional>
#include <string>
#include <vector>

class RecordingFFT : public IHostFFT {
public:
    explicit RecordingFFT(std::vector<std::string>& log) : m_log(log) {}

    // Run by Transform on the buffer; leaves it as it is when empty.
    std::function<void(int32_t nPoints, float* pData)> transform;

    // The buffer as PreTransform received it.
    std::vector<float> input;
    // Whether Transform got the buffer PreTransform got.
    bool bSameBuffer = false;

    void Unused1() override { m_log.push_back("IHostFFT::Unused1"); }
    void Unused2() override { m_log.push_back("IHostFFT::Unused2"); }

    // "Transform 512 1"
    void Transform(int32_t nPoints, int32_t nMode, float* pData) override
    {
        m_log.push_back("Transform " + std::to_string(nPoints) + " " + std::to_string(nMode));
        bSameBuffer = pData == m_pPreTransformed;
        if (transform)
            transform(nPoints, pData);
    }

    // "PreTransform 512"
    void PreTransform(int32_t nPoints, float* pData) override
    {
        m_log.push_back("PreTransform " + std::to_string(nPoints));
        input.assign(pData, pData + nPoints);
        m_pPreTransformed = pData;
    }

private:
    std::vector<std::string>& m_log;
    const float* m_pPreTransformed = nullptr;
};

#endif
