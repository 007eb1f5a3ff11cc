// The export as a host sees it: the library loaded as a module, so each
// test starts from a fresh first-call latch. The module takes its kernel
// services from the stand-in linked into this program.
#include "sonabar/include/get_fft_sp.h"

#include "testing/platform_standin/platform_standin.h"
#include "testing/host_doubles/recording_fft.h"
#include "testing/host_doubles/recording_int_array.h"

#include <gtest/gtest.h>

#include <string.h>

#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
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

// UBSan's function-type check gives every module it instruments
// descriptions of function types (_ZTIF..., _ZTSF...); built without type
// information, the library has none of its own.
bool IsSanitizerTypeDescription(const std::string& name)
{
#ifdef SONABAR_SANITIZED
    return name.rfind("_ZTIF", 0) == 0 || name.rfind("_ZTSF", 0) == 0;
#else
    (void)name;
    return false;
#endif
}

// The names a shared object defines in its dynamic symbol table: what any
// program that loads it can find.
std::set<std::string> DefinedDynamicSymbols(const char* pszPath)
{
    std::ifstream file(pszPath, std::ios::binary);
    const std::vector<char> image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    Elf64_Ehdr header;
    if (image.size() < sizeof header)
        return names;
    memcpy(&header, image.data(), sizeof header);
    if (memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        return names;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    memcpy(sections.data(), image.data() + header.e_shoff, sections.size() * sizeof(Elf64_Shdr));
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_type != SHT_DYNSYM)
            continue;
        const char* pszNames = image.data() + sections[section.sh_link].sh_offset;
        for (size_t i = 0; i < section.sh_size / sizeof(Elf64_Sym); ++i) {
            Elf64_Sym symbol;
            memcpy(&symbol, image.data() + section.sh_offset + i * sizeof symbol, sizeof symbol);
            const std::string name = pszNames + symbol.st_name;
            if (symbol.st_shndx != SHN_UNDEF && ELF64_ST_BIND(symbol.st_info) != STB_LOCAL &&
                !IsSanitizerTypeDescription(name))
                names.insert(name);
        }
    }
    return names;
}

TEST(SonabarModule, DefinesOnlyGetFFTSp)
{
    EXPECT_EQ(DefinedDynamicSymbols(SONABAR_MODULE_PATH), std::set<std::string>{"GetFFTSp"});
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
    // of those calls ran the transform. Every double writes to the one log.
    int CallRepeatedly(int nCalls)
    {
        int nTransforms = 0;
        for (int i = 0; i < nCalls; ++i) {
            RecordingIntArray array(std::vector<int32_t>(16, 1000), standin::Log());
            m_pfnGetFFTSp(nullptr, &array, 16, 2);
            nTransforms += static_cast<int>(std::count(standin::Log().begin(), standin::Log().end(), "Transform 8 1"));
            m_log.insert(m_log.end(), standin::Log().begin(), standin::Log().end());
            standin::Log().clear();
        }
        return nTransforms;
    }

    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(m_log.begin(), m_log.end(), entry));
    }

    void* m_hModule = nullptr;
    PFN_GetFFTSp m_pfnGetFFTSp = nullptr;
    Log m_log; // everything the calls did
    RecordingFFT m_fft{standin::Log()};
};

TEST_F(LoadedLibrary, AcquiresOnceAndKeepsTheTransform)
{
    g_pFactoryResult = &m_fft;
    LoadTonewerk(true);

    EXPECT_EQ(CallRepeatedly(5), 5);
    EXPECT_EQ(Count("GetModuleHandle Tonewerk"), 1);
    EXPECT_EQ(Count("CreateInterface"), 1);
    EXPECT_EQ(m_log.front(), "GetModuleHandle Tonewerk") << "acquisition comes before anything else";
    EXPECT_TRUE(standin::DebugOutput().empty());
}

struct FailureCase {
    const char* pszWhy;
    bool bModule;
    bool bFactory;
};

void PrintTo(const FailureCase& c, std::ostream* pStream)
{
    *pStream << c.pszWhy;
}

class FailedAcquisition : public LoadedLibrary, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedAcquisition, IsReportedOnceAndNeverRetried)
{
    const FailureCase& c = GetParam();
    if (c.bModule)
        LoadTonewerk(c.bFactory);
    EXPECT_EQ(CallRepeatedly(4), 0);
    // One line, GetVexaIF's: sonabar/transform_lookup/tests/vexa_if_test.cpp
    // holds each line's bytes.
    EXPECT_EQ(standin::DebugOutput().size(), 1u);
    EXPECT_EQ(Count("GetModuleHandle Tonewerk"), 1);

    // Loading Tonewerk later changes nothing: there is no second attempt.
    g_pFactoryResult = &m_fft;
    LoadTonewerk(true);
    EXPECT_EQ(CallRepeatedly(2), 0);
    EXPECT_EQ(Count("GetModuleHandle Tonewerk"), 1);
    EXPECT_EQ(standin::DebugOutput().size(), 1u);
    EXPECT_EQ(Count("SetElement 0 = 0"), 6);
    EXPECT_EQ(Count("SetElement 1 = 0"), 6);
}

INSTANTIATE_TEST_SUITE_P(EachFailure, FailedAcquisition,
                         ::testing::Values(FailureCase{"NoModule", false, false}, FailureCase{"NoFactory", true, false},
                                           FailureCase{"NullFactory", true, true}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.pszWhy);
                         });

}
