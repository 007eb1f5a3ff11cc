#include "reference_host/tonewerk/tonewerk_interface.h"

#include <gtest/gtest.h>

#include <string.h>
#include <vector>

namespace {

// The caller's own copy: the factory compares contents, not addresses.
struct IIDBytes {
    unsigned char bytes[16];
};

IIDBytes CopyOfHostFFTIID()
{
    IIDBytes iid;
    memcpy(iid.bytes, &IID_IHostFFT, sizeof iid.bytes);
    return iid;
}

TEST(TonewerkCreateInterface, AnswersOneTransformForTheHostFFTIdentifier)
{
    const IIDBytes iid = CopyOfHostFFTIID();
    IHostFFT* pFFT = TonewerkCreateInterface(iid.bytes);
    ASSERT_NE(nullptr, pFFT);
    EXPECT_EQ(pFFT, TonewerkCreateInterface(&IID_IHostFFT)) << "the module has one object";

    std::vector<float> values = {1, 2, 3, 4};
    pFFT->PreTransform(4, values.data());
    pFFT->Transform(4, 1, values.data());
    EXPECT_EQ((std::vector<float>{10, -2, 0, 2}), values);
}

// One byte off anywhere, so a comparison of part of the identifier fails here.
TEST(TonewerkCreateInterface, RefusesAnIdentifierOneByteOff)
{
    for (size_t i = 0; i < 16; ++i) {
        IIDBytes iid = CopyOfHostFFTIID();
        iid.bytes[i] ^= 0x01;
        EXPECT_EQ(nullptr, TonewerkCreateInterface(iid.bytes)) << "byte " << i;
    }
}

TEST(TonewerkCreateInterface, RefusesNoIdentifier)
{
    EXPECT_EQ(nullptr, TonewerkCreateInterface(nullptr));
}

}
