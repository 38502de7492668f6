#include "engine/text/ScriptItemizer.h"

#include <gtest/gtest.h>

#include "TextTestFonts.h"

using namespace engine;
using namespace texttest;

namespace {

struct Expected {
    std::string text;
    Script script;
    int face;
};

std::vector<Expected> Describe(std::string_view text, const std::vector<FontRun>& runs) {
    std::vector<Expected> out;
    for (const FontRun& r : runs)
        out.push_back({std::string(text.substr(r.begin, r.end - r.begin)), r.script, r.face});
    return out;
}

std::string Show(const std::vector<Expected>& runs) {
    std::string s;
    for (const auto& r : runs)
        s += "[" + r.text + "|" + ScriptTag(r.script) + "|" + std::to_string(r.face) + "]";
    return s;
}

TEST(ScriptItemizerTest, SplitsByScriptAndPicksTheFirstFaceWithEveryGlyph) {
    struct Case {
        std::shared_ptr<FontSet> (*set)();
        std::string text;
        std::vector<Expected> runs;
    } cases[] = {
        // Hindi with Latin words and digits: digits and spaces stay with the text around them.
        {DevanagariSet,
         "लेवल 12 पूरा करें, Chaatara Truck 2 में",
         {{"लेवल 12 पूरा करें, ", Script::Devanagari, kDevaDeva},
          {"Chaatara Truck 2 ", Script::Latin, kDevaSans},
          {"में", Script::Devanagari, kDevaDeva}}},
        // Leading digits take the script that follows them.
        {LatinSet, "100 सिक्के", {{"100 सिक्के", Script::Devanagari, kLatinDeva}}},
        // The Thai face has no digits: they fall back to Noto Sans inside the Thai run.
        {ThaiSet,
         "เลือก 5 ภาษา",
         {{"เลือก ", Script::Thai, kThaiThai},
          {"5 ", Script::Thai, kThaiSans},
          {"ภาษา", Script::Thai, kThaiThai}}},
        {LatinSet, "Hi ภาษาไทย", {{"Hi ", Script::Latin, kLatinSans}, {"ภาษาไทย", Script::Thai, kLatinThai}}},
        // Vietnamese, precomposed and with combining marks, is one Latin run.
        {LatinSet,
         "Chọn ngôn ngữ: tiê\u0301ng Viê\u0323t",
         {{"Chọn ngôn ngữ: tiê\u0301ng Viê\u0323t", Script::Latin, kLatinSans}}},
        {ThaiSet, "Level 3", {{"Level 3", Script::Latin, kThaiSans}}},
        {LatinSet, "12:30 !", {{"12:30 !", Script::Latin, kLatinSans}}},
    };
    for (const Case& c : cases) {
        const auto set = c.set();
        ASSERT_TRUE(set);
        const auto got = Describe(c.text, ItemizeText(*set, c.text));
        EXPECT_EQ(Show(got), Show(c.runs)) << c.text;
    }
}

TEST(ScriptItemizerTest, RunsCoverTheTextWithoutGapsOrSplitCodepoints) {
    const std::string text =
        "\xE0\xA4"
        "ab\xFF c\xE0\xB8\x81 कि";  // truncated and invalid bytes included
    const auto runs = SplitByScript(text);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().begin, 0u);
    EXPECT_EQ(runs.back().end, text.size());
    for (size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i].begin, runs[i - 1].end);
    EXPECT_TRUE(SplitByScript("").empty());
}

}  // namespace
