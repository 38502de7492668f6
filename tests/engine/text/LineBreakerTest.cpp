/*
 * Checks where text may be cut, once for line breaks and once for graphemes. The functions under
 * test return offsets; Cut turns these into pieces and Join turns the pieces into one string, so a
 * wrong break shows up as readable text in the failure message.
 */
#include "engine/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The breaks are byte offsets in rising order, excluding the end of the text. The rest after the
// last one is added as a piece of its own: "Choose language" with a break at 7 gives "Choose " and
// "language".
std::vector<std::string> Cut(const std::string& text, const std::vector<size_t>& breaks) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t b : breaks) {
        parts.push_back(text.substr(start, b - start));
        start = b;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Puts a bar after every piece, the last included, so that {"a", "b"} reads "a|b|" and an extra
// empty piece would still be visible.
std::string Join(const std::vector<std::string>& parts) {
    std::string s;
    for (const auto& p : parts) s += p + "|";
    return s;
}

TEST(LineBreakerTest, ThaiBreaksBetweenWordsOtherScriptsAfterSpaces) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;  // the pieces between break opportunities
    } cases[] = {
        {"เลือกภาษา", {"เลือก", "ภาษา"}},
        {"เริ่มวันใหม่", {"เริ่ม", "วัน", "ใหม่"}},
        {"สวัสดีครับ", {"สวัสดี", "ครับ"}},
        {"ก๋วยเตี๋ยวน้ำใส", {"ก๋วยเตี๋ยว", "น้ำ", "ใส"}},
        {"ขายดี 5 ชาม", {"ขาย", "ดี ", "5 ", "ชาม"}},
        {"Choose language", {"Choose ", "language"}},
        {"well-known  truck", {"well-known  ", "truck"}},  // spaces only, never after a hyphen
        {"नया दिन शुरू करें।", {"नया ", "दिन ", "शुरू ", "करें।"}},
        {"Chọn ngôn ngữ", {"Chọn ", "ngôn ", "ngữ"}},
        {"one", {"one"}},
    };
    // Spaces stay at the end of the piece before them. A break reported at the very end would show
    // as an empty last piece, "one||" instead of "one|", so the table rules that out too.
    for (const Case& c : cases) {
        EXPECT_EQ(Join(Cut(c.text, FindLineBreaks(c.text))), Join(c.lines)) << c.text;
    }
    EXPECT_TRUE(FindLineBreaks("").empty());
}

TEST(LineBreakerTest, GraphemeBreaksKeepMarksWithTheirLetters) {
    const std::string thai = "น้ำใส";
    EXPECT_EQ(Join(Cut(thai, FindGraphemeBreaks(thai))), Join({"น้ำ", "ใ", "ส"}));
    // The last letter is an e followed by two combining marks: three code points in five bytes
    // that must stay in one piece.
    const std::string viet = "ngữ e\u0302\u0301";
    EXPECT_EQ(Join(Cut(viet, FindGraphemeBreaks(viet))), Join({"n", "g", "ữ", " ", "e\u0302\u0301"}));
    const std::string hindi = "कि";
    EXPECT_EQ(Join(Cut(hindi, FindGraphemeBreaks(hindi))), Join({"कि"}));
}

}  // namespace
