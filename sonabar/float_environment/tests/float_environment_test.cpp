// The library's floating-point environment, entered from each host setting:
// the library's arithmetic gives its own results and raises nothing into
// the host, which gets back exactly the state it had.
#include "sonabar/float_environment/float_environment.h"
#include "testing/float_state/float_state.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// Results that differ where the rounding, a flush or the x87's precision
// differs, and operations each of which traps where its exception is
// unmasked: volatile, so that they are made here and not by the compiler.
struct Results {
    double dThird;
    double dTenth;
    double dHalfDenormal;
    double dDenormalIn;
    long double ldThird;
    long double ldTenth;
    float fOverflow;
    double dInvalid;
    double dZeroDivide;
};

Results Compute()
{
    // A third rounds down to nearest, a tenth up.
    volatile double dOne = 1.0, dThree = 3.0, dTen = 10.0, dZero = 0.0;
    volatile double dMin = DBL_MIN, dDenormal = DBL_TRUE_MIN;
    volatile long double ldOne = 1.0L, ldThree = 3.0L, ldTen = 10.0L;
    volatile float fMax = FLT_MAX;
    Results results;
    results.dThird = dOne / dThree;
    results.dTenth = dOne / dTen;
    results.dHalfDenormal = dMin * 0.5;
    results.dDenormalIn = dDenormal * 2.0;
    results.ldThird = ldOne / ldThree;
    results.ldTenth = ldOne / ldTen;
    results.fOverflow = fMax * fMax;
    results.dInvalid = dZero / dZero;
    results.dZeroDivide = dOne / dZero;
    return results;
}

void ExpectSameResults(const Results& results, const Results& expected)
{
    EXPECT_EQ(results.dThird, expected.dThird);
    EXPECT_EQ(results.dTenth, expected.dTenth);
    EXPECT_EQ(results.dHalfDenormal, expected.dHalfDenormal);
    EXPECT_EQ(results.dDenormalIn, expected.dDenormalIn);
    EXPECT_EQ(results.ldThird, expected.ldThird);
    EXPECT_EQ(results.ldTenth, expected.ldTenth);
    EXPECT_EQ(results.fOverflow, expected.fOverflow);
    EXPECT_NE(results.dInvalid, results.dInvalid);
    EXPECT_EQ(results.dZeroDivide, expected.dZeroDivide);
}

// state, entered and left around Compute(): what the library's
// environment was, what it computed, and what the host got back.
struct Bracket {
    FloatState before;
    FloatState inside;
    Results results;
    FloatState after;
};

Bracket ComputeInLibraryEnvironment(const FloatState& state)
{
    const FloatState own = ReadFloatState();
    Bracket bracket;
    LoadFloatState(state);
    bracket.before = ReadFloatState();
    CallerFloatEnvironment caller;
    EnterLibraryFloatEnvironment(&caller);
    bracket.inside = ReadFloatState();
    bracket.results = Compute();
    LeaveLibraryFloatEnvironment(&caller);
    bracket.after = ReadFloatState();
    LoadFloatState(own);
    return bracket;
}

// This program starts in the library's environment.
const Results& LibraryResults()
{
    static const Results results = Compute();
    return results;
}

TEST(FloatEnvironment, LibraryArithmeticIsItsOwnInEveryHostSettingAndLeavesTheHostsState)
{
    LibraryResults();
    for (const HostFloatSetting& setting : kHostFloatSettings) {
        SCOPED_TRACE(setting.pszName);
        const Bracket bracket = ComputeInLibraryEnvironment(HostFloatState(setting));
        const FloatState& host = bracket.before;
        EXPECT_EQ(bracket.inside.nMxcsr, kLibraryMxcsr);
        EXPECT_EQ(bracket.inside.nX87Control, kLibraryX87Control);
        ExpectSameResults(bracket.results, LibraryResults());
        EXPECT_EQ(bracket.after, host) << std::hex << "MXCSR " << bracket.after.nMxcsr << " for " << host.nMxcsr
                                       << ", x87 control " << bracket.after.nX87Control << " for " << host.nX87Control
                                       << ", status " << bracket.after.nX87Status << " for " << host.nX87Status;
    }
}

TEST(FloatEnvironment, AnX87ExceptionTheHostLeftPendingIsNeitherRaisedInsideNorLost)
{
    // A zero divide flagged while unmasked: pending, with the error summary.
    const FloatState pending = {kLibraryMxcsr, 0x037B, kX87ZeroDivideFlag | 0x0080};
    const Bracket bracket = ComputeInLibraryEnvironment(pending);
    EXPECT_EQ(bracket.inside.nX87Status & 0x00FF, 0);
    ExpectSameResults(bracket.results, LibraryResults());
    EXPECT_EQ(bracket.after, bracket.before);
    EXPECT_EQ(bracket.before.nX87Status & 0x00FF, pending.nX87Status);
}

}
