// The array the host hands the library: its elements and nothing past them.
#include "reference_host/host_app/plugin/host_int_array.h"

#include <gtest/gtest.h>

namespace {

TEST(HostIntArrayTest, GivesItsElementsAndNothingOutsideThem)
{
    HostIntArray array(3);
    array.Values() = {10, 20, 30};
    IHostIntArray& host = array;
    // Addresses are compared, not values, so a pointer to a copy would fail.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(host.GetElementPtr(i), &array.Values()[i]) << i;
    const int32_t nLevel = -525;
    host.SetElement(2, &nLevel);
    // 3 is the first index past the end.
    for (int32_t nOutside : {-1, 3, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(host.GetElementPtr(nOutside), nullptr) << nOutside;
        host.SetElement(nOutside, &nLevel);
    }
    // With -525 in element 2 alone, the writes outside changed nothing.
    EXPECT_EQ(array.Values(), (std::vector<int32_t>{10, 20, -525}));
}

}
