/*
 * Checks the seeded generator shared by the process, its integer and float ranges, and the random
 * uids. A seed fixes the whole sequence, so tests can name exact results or compare two runs. Each
 * test seeds first, since the state left by another would otherwise change its draws.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

using namespace engine;

TEST(RandomTest, SeededDrawsAreFixedOnEveryPlatform) {
    // Values worked out from the Mersenne Twister's reference definition and
    // our own range mapping, not from this library.
    Random::Seed(5489);
    // 5489 is the default seed of the standard 32-bit Mersenne Twister, and this is its well-known
    // first output.
    EXPECT_EQ(Random::NextU32(), 3499211612u);

    // All draws down to the last float continue one sequence: adding, removing or reordering one
    // changes the expected values after it.
    Random::Seed(20260101);
    std::vector<int> tens, small;
    for (int i = 0; i < 8; ++i) tens.push_back(Random::Range(0, 10));
    for (int i = 0; i < 6; ++i) small.push_back(Random::Range(-3, 4));
    EXPECT_EQ(tens, (std::vector<int>{6, 4, 3, 1, 4, 2, 3, 2}));
    EXPECT_EQ(small, (std::vector<int>{0, -3, -1, 0, 1, -2}));
    // The width of this range does not fit an int, so a plain signed max - min would overflow.
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), -919490622);
    EXPECT_FLOAT_EQ(Random::Value(), 0.8947084483f);

    // Reseeding replays the same sequence.
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 50; ++i) {
            // Whole numbers below 1000 are exact in a float, so the comparison of both runs loses
            // nothing.
            v.push_back(static_cast<float>(Random::Range(0, 1000)));
            v.push_back(Random::Range(-2.5f, 7.0f));
        }
        return v;
    };
    Random::Seed(7);
    const auto first = draw();
    Random::Seed(7);
    EXPECT_EQ(draw(), first);
}

TEST(RandomTest, RangesStayInBoundsAndDegenerateRangesAnswerMin) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        const float f = Random::Range(1.5f, 2.0f);
        ASSERT_GE(f, 1.5f);
        // A float range may return its upper end, while an integer range excludes it.
        ASSERT_LE(f, 2.0f);
        const float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        const int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    EXPECT_EQ(Random::Range(5, 5), 5);
    // With max at or below min the answer is min, even where the difference would overflow, as in
    // the next line.
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(Random::Range(4, 5), 4);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, UidIsCapitalsAndDigitsAndLeavesTheSharedGeneratorAlone) {
    Random::Seed(99);
    // The first number after the seed. Getting it again after reseeding and making two uids proves
    // that they drew nothing from this generator.
    const uint32_t expected = Random::NextU32();
    Random::Seed(99);
    const std::string a = Random::RandomUid(32);
    const std::string b = Random::RandomUid(32);
    EXPECT_EQ(Random::NextU32(), expected);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Random::RandomUid(0).empty());

    std::set<char> chars;
    for (int i = 0; i < 200; ++i)
        for (char c : Random::RandomUid(10)) {
            ASSERT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;
            chars.insert(c);
        }
    // 2000 draws reach every one of the 36 symbols.
    EXPECT_EQ(chars.size(), 36u);

    // Half the characters are digits (a coin between letter and digit), not
    // 10 in 36 as a uniform draw over all symbols would give.
    int digits = 0;
    // A fair coin gives about 10000 digits, well inside 9000 to 11000; a uniform draw over 36
    // symbols would give about 5556.
    const int total = 20000;
    for (char c : Random::RandomUid(total)) digits += (c >= '0' && c <= '9');
    EXPECT_GT(digits, total * 45 / 100);
    EXPECT_LT(digits, total * 55 / 100);
}

}  // namespace
