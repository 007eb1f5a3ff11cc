// Sonabar.dll called from host threads in every floating-point setting a
// host may have: the same levels and mono buffer as in the library's own,
// no exception raised into the host, the host's factory and transform run
// in the host's state as it was, the array's accesses in the library's
// control words with the host's x87 flags, and the host gets back its
// state with only the flags its own transform raised added and the x87
// condition codes the transform left.
//
//   sonabar_host_float_state_test SONABAR_DLL SCRIPTED_TONEWERK_DLL
#include "testing/float_state/float_state.h"
#include "testing/plain_model/plain_model.h"
#include "testing/sonabar_loading/sonabar_loading.h"
#include "testing/tonewerk_variants/scripted_transform.h"
#include "testing/win32_test_main/test_arguments.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// A host's array: the block, then the levels over its first elements. Each
// access notes the state it runs in and then raises overflow flags of its
// own, in MXCSR and, where it is masked, in the x87, which must not reach
// the host.
class BlockArray : public IHostIntArray {
public:
    explicit BlockArray(std::vector<int32_t> values) : m_values(std::move(values)) {}
    const std::vector<int32_t>& Values() const { return m_values; }
    const std::vector<FloatState>& ReadStates() const { return m_readStates; }
    const std::vector<FloatState>& WriteStates() const { return m_writeStates; }

    void Unused1() override {}
    void Unused2() override {}
    void Unused3() override {}
    void Unused4() override {}
    int32_t* GetElementPtr(int32_t nIndex) override
    {
        m_readStates.push_back(NoteAndRaise());
        return &m_values.at(nIndex);
    }
    void SetElement(int32_t nIndex, const int32_t* pValue) override
    {
        m_writeStates.push_back(NoteAndRaise());
        m_values.at(nIndex) = *pValue;
    }

private:
    static FloatState NoteAndRaise()
    {
        const FloatState state = ReadFloatState();
        FloatState raised = state;
        raised.nMxcsr |= kMxcsrOverflowFlag;
        raised.nX87Status |= kX87OverflowFlag & state.nX87Control;
        LoadFloatState(raised);
        return state;
    }

    std::vector<int32_t> m_values;
    std::vector<FloatState> m_readStates;
    std::vector<FloatState> m_writeStates;
};

struct Pair {
    float fX;
    float fY;
};

float FloatOfBits(uint32_t nBits)
{
    float f;
    memcpy(&f, &nBits, sizeof f);
    return f;
}

// Spectrum components that reach every path of the levels: the worked
// values, zero, infinities, NaNs, denormals, the largest floats and
// magnitudes of 2^64 and more, and pairs on both sides of truncation steps
// across the scale, for the scalar path and the four-lane one.
std::vector<Pair> LevelPairs()
{
    const float fInfinity = INFINITY;
    const float fQuietNaN = NAN;
    const float fSignalingNaN = FloatOfBits(0x7F800001);
    const float fDenormal = FloatOfBits(1);
    std::vector<Pair> pairs = {
        {1, 0},
        {6, 8},
        {-60, 80},
        {0, 3269017.3724721f},
        {6e6f, -8e6f},
        {0, 0},
        {-0.0f, 0},
        {fInfinity, 0},
        {0, -fInfinity},
        {fInfinity, fInfinity},
        {fQuietNaN, 1},
        {1, fSignalingNaN},
        {fDenormal, 0},
        {0, -fDenormal},
        {fDenormal, fDenormal},
        {FLT_MIN / 2, 0},
        {FLT_MAX, FLT_MAX},
        {FLT_MAX, 0},
        {-FLT_MAX, 1},
        {0x1p64f, 0},
        {0x1p63f, 0x1p63f},
        {1e30f, -1e30f},
        {0x1p-50f, 0},
        {0x1p-51f, 0x1p-51f},
    };
    for (int nLevel : {-4139, -3000, -1000, -526, -444, -2, -1, 0, 1, 39, 500, 1027, 2000, 2591}) {
        const double dMagnitude = exp((nLevel / 1.75 + 300) / 20);
        float fBelow = static_cast<float>(dMagnitude), fAbove = fBelow;
        for (int i = 0; i < 3; ++i) {
            pairs.push_back({fBelow, 0});
            pairs.push_back({fAbove * 0.6f, fAbove * 0.8f});
            fBelow = nextafterf(fBelow, 0);
            fAbove = nextafterf(fAbove, INFINITY);
        }
    }
    return pairs;
}

// The samples of a block of nSamples: pairs whose fold rounds (full scale,
// ties to even, the extremes, opposites that cancel), then full-scale
// pseudo-random ones, the same on every run.
std::vector<int32_t> FoldSamples(int32_t nSamples)
{
    std::vector<int32_t> samples = {649162754, -194739588, 33554434,  0,         33554438, 0,  INT32_MAX, INT32_MAX,
                                    INT32_MIN, INT32_MIN,  INT32_MAX, INT32_MIN, 5,        -5, -16777217, -1};
    std::mt19937 random(23);
    while (static_cast<int32_t>(samples.size()) < nSamples)
        samples.push_back(static_cast<int32_t>(random()));
    samples.resize(nSamples);
    return samples;
}

