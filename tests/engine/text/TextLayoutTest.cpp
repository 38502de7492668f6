/*
 * Checks how LayoutText turns text with tags into lines and runs: where it wraps, how tall lines
 * are, how they are aligned, and which link lies under a point. A layout keeps the text without
 * its tags; lines and runs refer to it by byte ranges, and each line owns a consecutive range of
 * runs. Many tests measure first in a box of size 0, which sets no limit, and derive the real box
 * or the expected numbers from that result. This keeps most expectations relative to the fonts
 * instead of fixed in pixels.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "TextTestFonts.h"
#include "engine/text/FontSet.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Shaping.h"

using namespace engine;
using namespace texttest;

namespace {

TextSettings Settings(float size = 40) {
    TextSettings s;
    s.fontSize = size;
    return s;
}

// The range is half-open and in bytes. A space at which a line wraps belongs to the line it ends,
// while a newline is not part of the empty line it closes.
std::string LineText(const TextLayout& layout, const LayoutLine& line) {
    return layout.text.substr(line.begin, line.end - line.begin);
}

TEST(TextLayoutTest, WrapsAtSpacesOnlyWhenTheBoxIsNarrowerThanThePreferredWidth) {
    const std::string text = "Choose language";
    const auto single = LayoutText(LatinSet(), text, Settings(), 0, 0);
    ASSERT_TRUE(single);
    ASSERT_EQ(single->lines.size(), 1u);
    const float preferred = single->preferredWidth;
    EXPECT_GT(preferred, 200);
    // Without a width limit nothing wraps, so the content is exactly as wide as the text would
    // like to be.
    EXPECT_EQ(single->contentWidth, preferred);
    EXPECT_EQ(single->preferredHeight, single->lines[0].height);

    // A box of exactly the preferred width must still hold the text on one line. This guards the
    // boundary; one pixel less, below, has to wrap.
    const auto fits = LayoutText(LatinSet(), text, Settings(), preferred, 100);
    EXPECT_EQ(fits->lines.size(), 1u);
    EXPECT_FALSE(fits->Overflows());

    const auto wrapped = LayoutText(LatinSet(), text, Settings(), preferred - 1, 120);
    ASSERT_EQ(wrapped->lines.size(), 2u);
    EXPECT_EQ(LineText(*wrapped, wrapped->lines[0]), "Choose ");
    EXPECT_EQ(LineText(*wrapped, wrapped->lines[1]), "language");
    EXPECT_EQ(wrapped->preferredWidth, preferred);  // does not depend on the box
    // The wrapped line may be no wider than the same words measured alone, trailing space
    // included. It is an upper bound, so a layout that leaves the space out of the width passes
    // too.
    EXPECT_LT(wrapped->lines[0].width,
              LayoutText(LatinSet(), "Choose ", Settings(), 0, 0)->preferredWidth + 0.5f);
    EXPECT_EQ(wrapped->preferredHeight, wrapped->lines[1].top + wrapped->lines[1].height);
    EXPECT_EQ(wrapped->lines[1].top, wrapped->lines[0].height);
    EXPECT_FALSE(wrapped->overflowWidth);
    EXPECT_FALSE(wrapped->overflowHeight);

    TextSettings noWrap = Settings();
    // With wrapping off, the same narrow box keeps one line and reports the excess width instead.
    noWrap.wrap = false;
    const auto clipped = LayoutText(LatinSet(), text, noWrap, preferred - 1, 100);
    EXPECT_EQ(clipped->lines.size(), 1u);
    EXPECT_TRUE(clipped->overflowWidth);
}

TEST(TextLayoutTest, WrappedParagraphsKeepEveryCharacterAndStayInsideTheBox) {
    struct Case {
        std::shared_ptr<FontSet> (*set)();
        std::string text;
        float width;
    } cases[] = {
        {LatinSet, "Mulakan hari baharu dengan trak makanan anda dan layan pelanggan yang lapar", 300},
        {DevanagariSet, "स्वादिष्ट समोसे और मसालेदार चाय के साथ नया दिन शुरू करें और ग्राहकों को खुश रखें।", 320},
        {ThaiSet, "เริ่มวันใหม่ด้วยรถขายอาหารของคุณและดูแลลูกค้าที่หิวให้มีความสุขตลอดทั้งวัน", 280},
        {LatinSet, "Bắt đầu ngày mới với xe bán đồ ăn của bạn và làm hài lòng những vị khách đói bụng", 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto layout = LayoutText(c.set(), c.text, Settings(32), c.width, 1000);
        ASSERT_GE(layout->lines.size(), 3u);
        std::string joined;
        // The break offsets are computed from the raw text. They can be compared with line.begin
        // because these cases contain no tags, so both count the same bytes. The Thai text has no
        // spaces, so its line starts depend entirely on these offsets.
        const std::vector<size_t> breaks = FindLineBreaks(c.text);
        const std::set<size_t> allowed(breaks.begin(), breaks.end());
        for (size_t i = 0; i < layout->lines.size(); ++i) {
            const LayoutLine& line = layout->lines[i];
            joined += LineText(*layout, line);
            EXPECT_LE(line.width, c.width);
            // The first line starts at offset 0, which need not be listed as a break, so only
            // later lines are checked.
            if (i > 0) {
                EXPECT_TRUE(allowed.count(line.begin)) << "line starts inside a word at " << line.begin;
                EXPECT_EQ(line.top, layout->lines[i - 1].top + layout->lines[i - 1].height);
            }
        }
        // No case contains a newline, so joining the lines must give back the whole text,
        // including the spaces at which it wrapped.
        EXPECT_EQ(joined, c.text);
        EXPECT_FALSE(layout->Overflows());
        // Makes sure the case really needed wrapping; otherwise the checks above would prove
        // little.
        EXPECT_GT(layout->preferredWidth, c.width);
    }
}

TEST(TextLayoutTest, AWordLongerThanTheBoxIsCutBetweenCharacters) {
    // The word has no space to wrap at, so a width of 90 forces cuts inside it. The height of 0
    // leaves the number of lines open.
    const auto layout = LayoutText(LatinSet(), "Pagkakaisa", Settings(40), 90, 0);
    ASSERT_GE(layout->lines.size(), 2u);
    std::string joined;
    for (const LayoutLine& line : layout->lines) {
        joined += LineText(*layout, line);
        EXPECT_LE(line.width, 90);
        // Rules out empty lines, which would satisfy the width limit and still join up to the
        // right word.
        EXPECT_GT(line.width, 0);
    }
    EXPECT_EQ(joined, "Pagkakaisa");
    EXPECT_FALSE(layout->overflowWidth);
}

TEST(TextLayoutTest, NewlinesStartLinesAndEveryLineTakesTheHeightOfItsTallestRun) {
    const auto layout =
        LayoutText(LatinSet(), "Latin\n\nไทย Thai\nbig <size=60>word</size>\n", Settings(40), 0, 0);
    // The two newlines in a row give an empty second line, and the newline at the end opens an
    // empty fifth one.
    ASSERT_EQ(layout->lines.size(), 5u);
    const float latin = layout->lines[0].height;
    EXPECT_EQ(LineText(*layout, layout->lines[1]), "");
    EXPECT_EQ(layout->lines[1].height, latin);  // an empty line has the base font's height
    EXPECT_GT(layout->lines[2].height, latin);  // Thai is taller
    // The line mixes Thai and Latin, and its height is exactly that of the Thai face at 40 pixels,
    // so the taller face sets the height and the two are not added.
    EXPECT_EQ(layout->lines[2].height, static_cast<float>(LatinSet()->LineHeight(kLatinThai, false, 40)));
    // The sizes differ by 60 / 40 = 1.5; asking for 1.4 leaves room for rounding in the font's
    // line height.
    EXPECT_GT(layout->lines[3].height, latin * 1.4f);  // the 60 px word
    EXPECT_GT(layout->lines[3].baseline, layout->lines[0].baseline);
    EXPECT_EQ(layout->lines[4].height, latin);
    float y = 0;
    for (const LayoutLine& line : layout->lines) {
        EXPECT_EQ(line.top, y);
        y += line.height;
    }
    // The sum includes both empty lines, so a newline at the end adds to the content height.
    EXPECT_EQ(layout->contentHeight, y);

    // The Thai line of a Thai set is taller than a Latin line of a Latin set.
    const auto thai = LayoutText(ThaiSet(), "เลือกภาษา", Settings(40), 0, 0);
    EXPECT_GT(thai->lines[0].height, latin);
    // Line spacing scales the advance from one line to the next.
    TextSettings spaced = Settings(40);
    spaced.lineSpacing = 1.5f;
    const auto two = LayoutText(LatinSet(), "a\nb", spaced, 0, 0);
    // The scaled advance is rounded to a whole pixel: a line height of 55 would put the second
    // line at round(82.5) = 83.
    EXPECT_EQ(two->lines[1].top, std::round(latin * 1.5f));
}

TEST(TextLayoutTest, AlignsLinesAndTheBlockInTheBox) {
    const std::string text = "Pilih bahasa\nok";
    const float boxW = 500, boxH = 300;
    auto layoutWith = [&](HAlign h, VAlign v) {
        TextSettings s = Settings(40);
        s.horizontal = h;
        s.vertical = v;
        return LayoutText(LatinSet(), text, s, boxW, boxH);
    };
    const auto topLeft = layoutWith(HAlign::Left, VAlign::Top);
    // Widths and height are taken from the top left layout, since alignment moves lines without
    // changing their size. The other layouts are checked against these numbers.
    const float w0 = topLeft->lines[0].width, w1 = topLeft->lines[1].width;
    const float h = topLeft->contentHeight;
    EXPECT_EQ(topLeft->lines[0].x, 0);
    EXPECT_EQ(topLeft->lines[0].top, 0);

    const auto center = layoutWith(HAlign::Center, VAlign::Middle);
    // Each line is centred by its own width: one 200 wide in the box of 500 starts at 150, and a
    // shorter line starts further right.
    EXPECT_NEAR(center->lines[0].x, (boxW - w0) / 2, 0.5);
    EXPECT_NEAR(center->lines[1].x, (boxW - w1) / 2, 0.5);
    EXPECT_NEAR(center->lines[0].top, (boxH - h) / 2, 0.5);
    // Run positions already include the line's offset, so code that draws or tests a run must not
    // add line.x again.
    EXPECT_EQ(center->runs[0].x, center->lines[0].x);

    const auto right = layoutWith(HAlign::Right, VAlign::Bottom);
    EXPECT_NEAR(right->lines[0].x + w0, boxW, 0.5);
    EXPECT_NEAR(right->lines[1].x + w1, boxW, 0.5);
    EXPECT_NEAR(right->lines[1].top + right->lines[1].height, boxH, 0.5);

    // Justified: wrapped lines fill the box; the last line of a paragraph does not.
    TextSettings js = Settings(32);
    js.horizontal = HAlign::Justified;
    const auto justified =
        LayoutText(LatinSet(), "Magsimula ng bagong araw kasama ang iyong trak ng pagkain", js, 400, 0);
    ASSERT_GE(justified->lines.size(), 2u);
    // Stops before the last line, which ends the paragraph and is not stretched. Writing i + 1 <
    // size also avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < justified->lines.size(); ++i) {
        const LayoutLine& line = justified->lines[i];
        // The right edge is taken from the line's last run, at firstRun + runCount - 1, because
        // stretching has to move the runs themselves and not just a width stored in the line.
        const LayoutRun& last = justified->runs[line.firstRun + line.runCount - 1];
        EXPECT_NEAR(last.x + last.width, 400, 0.5);
    }
    const LayoutLine& lastLine = justified->lines.back();
    const LayoutRun& end = justified->runs[lastLine.firstRun + lastLine.runCount - 1];
    EXPECT_LT(end.x + end.width, 399);
}

TEST(TextLayoutTest, FindsTheLinkUnderAPoint) {
    const auto layout = LayoutText(
        LatinSet(),
        "Read the <link=\"https://example.test/tos\">terms of service</link> and the <link=pp>policy</link>",
        Settings(32), 330, 0);
    // The ids are given once with quotes and once without, and both forms have to produce a link.
    // Links are numbered in text order.
    ASSERT_EQ(layout->links.size(), 2u);
    EXPECT_EQ(layout->links[0].id, "https://example.test/tos");
    EXPECT_EQ(layout->links[0].text, "terms of service");
    EXPECT_EQ(layout->links[1].text, "policy");
    // Every run of a link answers with that link, at its middle; the space
    // before it and the lines' left edges do not.
    std::set<int> seen;
    for (const LayoutRun& run : layout->runs) {
        const LayoutLine& line = layout->lines[run.line];
        const float cx = run.x + run.width / 2, cy = line.top + line.height / 2;
        // A run outside a link has a negative link index, and LinkIndexAt must answer with the
        // same value, so one comparison covers both kinds of run.
        EXPECT_EQ(layout->LinkIndexAt(cx, cy), run.link) << layout->RunText(run);
        if (run.link >= 0) seen.insert(run.line * 10 + run.link);
    }
    // Two links on one line each would give 2 entries, so a third proves that a link continues on
    // another line.
    EXPECT_GE(seen.size(), 3u) << "the first link wraps onto two lines";
    const LayoutRun* first = nullptr;
    for (const LayoutRun& run : layout->runs) {
        if (run.link == 0 && !first) first = &run;
    }
    // Has to stop the test here, because the pointer is followed in the next lines.
    ASSERT_TRUE(first);
    const LayoutLine& line = layout->lines[first->line];
    // Probes just inside the link's first run, then just outside its left and top edges, so a hit
    // area that is a few pixels too large would show up.
    EXPECT_EQ(layout->LinkAt(first->x + 2, line.top + 1)->id, "https://example.test/tos");
    EXPECT_EQ(layout->LinkAt(first->x - 2, line.top + 1), nullptr);
    EXPECT_EQ(layout->LinkAt(first->x + 2, line.top - 1), nullptr);
    EXPECT_EQ(layout->LinkAt(1, layout->lines[0].top + 1), nullptr);
    EXPECT_EQ(layout->LinkAt(1, layout->contentHeight + 5), nullptr);
}

TEST(TextLayoutTest, ReportsTextTallerThanItsBox) {
    const std::string text = "Pumili ng wika\nPilih bahasa\nChoose language";
    const auto roomy = LayoutText(LatinSet(), text, Settings(40), 600, 400);
    EXPECT_FALSE(roomy->Overflows());
    // The box is one pixel shorter than the text, the smallest whole-pixel shortage that has to be
    // reported, while the width still fits.
    const auto tight = LayoutText(LatinSet(), text, Settings(40), 600, roomy->contentHeight - 1);
    EXPECT_TRUE(tight->overflowHeight);
    EXPECT_FALSE(tight->overflowWidth);
    TextSettings centred = Settings(40);
    centred.vertical = VAlign::Middle;
    const auto overMiddle = LayoutText(LatinSet(), text, centred, 600, 60);
    // The free height is negative and is split in half: a block 150 tall in this box of 60 would
    // start at (60 - 150) / 2 = -45.
    EXPECT_LT(overMiddle->lines[0].top, 0);  // spills over both edges
}

TEST(TextLayoutTest, LayingOutTheSameTextAgainShapesNothing) {
    // Mixes three scripts, bold and a colour, so the repeat has to find the measurements of
    // several faces and styles again.
    const std::string text = "<b>आज</b> की कमाई: <color=#F2A516>1,250</color> coins — รายได้วันนี้";
    const auto first = LayoutText(LatinSet(), text, Settings(36), 400, 200);
    const uint64_t before = ShapingCallCount();
    const auto second = LayoutText(LatinSet(), text, Settings(36), 400, 200);
    EXPECT_EQ(ShapingCallCount(), before);
    ASSERT_EQ(second->runs.size(), first->runs.size());
    for (size_t i = 0; i < first->runs.size(); ++i) {
        EXPECT_EQ(second->runs[i].x, first->runs[i].x);
        EXPECT_EQ(second->runs[i].face, first->runs[i].face);
    }
    // A size one pixel larger needs new measurements. The check relies on this text not having
    // been measured at that size earlier in the same process.
    LayoutText(LatinSet(), text, Settings(37), 400, 200);
    EXPECT_GT(ShapingCallCount(), before);
}

TEST(TextLayoutTest, RunsCarryTheirFaceScriptAndStyle) {
    // The digit has no script of its own and takes the Devanagari before it, yet " 5 " is a
    // separate run because the bold tag ends there. The space after "Level" stays with the Latin
    // run, which leaves "up" alone in italics.
    const auto layout = LayoutText(DevanagariSet(), "<b>स्तर</b> 5 Level <i>up</i>", Settings(40), 0, 0);
    struct Expect {
        std::string text;
        Script script;
        int face;
        bool bold, italic;
    } expected[] = {{"स्तर", Script::Devanagari, kDevaDeva, true, false},
                    {" 5 ", Script::Devanagari, kDevaDeva, false, false},
                    {"Level ", Script::Latin, kDevaSans, false, false},
                    {"up", Script::Latin, kDevaSans, false, true}};
    // Stops on a wrong count, because the loop below indexes both arrays with the same i.
    ASSERT_EQ(layout->runs.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const LayoutRun& run = layout->runs[i];
        EXPECT_EQ(layout->RunText(run), expected[i].text);
        EXPECT_EQ(run.script, expected[i].script) << expected[i].text;
        EXPECT_EQ(run.face, expected[i].face) << expected[i].text;
        EXPECT_EQ(run.bold, expected[i].bold) << expected[i].text;
        EXPECT_EQ(run.italic, expected[i].italic) << expected[i].text;
        if (i > 0) {
            // Runs on a line touch exactly: each starts where the one before it ends, without a
            // gap or a rounding difference.
            EXPECT_EQ(run.x, layout->runs[i - 1].x + layout->runs[i - 1].width);
        }
    }
}

TEST(TextLayoutTest, ScaleMultipliesTheBaseAndTaggedSizes) {
    TextSettings s = Settings(40);
    s.scale = 2;
    const auto layout = LayoutText(LatinSet(), "a<size=20>b</size><size=50%>c</size>", s, 0, 0);
    ASSERT_EQ(layout->runs.size(), 2u);  // b and c end up the same size and are drawn together
    // The base size gives 40 * 2 = 80. The tag of 20 gives 20 * 2 = 40, and 50% of the base is
    // also 20, scaled to 40, so the last two letters can share a run.
    EXPECT_EQ(layout->runs[0].pixelSize, 80);
    EXPECT_EQ(layout->RunText(layout->runs[1]), "bc");
    EXPECT_EQ(layout->runs[1].pixelSize, 40);
    // Twice the size should give about twice the height; the factor 1.8 leaves room for rounding.
    EXPECT_GT(layout->lines[0].height,
              LayoutText(LatinSet(), "a", Settings(40), 0, 0)->lines[0].height * 1.8f);
}

}  // namespace
