// The export as a host sees it: the library loaded as a module, so each
// test starts from a fresh first-call latch. The module takes its kernel
// services from the stand-in linked into this program.
#include "spectrum/get_fft_sp.h"

#include "platform/standin/platform_standin.h"
#include "recording_fft.h"
#include "recording_int_array.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

int g_nModule; // its address stands for the module's handle
void* g_pFactoryResult;

void* CreateInterface(const void*)
{
    standin::Log().push_back("CreateInterface");
    return g_pFactoryResult;
}

class LoadedLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        standin::Reset();
        g_pFactoryResult = nullptr;
        m_hModule = dlopen(SONABAR_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_hModule, nullptr) << dlerror();
        m_pfnGetFFTSp = reinterpret_cast<PFN_GetFFTSp>(dlsym(m_hModule, "GetFFTSp"));
        ASSERT_NE(m_pfnGetFFTSp, nullptr);
    }
    void TearDown() override
    {
        // Unloading comes before the allocation check, so memory the module releases on unload
        // does not count as live.
        if (m_hModule)
            dlclose(m_hModule);
        EXPECT_EQ(standin::LiveAllocations(), 0);
    }

    void LoadTonewerk(bool bWithFactory)
    {
        standin::AddModule("Tonewerk", &g_nModule);
        if (bWithFactory)
            standin::AddExport(&g_nModule, "CreateInterface", reinterpret_cast<void*>(&CreateInterface));
    }

    // Calls the export nCalls times on a small block and returns how many
    // of those calls ran the transform.
    int CallRepeatedly(int nCalls)
    {
        int nTransforms = 0;
        for (int i = 0; i < nCalls; ++i) {
            // 16 interleaved samples fold to 8 mono points, hence the "Transform 8 1" entry.
            RecordingIntArray array(std::vector<int32_t>(16, 1000), standin::Log());
            m_pfnGetFFTSp(nullptr, &array, 16, 2);
            nTransforms += static_cast<int>(std::count(standin::Log().begin(), standin::Log().end(), "Transform 8 1"));
            m_log.insert(m_log.end(), standin::Log().begin(), standin::Log().end());
            // Emptied after every call, or the next pass would copy the same entries into m_log
            // again and inflate Count.
            standin::Log().clear();
        }
        return nTransforms;
    }

    int Count(const std::string& entry) const { return static_cast<int>(std::count(m_log.begin(), m_log.end(), entry)); }

    void* m_hModule = nullptr;
    PFN_GetFFTSp m_pfnGetFFTSp = nullptr;
    Log m_log; // everything the calls did
};

TEST_F(LoadedLibrary, ExportsOnlyGetFFTSp)
{
    // These are mangled names with the parameter types in them, so they have to follow any change
    // of the two signatures.
    EXPECT_EQ(dlsym(m_hModule, "_Z9GetVexaIFPKcS0_PK7HostIID"), nullptr);
    EXPECT_EQ(dlsym(m_hModule, "_Z13WriteSpectrumP8IHostFFTP13IHostIntArrayii"), nullptr);
}

TEST_F(LoadedLibrary, AcquiresOnceAndKeepsTheTransform)
{
    // The transform records into this log of its own, so its five runs are counted here and not in
    // m_log.
    std::vector<std::string> fftLog;
    RecordingFFT fft(fftLog);
    g_pFactoryResult = &fft;
    LoadTonewerk(true);

    CallRepeatedly(5);
    EXPECT_EQ(Count("GetModuleHandle Tonewerk"), 1);
    EXPECT_EQ(Count("CreateInterface"), 1);
    EXPECT_EQ(m_log.front(), "GetModuleHandle Tonewerk") << "acquisition comes before anything else";
    EXPECT_EQ(std::count(fftLog.begin(), fftLog.end(), "Transform 8 1"), 5);
    EXPECT_TRUE(standin::DebugOutput().empty());
}

struct FailureCase {
    const char* pszWhy;
    bool bModule;
    bool bFactory;
    const char* pszMessage;
};

TEST_F(LoadedLibrary, FailedAcquisitionIsReportedOnceAndNeverRetried)
{
    // The literals are split after \xA1 because a hex escape takes every hex digit that follows,
    // and the E of ERROR is one.
    const FailureCase cases[] = {
        { "no module", false, false, "\x81\xA1" "ERROR - hDLL==NULL - GetVexaIF GetModuleHandle\n" },
        { "no factory", true, false, "\x81\xA1" "ERROR - CreateInterface==NULL - GetVexaIF GetProcAddress\n" },
        { "null factory", true, true, "\x81\xA1" "ERROR - pGuid==NULL - GetVexaIF CreateInterface\n" },
    };
    for (const FailureCase& c : cases) {
        // The framework runs SetUp and TearDown once per test, not per case, so the module is
        // reloaded by hand; the last load is left to the framework's own TearDown.
        TearDown();
        SetUp();
        // The fixture object outlives the reload, so the previous case's entries would still be
        // counted.
        m_log.clear();
        if (c.bModule)
            LoadTonewerk(c.bFactory);
        EXPECT_EQ(CallRepeatedly(4), 0) << c.pszWhy;
        EXPECT_EQ(standin::DebugOutput(), Log { c.pszMessage }) << c.pszWhy;
        EXPECT_EQ(Count("GetModuleHandle Tonewerk"), 1) << c.pszWhy;

        // Loading Tonewerk later changes nothing: there is no second attempt.
        std::vector<std::string> fftLog;
        RecordingFFT fft(fftLog);
        g_pFactoryResult = &fft;
        LoadTonewerk(true);
        EXPECT_EQ(CallRepeatedly(2), 0) << c.pszWhy;
        EXPECT_EQ(Count("GetModuleHandle Tonewerk"), 1) << c.pszWhy;
        // Four calls before and two after the late load, each writing level 0 to both bands, make
        // 6.
        EXPECT_EQ(Count("SetElement 0 = 0"), 6) << c.pszWhy;
        EXPECT_EQ(Count("SetElement 1 = 0"), 6) << c.pszWhy;
    }
}

}