// A call's shape: nSamples and nBands, and the spectrum the transform
// leaves: pairs[k] at bin k + 1 (bin 0 is never reported).
struct Geometry {
    const char* pszName;
    int32_t nSamples;
    int32_t nBands;
    std::vector<Pair> pairs;
};

std::vector<Geometry> Geometries()
{
    const std::vector<Pair> pairs = LevelPairs();
    const int32_t nBins = static_cast<int32_t>(pairs.size()) + 1;
    const std::vector<Pair> worked = {{1, 0}, {6, 8}, {-60, 80}, {6e6f, -8e6f}, {0, 3269017.3724721f}, {3, 4}, {-1, 0}};
    // Both small ones have a band whose bin rounding down would change.
    return {{"a band for every bin", 4 * nBins, nBins, pairs},
            {"more bands than bins", 16, 6, worked},
            {"fewer bands than bins", 32, 6, worked}};
}

// What a call did: the levels, the mono buffer as the transform got it
// (its bits: a zero's sign counts), the states the array's accesses and
// the transform ran in and the state the host got back.
struct Outcome {
    std::vector<int32_t> levels;
    std::vector<uint32_t> mono;
    std::vector<FloatState> reads;
    std::vector<FloatState> writes;
    FloatState preTransform;
    FloatState transform;
    FloatState after;
};

std::vector<float> Spectrum(const Geometry& geometry)
{
    const int32_t nBins = geometry.nSamples / 4;
    std::vector<float> spectrum(2 * nBins, 1000.0f);
    for (int32_t k = 1; k < nBins; ++k) {
        spectrum[k] = geometry.pairs[k - 1].fX;
        spectrum[k + nBins] = geometry.pairs[k - 1].fY;
    }
    return spectrum;
}

// One call of GetFFTSp from a host whose state is host. Only the call runs
// in it; the test's own arithmetic runs in the state it started with.
Outcome CallFromHost(PFN_GetFFTSp pfnGetFFTSp, ScriptedTransform* pTransform, const Geometry& geometry,
                     const FloatState& host)
{
    const std::vector<float> spectrum = Spectrum(geometry);
    memcpy(pTransform->spectrum, spectrum.data(), spectrum.size() * sizeof(float));
    BlockArray array(FoldSamples(geometry.nSamples));
    Outcome outcome;
    const FloatState own = ReadFloatState();
    LoadFloatState(host);
    pfnGetFFTSp(nullptr, &array, geometry.nSamples, geometry.nBands);
    outcome.after = ReadFloatState();
    LoadFloatState(own);
    outcome.levels.assign(array.Values().begin(), array.Values().begin() + geometry.nBands);
    outcome.reads = array.ReadStates();
    outcome.writes = array.WriteStates();
    outcome.mono.resize(pTransform->nPoints);
    memcpy(outcome.mono.data(), pTransform->mono, outcome.mono.size() * sizeof(float));
    outcome.preTransform = pTransform->preTransformState;
    outcome.transform = pTransform->transformState;
    return outcome;
}

// An exception Sonabar.dll let through ends the test here, named.
LONG CALLBACK ReportException(EXCEPTION_POINTERS* pException)
{
    const DWORD nCode = pException->ExceptionRecord->ExceptionCode;
    if (nCode >= EXCEPTION_FLT_DENORMAL_OPERAND && nCode <= EXCEPTION_FLT_UNDERFLOW)
        fprintf(stderr, "x87 exception 0x%08lx reached the host\n", nCode);
    else if (nCode == STATUS_FLOAT_MULTIPLE_FAULTS || nCode == STATUS_FLOAT_MULTIPLE_TRAPS)
        fprintf(stderr, "SSE exception 0x%08lx reached the host\n", nCode);
    return EXCEPTION_CONTINUE_SEARCH;
}

std::string Hex(const FloatState& state)
{
    char szText[64];
    snprintf(szText, sizeof szText, "MXCSR %04x, x87 control %04x, status %04x", state.nMxcsr, state.nX87Control,
             state.nX87Status);
    return szText;
}

// Each of an array's accesses ran in the library's control words, with
// the x87 flags nX87Seen set and the MXCSR flags nMxcsrUnseen clear; the
// first that did not, or none.
std::string FirstAccessOutOfLine(const std::vector<FloatState>& states, uint16_t nX87Seen, uint32_t nMxcsrUnseen)
{
    const HostFloatSetting& library = kHostFloatSettings[0];
    for (const FloatState& state : states) {
        if ((state.nMxcsr & ~kMxcsrFlags) != library.nMxcsr || state.nX87Control != library.nX87Control ||
            (state.nX87Status & nX87Seen) != nX87Seen || (state.nMxcsr & nMxcsrUnseen) != 0)
            return Hex(state);
    }
    return "none";
}

