// Placeholders of localized texts: "{n}" takes the n-th argument; anything
// else, including a placeholder without its argument, stays as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/LanguageUtility.h"

namespace {

using Orlenta::LanguageUtility;

TEST(PlaceholderTest, FillsNumberedPlaceholders) {
    struct Case {
        std::string text;
        std::vector<std::string> args;
        std::string expected;
    };
    const Case cases[] = {
        {"Lv. {0}", {"3"}, "Lv. 3"},
        {"{1} then {0}", {"a", "b"}, "b then a"},
        {"{0}ไม่พอ", {"เหรียญ"}, "เหรียญไม่พอ"},
        {"{0} and {0}", {"x"}, "x and x"},
        {"missing {1}", {"x"}, "missing {1}"},
        {"not a {placeholder} {} {-1}", {"x"}, "not a {placeholder} {} {-1}"},
        {"open {0", {"x"}, "open {0"},
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        {"", {"x"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageUtility::FillPlaceholders(c.text, c.args), c.expected) << c.text;
}

}  // namespace
