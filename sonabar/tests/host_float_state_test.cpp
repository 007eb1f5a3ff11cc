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
#include "testing/host_doubles/recording_int_array.h"
#include "testing/plain_model/plain_model.h"
#include "testing/sonabar_loading/sonabar_loading.h"
#include "testing/tonewerk_variants/scripted_tonewerk.h"
#include "testing/win32_test_main/test_arguments.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// What a host's array access does besides its work: it notes the state it
// runs in and then raises overflow flags of its own, in MXCSR and, where it
// is masked, in the x87, which must not reach the host.
FloatState NoteAndRaise()
{
    const FloatState state = ReadFloatState();
    FloatState raised = state;
    raised.nMxcsr |= kMxcsrOverflowFlag;
    raised.nX87Status |= kX87OverflowFlag & state.nX87Control;
    LoadFloatState(raised);
    return state;
}

// What the host's transform raises, as its own arithmetic would: status
// flags in MXCSR and the x87 status word, and the x87's condition codes.
// An x87 flag raised must be masked, or it would be pending.
struct Raised {
    uint32_t nMxcsr;
    uint16_t nX87;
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

// One call of GetFFTSp from a host whose state is host, through the block
// of geometry in a host's array and the scripted transform, which notes
// the state it runs in, leaves the geometry's spectrum and raises what
// raised says. Only the call runs in the host's state; the test's own
// arithmetic runs in the state it started with.
Outcome CallFromHost(PFN_GetFFTSp pfnGetFFTSp, RecordingFFT& transform, const Geometry& geometry,
                     const FloatState& host, const Raised& raised)
{
    const std::vector<float> spectrum = Spectrum(geometry);
    Outcome outcome;
    transform.preTransform = [&outcome](int32_t, float*) { outcome.preTransform = ReadFloatState(); };
    transform.transform = [&outcome, &spectrum, raised](int32_t nPoints, float* pData) {
        outcome.transform = ReadFloatState();
        memcpy(pData, spectrum.data(), std::min(static_cast<size_t>(nPoints), spectrum.size()) * sizeof(float));
        FloatState state = outcome.transform;
        state.nMxcsr |= raised.nMxcsr;
        state.nX87Status |= raised.nX87;
        LoadFloatState(state);
    };
    RecordingIntArray array(FoldSamples(geometry.nSamples));
    array.onGetElementPtr = [&outcome](int32_t) { outcome.reads.push_back(NoteAndRaise()); };
    array.onSetElement = [&outcome](int32_t) { outcome.writes.push_back(NoteAndRaise()); };
    const FloatState own = ReadFloatState();
    LoadFloatState(host);
    pfnGetFFTSp(nullptr, &array, geometry.nSamples, geometry.nBands);
    outcome.after = ReadFloatState();
    LoadFloatState(own);
    transform.preTransform = nullptr;
    transform.transform = nullptr;
    outcome.levels.assign(array.Values().begin(), array.Values().begin() + geometry.nBands);
    outcome.mono.resize(transform.input.size());
    memcpy(outcome.mono.data(), transform.input.data(), outcome.mono.size() * sizeof(float));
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
    const auto pfnGetScriptedTonewerk = reinterpret_cast<PFN_GetScriptedTonewerk>(
        reinterpret_cast<void*>(GetProcAddress(hTonewerk, "GetScriptedTonewerk")));
    ASSERT_TRUE(pfnGetScriptedTonewerk != nullptr);
    ScriptedTonewerk& tonewerk = *pfnGetScriptedTonewerk();
    int32_t nFactoryCalls = 0;
    FloatState factoryState = {};
    tonewerk.factory = [&nFactoryCalls, &factoryState]() {
        factoryState = ReadFloatState();
        ++nFactoryCalls;
    };
    const std::vector<Geometry> geometries = Geometries();

    // The library's own setting, the first, is the reference.
    std::vector<Outcome> reference;
    for (const HostFloatSetting& setting : kHostFloatSettings) {
        SCOPED_TRACE(setting.pszName);
        // A new load for each setting, whose first call runs the factory.
        const LoadedSonabar sonabar = LoadSonabar(TestArgument(0));
        ASSERT_TRUE(sonabar.pfnGetFFTSp != nullptr);
        const int32_t nFactoryCallsBefore = nFactoryCalls;
        const FloatState host = HostFloatState(setting);
        const Raised byTransform = {kMxcsrZeroDivideFlag,
                                    static_cast<uint16_t>((kX87ZeroDivideFlag & setting.nX87Control) | kX87Unordered)};
        FloatState raised = host;
        raised.nMxcsr |= byTransform.nMxcsr;
        raised.nX87Status |= byTransform.nX87;
        for (size_t i = 0; i < geometries.size(); ++i) {
            SCOPED_TRACE(geometries[i].pszName);
            const Outcome outcome =
                CallFromHost(sonabar.pfnGetFFTSp, tonewerk.transform, geometries[i], host, byTransform);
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
            EXPECT_EQ(FirstAccessOutOfLine(outcome.writes, raised.nX87Status & kX87Flags, byTransform.nMxcsr), "none");
        }
        EXPECT_EQ(nFactoryCalls, nFactoryCallsBefore + 1);
        EXPECT_EQ(Hex(factoryState), Hex(host));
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
    tonewerk.factory = nullptr;
    FreeLibrary(hTonewerk);
}

}