TEST(SonabarHostFloatState, EveryHostSettingGetsTheLibrarysLevelsAndItsOwnStateBack)
{
    AddVectoredExceptionHandler(1, ReportException);
    const HMODULE hTonewerk = LoadLibraryA(TestArgument(1).c_str());
    ASSERT_TRUE(hTonewerk != nullptr);
    typedef void*(__cdecl * PFN_CreateInterface)(const void*);
    const auto pfnCreateInterface =
        reinterpret_cast<PFN_CreateInterface>(reinterpret_cast<void*>(GetProcAddress(hTonewerk, "CreateInterface")));
    ASSERT_TRUE(pfnCreateInterface != nullptr);
    ScriptedTransform* pTransform = static_cast<ScriptedTransform*>(pfnCreateInterface(&IID_IHostFFT));
    const std::vector<Geometry> geometries = Geometries();

    // The library's own setting, the first, is the reference.
    std::vector<Outcome> reference;
    for (const HostFloatSetting& setting : kHostFloatSettings) {
        SCOPED_TRACE(setting.pszName);
        // A new load for each setting, whose first call runs the factory.
        const LoadedSonabar sonabar = LoadSonabar(TestArgument(0));
        ASSERT_TRUE(sonabar.pfnGetFFTSp != nullptr);
        const int32_t nFactoryCalls = pTransform->nFactoryCalls;
        const FloatState host = HostFloatState(setting);
        pTransform->nMxcsrRaised = kMxcsrZeroDivideFlag;
        pTransform->nX87Raised = (kX87ZeroDivideFlag & setting.nX87Control) | kX87Unordered;
        FloatState raised = host;
        raised.nMxcsr |= pTransform->nMxcsrRaised;
        raised.nX87Status |= pTransform->nX87Raised;
        for (size_t i = 0; i < geometries.size(); ++i) {
            SCOPED_TRACE(geometries[i].pszName);
            const Outcome outcome = CallFromHost(sonabar.pfnGetFFTSp, pTransform, geometries[i], host);
            if (reference.size() <= i)
                reference.push_back(outcome);
            EXPECT_EQ(outcome.levels, reference[i].levels);
            EXPECT_EQ(outcome.mono, reference[i].mono);
            EXPECT_EQ(Hex(outcome.preTransform), Hex(host));
            EXPECT_EQ(Hex(outcome.transform), Hex(host));
            EXPECT_EQ(Hex(outcome.after), Hex(raised));
            // The accesses see the host's x87 flags, and those its transform
            // raised once it has run, but in MXCSR only the library's.
            EXPECT_EQ(outcome.reads.size(), static_cast<size_t>(geometries[i].nSamples));
            EXPECT_EQ(FirstAccessOutOfLine(outcome.reads, host.nX87Status & kX87Flags, kMxcsrDenormalFlag), "none");
            EXPECT_EQ(outcome.writes.size(), static_cast<size_t>(geometries[i].nBands));
            EXPECT_EQ(FirstAccessOutOfLine(outcome.writes, raised.nX87Status & kX87Flags, pTransform->nMxcsrRaised),
                      "none");
        }
        EXPECT_EQ(pTransform->nFactoryCalls, nFactoryCalls + 1);
        EXPECT_EQ(Hex(pTransform->factoryState), Hex(host));
        FreeLibrary(sonabar.hModule);
    }

    // The reference is the contract's.
    for (size_t i = 0; i < geometries.size(); ++i) {
        const Geometry& geometry = geometries[i];
        SCOPED_TRACE(geometry.pszName);
        const std::vector<float> spectrum = Spectrum(geometry);
        const int32_t nBins = geometry.nSamples / 4;
        for (int32_t j = 0; j < geometry.nBands; ++j) {
            const int32_t nBin = PlainBandBin(j, geometry.nSamples, geometry.nBands);
            EXPECT_EQ(reference[i].levels[j], PlainBinLevel(spectrum[nBin], spectrum[nBin + nBins])) << "band " << j;
        }
        const std::vector<int32_t> samples = FoldSamples(geometry.nSamples);
        ASSERT_EQ(reference[i].mono.size(), samples.size() / 2);
        for (size_t k = 0; k < reference[i].mono.size(); ++k) {
            const float fMono = static_cast<float>((static_cast<double>(samples[2 * k]) + samples[2 * k + 1]) / 2);
            uint32_t nBits;
            memcpy(&nBits, &fMono, sizeof nBits);
            EXPECT_EQ(reference[i].mono[k], nBits) << "point " << k;
        }
    }
    FreeLibrary(hTonewerk);
}

}
