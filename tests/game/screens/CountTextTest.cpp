/*
 * Checks the short text of a count at the edges of each range: grouped digits below a million,
 * then one cut-off decimal with a suffix.
 */
#include "game/screens/CountText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Chaatara::Game::GetTextCount;

TEST(CountTextTest, FormatsEveryRange) {
    struct Case {
        int64_t count;
        const char* text;
    };
    // Decimals are cut, not rounded: 1999999 gives 1.9M, and 1050000 gives 1M because a zero
    // decimal is dropped. Negative counts keep all their digits down to the smallest 64-bit value,
    // whose positive counterpart does not fit the type.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234, "1,234"},
        {12345, "12,345"},
        {123456, "123,456"},
        {999999, "999,999"},
        {-1, "-1"},
        {-1234, "-1,234"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
        {1000000, "1M"},
        {1050000, "1M"},
        {1234567, "1.2M"},
        {1999999, "1.9M"},
        {2000000, "2M"},
        {999999999, "999.9M"},
        {1000000000, "1B"},
        {1999999999, "1.9B"},
        {12500000000, "12.5B"},
        {999999999999, "999.9B"},
        {1000000000000, "1T"},
        {3300000000000, "3.3T"},
        {999999999999999, "999.9T"},
        {1000000000000000, "1Qa"},
        {1100000000000000, "1.1Qa"},
        {std::numeric_limits<int64_t>::max(), "9223.3Qa"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetTextCount(c.count), c.text) << c.count;
}

}  // namespace
