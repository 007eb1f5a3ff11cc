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
// Stays null until the fake factory runs, so it also tells whether the factory was reached.
const void* g_pReceivedIID;
void* g_pFactoryResult;
// One past g_nModule, so it is neither null nor the module's handle: returning the handle by
// mistake would fail the comparison. It is only compared, never dereferenced.
IHostFFT* const kTransform = reinterpret_cast<IHostFFT*>(&g_nModule + 1);

void* HOST_STDCALL CreateInterface(const void* pIID)
{
    standin::Log().push_back("CreateInterface");
    g_pReceivedIID = pIID;
    return g_pFactoryResult;
}

// The fake modules, the log and the factory's globals outlive a test, so each test starts by
// clearing them.
class GetVexaIFTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void Reset()
    {
        standin::Reset();
        g_pReceivedIID = nullptr;
        g_pFactoryResult = nullptr;
    }
    // Without the factory the module is still found by name, but the export lookup answers null,
    // which isolates the second failure.
    void LoadModule(bool bWithFactory)
    {
        standin::AddModule("Tonewerk", &g_nModule);
        if (bWithFactory)
            standin::AddExport(&g_nModule, "CreateInterface", reinterpret_cast<void*>(&CreateInterface));
    }
    IHostFFT* Acquire() { return GetVexaIF("Tonewerk", "CreateInterface", &IID_IHostFFT); }
};

// The three lines, byte for byte: Shift-JIS's black square, 0x81 0xA1,
// then the text and a lone line feed. Where they are made; the tests of the
// layers above check that a failure sends one of them.
const std::string kNoModule = "\x81\xA1"
                              "ERROR - hDLL==NULL - GetVexaIF GetModuleHandle\n";
const std::string kNoFactory = "\x81\xA1"
                               "ERROR - CreateInterface==NULL - GetVexaIF GetProcAddress\n";
const std::string kNullFactory = "\x81\xA1"
                                 "ERROR - pGuid==NULL - GetVexaIF CreateInterface\n";

struct LookupFailure {
    const char* pszWhy;
    bool bModule;
    bool bFactory;
    // The calls expected before the debugger output; the loop appends that last entry, which all
    // the rows share.
    Log calls;
    std::string line;
};

TEST_F(GetVexaIFTest, EachFailureSendsItsLineAndSkipsTheLaterSteps)
{
    const LookupFailure cases[] = {
        {"module not loaded", false, false, {"GetModuleHandle Tonewerk"}, kNoModule},
        {"module without factory",
         true,
         false,
         {"GetModuleHandle Tonewerk", "GetProcAddress CreateInterface"},
         kNoFactory},
        {"factory answers null",
         true,
         true,
         {"GetModuleHandle Tonewerk", "GetProcAddress CreateInterface", "CreateInterface"},
         kNullFactory},
    };
    for (const LookupFailure& c : cases) {
        Reset();
        if (c.bModule)
            LoadModule(c.bFactory);
        EXPECT_EQ(Acquire(), nullptr) << c.pszWhy;
        Log expected = c.calls;
        expected.push_back("OutputDebugString");
        EXPECT_EQ(standin::Log(), expected) << c.pszWhy;
        EXPECT_EQ(standin::DebugOutput(), Log{c.line}) << c.pszWhy;
        if (c.bFactory) {
            EXPECT_EQ(g_pReceivedIID, &IID_IHostFFT) << c.pszWhy;
        }
    }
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

// There is no Reset between the two calls, so both lines accumulate. The first call finds no
// module; the second finds "Other" but no "Make", and its line still says CreateInterface.
TEST_F(GetVexaIFTest, MessagesDoNotEchoTheNames)
{
    EXPECT_EQ(GetVexaIF("Other", "Make", &IID_IHostFFT), nullptr);
    standin::AddModule("Other", &g_nModule);
    EXPECT_EQ(GetVexaIF("Other", "Make", &IID_IHostFFT), nullptr);
    EXPECT_EQ(standin::DebugOutput(), (Log{kNoModule, kNoFactory}));
}

TEST(IIDHostFFT, HasTheStandardByteLayout)
{
    const unsigned char bytes[16] = {0xE4, 0xF2, 0x23, 0x9B, 0x1E, 0x59, 0xBE, 0x44,
                                     0x9F, 0x59, 0x0E, 0x53, 0x02, 0xEC, 0x79, 0x4E};
    // Must hold before memcmp reads 16 bytes from the object.
    ASSERT_EQ(sizeof(IID_IHostFFT), 16u);
    EXPECT_EQ(std::memcmp(&IID_IHostFFT, bytes, 16), 0);
}

}
