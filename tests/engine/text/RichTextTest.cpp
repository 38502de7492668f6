/*
 * Parses marked-up text into styled spans and compares the result with a compact notation that
 * Describe writes. One table covers the accepted tags, their nesting, and the malformed tags that
 * must come out as ordinary text. Two further tests check how the scale factor affects sizes and
 * that plain text leaves tags alone.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A compact picture of the spans: text, then the style that differs from the
// base: b, i, s<size>, c<rrggbbaa>, l<link id>.
std::string Describe(const RichText& rich, const SpanStyle& base) {
    std::string out;
    for (const TextSpan& span : rich.spans) {
        out += "[" + span.text;
        const SpanStyle& s = span.style;
        // Bold and italic are written whenever they are set; size and colour only where they
        // differ from the base.
        if (s.bold) out += "|b";
        if (s.italic) out += "|i";
        // The cast drops any fraction, so the table can only tell whole sizes apart.
        if (s.size != base.size) out += "|s" + std::to_string(static_cast<int>(s.size));
        if (!(s.color == base.color)) {
            // Eight hex digits and the terminating zero need nine characters.
            char hex[10];
            std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", s.color.r, s.color.g, s.color.b, s.color.a);
            out += std::string("|c") + hex;
        }
        // A link is an index into the text's list of links, and a negative value means the span
        // has none.
        if (s.link >= 0) out += "|l" + rich.links[s.link];
        out += "]";
    }
    return out;
}

TEST(RichTextTest, TagTable) {
    SpanStyle base;
    // Relative sizes in the table build on this 40: +10 gives 50, 150% gives 60 and 0.5em gives
    // 20. The alpha of 200 is c8 in hex, which is why six-digit colours end in c8.
    base.size = 40;
    base.color = {255, 255, 255, 200};
    // Nested tags of one kind form a stack: closing the inner size 20 brings back the outer 10,
    // and only the second closing tag returns to the base. Where a tag is refused, its text is
    // kept character by character and the style stays as it was.
    struct Case {
        const char* markup;
        const char* spans;
    } cases[] = {
        {"plain", "[plain]"},
        {"", ""},
        {"a<b>bc</b>d", "[a][bc|b][d]"},
        {"<B>x</B>", "[x|b]"},
        {"<i>x</i><b><i>y</i></b>", "[x|i][y|b|i]"},
        {"<b><i>x</b>y</i>", "[x|b|i][y|i]"},  // each closing tag ends its own kind
        {"<b>open to the end", "[open to the end|b]"},
        {"<size=20>s</size>n", "[s|s20][n]"},
        {"<size=+10>s</size>", "[s|s50]"},
        {"<size=-10>s</size>", "[s|s30]"},
        {"<size=150%>s</size>", "[s|s60]"},
        {"<size=0.5em>s</size>", "[s|s20]"},
        {"<size=24px>s</size>", "[s|s24]"},
        {"<size=10><size=20>a</size>b</size>c", "[a|s20][b|s10][c]"},
        {"<color=#FF8000>o</color>", "[o|cff8000c8]"},  // six digits keep the current alpha
        {"<color=#ff800080>o</color>", "[o|cff800080]"},
        {"<color=\"#00FF00\">g</color>", "[g|c00ff00c8]"},
        {"<color=#111111>a<color=#222222>b</color>c</color>", "[a|c111111c8][b|c222222c8][c|c111111c8]"},
        {"see <link=\"tos\">terms</link> and <link=pp>privacy</link>",
         "[see ][terms|ltos][ and ][privacy|lpp]"},
        {"<link=\"https://x.test/a?b=c>d\">u</link>", "[u|lhttps://x.test/a?b=c>d]"},
        {"<b><link=\"a\">x</link></b>", "[x|b|la]"},
        // Malformed or unknown: shown as text.
        {"a < b > c", "[a < b > c]"},
        {"<u>x</u>", "[<u>x</u>]"},
        {"</b>x", "[</b>x]"},
        {"<b>x</i></b>", "[x</i>|b]"},
        {"<b=1>x", "[<b=1>x]"},
        {"</b=1>", "[</b=1>]"},
        {"<color=#12345>x", "[<color=#12345>x]"},
        {"<color=#GG0000>x", "[<color=#GG0000>x]"},
        {"<color=red>x", "[<color=red>x]"},
        {"<color>x", "[<color>x]"},
        {"<size=abc>x", "[<size=abc>x]"},
        {"<size=0>x", "[<size=0>x]"},
        {"<size=>x", "[<size=>x]"},
        {"<link=\"\">x</link>", "[<link=\"\">x</link>]"},
        {"<link=\"open>x", "[<link=\"open>x]"},
        {"<b", "[<b]"},
        {"<", "[<]"},
        {"<<b>x</b>", "[<][x|b]"},
        {"<foo<b>x</b>", "[<foo][x|b]"},
        {"<>", "[<>]"},
        {"< b>x", "[< b>x]"},
        // Carriage returns dropped, tabs become spaces, newlines kept.
        {"a\r\nb\tc", "[a\nb c]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(ParseRichText(c.markup, base), base), c.spans) << c.markup;
    }
}

TEST(RichTextTest, ScaleAppliesToAbsoluteAndRelativeSizesButNotToProportions) {
    SpanStyle base;
    base.size = 80;  // already scaled by 2
    // With a scale of 2, the absolute 20 becomes 40 and +5 adds 10 to 80, giving 90. The 50% is
    // taken from the base, which is already scaled, so it gives 40 and must not be doubled again.
    const RichText rich = ParseRichText("<size=20>a</size><size=+5>b</size><size=50%>c</size>", base, 2.0f);
    ASSERT_EQ(rich.spans.size(), 3u);
    EXPECT_EQ(rich.spans[0].style.size, 40);
    EXPECT_EQ(rich.spans[1].style.size, 90);
    EXPECT_EQ(rich.spans[2].style.size, 40);
}

TEST(RichTextTest, PlainTextKeepsTags) {
    SpanStyle base;
    const RichText rich = PlainRichText("<b>x</b>\ty", base);
    ASSERT_EQ(rich.spans.size(), 1u);
    // The tags survive as text, but the tab still becomes a space, as it does in parsed text.
    EXPECT_EQ(rich.spans[0].text, "<b>x</b> y");
    EXPECT_EQ(rich.spans[0].style, base);
}

}  // namespace
