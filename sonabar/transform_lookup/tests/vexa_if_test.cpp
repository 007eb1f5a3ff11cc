// Acquisition of the transform through fake modules: each failure sends its
// one line, byte for byte, and skips the later steps.
#include "sonabar/transform_lookup/vexa_if.h"

#include "testing/platform_standin/platform_standin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

int g_nModule; // its address stands for the module's handle
const void* g_pReceivedIID;
void* g_pFactoryResult;
IHostFFT* const kTransform = reinterpret_cast<IHostFFT*>(&g_nModule + 1);

void* HOST_STDCALL CreateInterface(const void* pIID)
{
    standin::Log().push_back("CreateInterface");
    g_pReceivedIID = pIID;
    return g_pFactoryResult;
}

class GetVexaIFTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        standin::Reset();
        g_pReceivedIID = nullptr;
        g_pFactoryResult = nullptr;
    }
    void LoadModule(bool bWithFactory)
    {
        standin::AddModule("Tonewerk", &g_nModule);
        if (bWithFactory)
            standin::AddExport(&g_nModule, "CreateInterface", reinterpret_cast<void*>(&CreateInterface));
    }
    IHostFFT* Acquire() { return GetVexaIF("Tonewerk", "CreateInterface", &IID_IHostFFT); }
};

TEST_F(GetVexaIFTest, ModuleNotLoaded)
{
    EXPECT_EQ(Acquire(), nullptr);
    EXPECT_EQ(standin::Log(), (Log{"GetModuleHandle Tonewerk", "OutputDebugString"}));
    EXPECT_EQ(standin::DebugOutput(), (Log{"\x81\xA1"
                                           "ERROR - hDLL==NULL - GetVexaIF GetModuleHandle\n"}));
}

TEST_F(GetVexaIFTest, ModuleWithoutFactory)
{
    LoadModule(false);
    EXPECT_EQ(Acquire(), nullptr);
    EXPECT_EQ(standin::Log(), (Log{"GetModuleHandle Tonewerk", "GetProcAddress CreateInterface", "OutputDebugString"}));
    EXPECT_EQ(standin::DebugOutput(), (Log{"\x81\xA1"
                                           "ERROR - CreateInterface==NULL - GetVexaIF GetProcAddress\n"}));
}

TEST_F(GetVexaIFTest, FactoryAnswersNull)
{
    LoadModule(true);
    EXPECT_EQ(Acquire(), nullptr);
    EXPECT_EQ(g_pReceivedIID, &IID_IHostFFT);
    EXPECT_EQ(standin::Log(), (Log{"GetModuleHandle Tonewerk", "GetProcAddress CreateInterface", "CreateInterface",
                                   "OutputDebugString"}));
    EXPECT_EQ(standin::DebugOutput(), (Log{"\x81\xA1"
                                           "ERROR - pGuid==NULL - GetVexaIF CreateInterface\n"}));
}

TEST_F(GetVexaIFTest, SuccessReturnsTheFactoryResultSilently)
{
    LoadModule(true);
    g_pFactoryResult = kTransform;
    EXPECT_EQ(Acquire(), kTransform);
    EXPECT_EQ(g_pReceivedIID, &IID_IHostFFT);
    EXPECT_EQ(standin::Log(), (Log{"GetModuleHandle Tonewerk", "GetProcAddress CreateInterface", "CreateInterface"}));
    EXPECT_TRUE(standin::DebugOutput().empty());
}

TEST_F(GetVexaIFTest, MessagesDoNotEchoTheNames)
{
    EXPECT_EQ(GetVexaIF("Other", "Make", &IID_IHostFFT), nullptr);
    standin::AddModule("Other", &g_nModule);
    EXPECT_EQ(GetVexaIF("Other", "Make", &IID_IHostFFT), nullptr);
    EXPECT_EQ(standin::DebugOutput(), (Log{"\x81\xA1"
                                           "ERROR - hDLL==NULL - GetVexaIF GetModuleHandle\n",
                                           "\x81\xA1"
                                           "ERROR - CreateInterface==NULL - GetVexaIF GetProcAddress\n"}));
}

TEST(IIDHostFFT, HasTheStandardByteLayout)
{
    const unsigned char bytes[16] = {0xE4, 0xF2, 0x23, 0x9B, 0x1E, 0x59, 0xBE, 0x44,
                                     0x9F, 0x59, 0x0E, 0x53, 0x02, 0xEC, 0x79, 0x4E};
    ASSERT_EQ(sizeof(IID_IHostFFT), 16u);
    EXPECT_EQ(std::memcmp(&IID_IHostFFT, bytes, 16), 0);
}

}
