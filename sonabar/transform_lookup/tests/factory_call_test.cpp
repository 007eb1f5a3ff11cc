// A factory is called the same way whoever removes its argument.
#include "sonabar/transform_lookup/factory_call.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<void*> g_entryFrames;

void* Answer(const void* pArgument)
{
    g_entryFrames.push_back(__builtin_frame_address(0));
    return const_cast<void*>(pArgument);
}

extern "C" void* CdeclFactory(const void* pArgument)
{
    return Answer(pArgument);
}

#if defined(_WIN32) && defined(__i386__)
extern "C" __stdcall void* StdcallFactory(const void* pArgument)
{
    return Answer(pArgument);
}
#endif

// Calls the factory from one call site several times: had a call left the
// stack moved, the next one would enter at another frame address.
void ExpectBalancedCalls(void* pfnFactory)
{
    g_entryFrames.clear();
    int nArgument = 0;
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(CallFactory(pfnFactory, &nArgument), &nArgument);
    ASSERT_EQ(g_entryFrames.size(), 4u);
    for (void* pFrame : g_entryFrames)
        EXPECT_EQ(pFrame, g_entryFrames[0]);
}

TEST(CallFactory, CdeclFactory)
{
    ExpectBalancedCalls(reinterpret_cast<void*>(&CdeclFactory));
}

#if defined(_WIN32) && defined(__i386__)
TEST(CallFactory, StdcallFactory)
{
    ExpectBalancedCalls(reinterpret_cast<void*>(&StdcallFactory));
}
#endif

}
