/*
 * Checks the text made from counts, decimals and shares against strings written out by hand. One
 * table keeps the language fixed and walks the size of the count from the smallest to the largest
 * int64; the other varies the language and compares the full number with its short form. Single
 * checks then cover rounding of decimals and percentages.
 */
#include "game/screens/CountText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Chaatara::Game::FormatDecimal;
using Chaatara::Game::FormatNumber;
using Chaatara::Game::GetTextCount;
using Orlenta::ELanguage;

TEST(CountTextTest, FormatsEveryRange) {
    struct Case {
        int64_t count;
        const char* text;
    };
    // Short forms start at 1,000,000 and cut instead of rounding: 1999999 gives "1.9M", not "2M",
    // and 1050000 gives "1M" because a zero decimal is dropped. Negative counts are written out
    // however large; the int64 minimum is there because its magnitude does not fit in an int64. Qa
    // is the last unit, so the maximum runs on to "9223.3Qa".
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
    for (const Case& c : cases) EXPECT_EQ(GetTextCount(c.count, ELanguage::en), c.text) << c.count;
}

// Each language's grouping and decimal mark, the same in the short counts
// and the written-out numbers.
TEST(CountTextTest, NumbersFollowTheLanguage) {
    struct Case {
        ELanguage lang;
        int64_t value;
        const char* number;
        const char* count;
    };
    // Hindi groups the last three digits and then pairs, so 1234567 becomes "12,34,567". Below a
    // million, and for negatives, both columns must be equal.
    const Case cases[] = {
        {ELanguage::en, 1234567, "1,234,567", "1.2M"},
        {ELanguage::ms, 999999, "999,999", "999,999"},
        {ELanguage::hi, 1234567, "12,34,567", "1.2M"},
        {ELanguage::hi, 123456, "1,23,456", "1,23,456"},
        {ELanguage::hi, 1000, "1,000", "1,000"},
        {ELanguage::hi, -12345678901, "-12,34,56,78,901", "-12,34,56,78,901"},
        {ELanguage::vi, 1234567, "1.234.567", "1,2M"},
        {ELanguage::vi, 5000, "5.000", "5.000"},
        {ELanguage::th, 100, "100", "100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.lang), c.number) << c.value;
        EXPECT_EQ(GetTextCount(c.value, c.lang), c.count) << c.value;
    }
    // At most the decimals asked for, rounded, no trailing zeros.
    EXPECT_EQ(FormatDecimal(22.772278, 1, ELanguage::en), "22.8");
    EXPECT_EQ(FormatDecimal(22.772278, 1, ELanguage::vi), "22,8");
    EXPECT_EQ(FormatDecimal(12.5, 1, ELanguage::en), "12.5");
    EXPECT_EQ(FormatDecimal(100.0, 1, ELanguage::en), "100");
    // Decimals round, unlike the short counts, and a negative value that rounds to zero must lose
    // its minus sign.
    EXPECT_EQ(FormatDecimal(0.04, 1, ELanguage::en), "0");
    EXPECT_EQ(FormatDecimal(-0.04, 1, ELanguage::en), "0");
    EXPECT_EQ(FormatDecimal(6.5, 2, ELanguage::hi), "6.5");
    EXPECT_EQ(FormatDecimal(123456.25, 2, ELanguage::hi), "1,23,456.25");
    // A share as a percentage, one decimal at most (the current language: English here).
    EXPECT_EQ(Chaatara::Game::FormatPercent(0.22772278), "22.8%");
    EXPECT_EQ(Chaatara::Game::FormatPercent(0.125), "12.5%");
    EXPECT_EQ(Chaatara::Game::FormatPercent(1.0), "100%");
}

}  // namespace
