/*
 * Places styled text in a box as lines of runs ready to draw. LayoutText parses the markup and
 * hands the spans to Layouter, which splits each paragraph into items of one style, script and
 * face, measures them piece by piece and fills line drafts up to the wrap width. LayoutText then
 * derives heights and baselines from the drafts, aligns the lines and merges neighbouring pieces
 * into runs. Positions in the text are byte offsets into the layout's own plain text, which must
 * therefore not change once Layouter has been built. Alignment needs the size of the whole
 * content, so it comes after all lines are known.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/FontSetInternal.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RichText.h"
#include "engine/text/ScriptItemizer.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// A stretch of a paragraph with one style, script and face.
struct Item {
    // Byte offsets into the whole plain text, not into the paragraph.
    size_t begin = 0, end = 0;
    Script script = Script::Latin;
    int face = 0;
    SpanStyle style;
    int pixelSize = 0;
};

// The smallest unit placed on a line: the part of one item between two
// break opportunities. A word is measured together with the spaces after it
// when they share its item, so that a slanted last letter does not add its
// overhang in the middle of a line.
struct Piece {
    size_t begin = 0, end = 0;
    size_t contentEnd = 0;   // where the trailing spaces start (end when none)
    size_t item = 0;         // index into the layouter's items
    bool space = false;      // spaces only
    bool trailing = false;   // a word followed by spaces
    float width = 0;         // advance, trailing spaces included
    float contentWidth = 0;  // without the trailing spaces
    // Covers the trailing spaces too; line heights are taken from it.
    RunMetrics metrics;
};

struct LineDraft {
    std::vector<Piece> pieces;
    // Stays 0 on a line that is empty or holds only spaces.
    size_t contentCount = 0;  // pieces up to and including the last word
    float width = 0;          // up to the last word
    float advance = 0;        // trailing spaces included
    bool paragraphEnd = false;
    size_t begin = 0, end = 0;
};

bool IsSpace(char32_t c) {
    // U+2007, the figure space, does not allow a break and so counts as part of a word. The
    // no-break space U+00A0 is not listed for the same reason.
    return c == ' ' || c == 0x200B || c == 0x3000 || (c >= 0x2000 && c <= 0x200A && c != 0x2007);
}

int PixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 1024);
}

bool SameDrawing(const Item& a, const Item& b) {
    // Compares the rounded pixel size, not the size in the style, so text of 36.2 and 36.4 can
    // share a run.
    return a.face == b.face && a.script == b.script && a.pixelSize == b.pixelSize &&
           a.style.bold == b.style.bold && a.style.italic == b.style.italic &&
           a.style.color == b.style.color && a.style.link == b.style.link;
}

class Layouter {
public:
    Layouter(FontSet& fonts, const RichText& rich, const TextSettings& settings, float boxWidth,
             TextLayout& out)
        : _fonts(fonts), _impl(fonts.Internals()), _out(out) {
        _out.text = rich.PlainText();
        size_t offset = 0;
        for (const TextSpan& span : rich.spans) {
            // The spans follow each other without gaps in the plain text: lengths 3 and 4 give [0,
            // 3) and [3, 7).
            _spans.push_back({offset, offset + span.text.size(), span.style});
            offset += span.text.size();
        }
        // A negative width turns off every wrapping test in Paragraph.
        _wrapWidth = settings.wrap && boxWidth > 0 ? boxWidth : -1;
        for (size_t i = 0; i < rich.links.size(); ++i) _out.links.push_back({rich.links[i], {}});
        for (const TextSpan& span : rich.spans) {
            // A link can span several styles, so its text is gathered from all spans that carry
            // its index.
            if (span.style.link >= 0) _out.links[span.style.link].text += span.text;
        }
    }

    void Run() {
        const std::string& text = _out.text;
        size_t start = 0;
        while (true) {
            const size_t newline = text.find('\n', start);
            const size_t end = newline == std::string::npos ? text.size() : newline;
            // An empty paragraph is laid out as well: "a\n" gives [0, 1) and [2, 2), and the
            // second becomes a blank line.
            Paragraph(start, end);
            if (newline == std::string::npos) break;
            start = newline + 1;
        }
    }

    std::vector<LineDraft>& Lines() { return _lines; }
    const std::vector<Item>& Items() const { return _items; }
    float PreferredWidth() const { return _preferredWidth; }

private:
    struct SpanRange {
        size_t begin, end;
        SpanStyle style;
    };

    void Paragraph(size_t begin, size_t end) {
        const std::string& text = _out.text;
        _paraItems = _items.size();
        const std::string_view para(text.data() + begin, end - begin);
        // Items are the overlaps of script runs and style spans, split further by face. Script
        // offsets count from the paragraph and need begin added; those of ChooseFaces already
        // count from the whole text.
        for (const ScriptRun& run : SplitByScript(para)) {
            const size_t rb = begin + run.begin, re = begin + run.end;
            for (const SpanRange& span : _spans) {
                const size_t b = std::max(rb, span.begin), e = std::min(re, span.end);
                if (b >= e) continue;
                std::vector<FontRun> faces;
                ChooseFaces(_fonts, text, b, e, run.script, span.style.bold, faces);
                for (const FontRun& f : faces) {
                    _items.push_back(
                        {f.begin, f.end, f.script, f.face, span.style, PixelSize(span.style.size)});
                }
            }
        }

        LineDraft line;
        line.begin = begin;
        float paragraphWidth = 0, paragraphAdvance = 0;
        std::vector<size_t> bounds = FindLineBreaks(para);
        for (size_t& b : bounds) b += begin;
        // FindLineBreaks gives only inner offsets, so the end is added to close the last chunk.
        // With it, an empty paragraph still has one, empty, chunk.
        bounds.push_back(end);
        size_t chunkStart = begin;
        for (size_t chunkEnd : bounds) {
            // Split the chunk into its word and the spaces after it.
            size_t wordEnd = chunkStart;
            for (size_t pos = chunkStart; pos < chunkEnd;) {
                const char32_t c = utf8::Next(text, pos);
                // Next moves pos past the character, so wordEnd ends up just after the last one
                // that is not a space: 2 for "ab  ".
                if (!IsSpace(c)) wordEnd = pos;
            }
            std::vector<Piece> pieces = Pieces(chunkStart, chunkEnd, wordEnd);
            float wordWidth = 0, chunkAdvance = 0;
            for (const Piece& p : pieces) {
                if (!p.space) wordWidth = chunkAdvance + p.contentWidth;
                chunkAdvance += p.width;
            }
            // Spaces count only once another word follows. If "ab " advances 30 and "cd" is 20
            // wide, the paragraph is 50 wide; spaces after "cd" add nothing.
            if (wordEnd > chunkStart) paragraphWidth = paragraphAdvance + wordWidth;
            paragraphAdvance += chunkAdvance;

            // Only the word has to fit, its trailing spaces may hang over. With a width of 100 and
            // 70 used, a word of 30 stays and one of 31 moves down. A line without a word is not
            // ended here, which avoids blank lines.
            if (_wrapWidth > 0 && line.contentCount > 0 && line.advance + wordWidth > _wrapWidth) {
                Finish(line, chunkStart, false);
            }
            // Tested again because the line may just have been ended: the word now has the most
            // room it can get.
            if (_wrapWidth > 0 && line.advance + wordWidth > _wrapWidth && wordEnd > chunkStart) {
                // Too long for a line of its own: cut it between characters.
                const std::string_view wordText(text.data() + chunkStart, wordEnd - chunkStart);
                std::vector<size_t> cuts = FindGraphemeBreaks(wordText);
                for (size_t& c : cuts) c += chunkStart;
                cuts.push_back(wordEnd);
                size_t clusterStart = chunkStart;
                for (size_t cut : cuts) {
                    std::vector<Piece> cluster = Pieces(clusterStart, cut, cut);
                    float w = 0;
                    for (const Piece& p : cluster) w += p.width;
                    // A line takes at least one cluster even when that alone is too wide, so the
                    // cutting always moves forward.
                    if (line.contentCount > 0 && line.advance + w > _wrapWidth)
                        Finish(line, clusterStart, false);
                    Append(line, cluster);
                    clusterStart = cut;
                }
                // The spaces after a cut word stay on its last line, as with any other word.
                std::vector<Piece> spaces = Pieces(wordEnd, chunkEnd, wordEnd);
                Append(line, spaces);
            } else {
                Append(line, pieces);
            }
            chunkStart = chunkEnd;
        }
        // Runs for every paragraph, so an empty one still yields a line.
        Finish(line, end, true);
        _preferredWidth = std::max(_preferredWidth, paragraphWidth);
    }

    void Append(LineDraft& line, const std::vector<Piece>& pieces) {
        for (const Piece& p : pieces) {
            if (!p.space) {
                // Uses the advance before this piece, so spaces between words are included and
                // those at the end are not.
                line.width = line.advance + p.contentWidth;
                line.contentCount = line.pieces.size() + 1;
            }
            line.advance += p.width;
            line.pieces.push_back(p);
        }
    }

    void Finish(LineDraft& line, size_t at, bool paragraphEnd) {
        line.end = at;
        line.paragraphEnd = paragraphEnd;
        _lines.push_back(std::move(line));
        // The draft was moved from; a fresh one starts where the last line ended.
        line = LineDraft{};
        line.begin = at;
    }

    RunMetrics Measure(const Item& item, size_t begin, size_t end) {
        return _impl.Measure(RunKey{item.face, item.style.bold, item.style.italic, item.pixelSize,
                                    item.script, _out.text.substr(begin, end - begin)});
    }

    // The pieces of [begin, end), split where items change, each measured;
    // [wordEnd, end) are spaces.
    std::vector<Piece> Pieces(size_t begin, size_t end, size_t wordEnd) {
        std::vector<Piece> pieces;
        // Items of earlier paragraphs end before this one begins, so they are skipped.
        for (size_t i = _paraItems; i < _items.size(); ++i) {
            const Item& item = _items[i];
            const size_t b = std::max(begin, item.begin), e = std::min(end, item.end);
            if (b >= e) continue;
            Piece p;
            p.begin = b;
            p.end = e;
            // Clamps the word's end into this piece: for a piece [4, 9) a wordEnd of 7 gives 7, 12
            // gives 9 and 2 gives 4.
            p.contentEnd = std::min(e, std::max(b, wordEnd));
            p.item = i;
            p.metrics = Measure(item, b, e);
            p.width = static_cast<float>(p.metrics.width);
            p.space = b >= wordEnd;
            p.trailing = !p.space && e > wordEnd;
            if (p.space) {
                p.contentWidth = 0;
            } else if (p.trailing) {
                const float spaces = static_cast<float>(Measure(item, wordEnd, e).width);
                // The spaces are measured alone and subtracted: 34 for "ab " less 8 for the space
                // leaves 26. The two measurements are independent, hence the floor at 0.
                p.contentWidth = std::max(0.0f, p.width - spaces);
            } else {
                p.contentWidth = p.width;
            }
            pieces.push_back(p);
        }
        return pieces;
    }

    FontSet& _fonts;
    FontSet::Impl& _impl;
    TextLayout& _out;
    std::vector<SpanRange> _spans;
    std::vector<Item> _items;  // of every paragraph, in text order
    size_t _paraItems = 0;     // first item of the current paragraph
    std::vector<LineDraft> _lines;
    float _wrapWidth = -1;
    float _preferredWidth = 0;
};

}  // namespace

std::string_view TextLayout::RunText(const LayoutRun& run) const {
    // A view into the layout's text, valid only as long as the layout lives.
    return std::string_view(text).substr(run.begin, run.end - run.begin);
}

int TextLayout::LinkIndexAt(float x, float y) const {
    for (const LayoutRun& run : runs) {
        if (run.link < 0) continue;
        const LayoutLine& line = lines[run.line];
        // The height tested is that of the line, so small text on a tall line reacts over the full
        // line. Right and bottom edges are exclusive, so adjoining runs do not both match.
        if (x >= run.x && x < run.x + run.width && y >= line.top && y < line.top + line.height)
            return run.link;
    }
    return -1;
}

const TextLink* TextLayout::LinkAt(float x, float y) const {
    const int index = LinkIndexAt(x, y);
    return index >= 0 ? &links[index] : nullptr;
}

std::shared_ptr<const TextLayout> LayoutText(std::shared_ptr<FontSet> fonts, std::string_view markup,
                                             const TextSettings& settings, float boxWidth, float boxHeight) {
    if (!fonts) return nullptr;
    auto layout = std::make_shared<TextLayout>();
    layout->fonts = fonts;
    layout->settings = settings;
    layout->boxWidth = boxWidth;
    layout->boxHeight = boxHeight;

    SpanStyle base;
    base.bold = settings.bold;
    base.italic = settings.italic;
    // Scaled here once; percent and em sizes in the markup build on the result.
    base.size = settings.fontSize * settings.scale;
    base.color = settings.color;
    const RichText rich =
        settings.richText ? ParseRichText(markup, base, settings.scale) : PlainRichText(markup, base);

    Layouter layouter(*fonts, rich, settings, boxWidth, *layout);
    layouter.Run();
    std::vector<LineDraft>& drafts = layouter.Lines();
    const std::vector<Item>& items = layouter.Items();
    FontSet::Impl& impl = fonts->Internals();

    // Vertical metrics and positions of the lines, before alignment.
    float y = 0;
    for (LineDraft& draft : drafts) {
        LayoutLine line;
        line.begin = draft.begin;
        line.end = draft.end;
        line.width = draft.width;
        // Trailing spaces in a larger size do not make a line taller, but on a line of spaces only
        // they are all there is to measure.
        const size_t measured = draft.contentCount > 0 ? draft.contentCount : draft.pieces.size();
        int ascent = 0, descent = 0;
        for (size_t i = 0; i < measured; ++i) {
            const RunMetrics& m = draft.pieces[i].metrics;
            // Ascent and descent are maximised separately so that baselines line up. Boxes 40 high
            // with baseline 30 and 44 high with baseline 28 give 30 + 16 = 46, more than either.
            ascent = std::max(ascent, m.baseline);
            descent = std::max(descent, m.height - m.baseline);
        }
        // A blank line gets the height of the first face at the base size, or 0 if that font
        // cannot be opened.
        if (measured == 0) {
            const int size = PixelSize(base.size);
            TTF_Font* font = impl.Font(0, base.bold, false, size);
            if (font) {
                ascent = TTF_FontAscent(font);
                descent = TTF_FontHeight(font) - ascent;
            }
        }
        line.height = static_cast<float>(ascent + descent);
        line.baseline = static_cast<float>(ascent);
        line.top = y;
        // Spacing changes the step to the next line, not the line's height. Two lines of 40 at
        // spacing 1.5 have tops 0 and 60 and a content height of 100.
        y += std::round(line.height * settings.lineSpacing);
        layout->lines.push_back(line);
    }
    if (!layout->lines.empty()) {
        layout->contentHeight = layout->lines.back().top + layout->lines.back().height;
    }
    for (const LayoutLine& line : layout->lines)
        layout->contentWidth = std::max(layout->contentWidth, line.width);
    layout->preferredWidth = layouter.PreferredWidth();
    layout->preferredHeight = layout->contentHeight;

    // Without a box the lines are aligned within the widest of them.
    const float alignWidth = boxWidth > 0 ? boxWidth : layout->contentWidth;
    const float alignHeight = boxHeight > 0 ? boxHeight : layout->contentHeight;
    float yOffset = 0;
    // Negative when the text is taller than the box: 120 in 100 starts at -10 and overflows
    // equally at both ends. Rounding keeps lines on whole pixels.
    if (settings.vertical == VAlign::Middle) yOffset = std::round((alignHeight - layout->contentHeight) / 2);
    if (settings.vertical == VAlign::Bottom) yOffset = std::round(alignHeight - layout->contentHeight);

    // Horizontal alignment, then runs: neighbouring pieces drawn alike are
    // shaped together.
    for (size_t li = 0; li < drafts.size(); ++li) {
        LineDraft& draft = drafts[li];
        LayoutLine& line = layout->lines[li];
        line.top += yOffset;
        float extraPerSpace = 0;
        bool justify = false;
        switch (settings.horizontal) {
            case HAlign::Left:
                line.x = 0;
                break;
            case HAlign::Center:
                line.x = std::round((alignWidth - line.width) / 2);
                break;
            case HAlign::Right:
                line.x = std::round(alignWidth - line.width);
                break;
            case HAlign::Justified: {
                line.x = 0;
                int gaps = 0;
                // The last word is left out, since no gap follows it. Breaks without spaces, as
                // between Thai words, are not gaps either.
                for (size_t i = 0; i + 1 < draft.contentCount; ++i) {
                    gaps += draft.pieces[i].space || draft.pieces[i].trailing ? 1 : 0;
                }
                const float extra = alignWidth - line.width;
                // The last line of a paragraph keeps its natural width. Otherwise a line of 200 in
                // a box of 230 with 3 gaps gets 10 more per gap.
                if (!draft.paragraphEnd && gaps > 0 && extra > 0) {
                    justify = true;
                    extraPerSpace = extra / static_cast<float>(gaps);
                }
                break;
            }
        }
        line.firstRun = layout->runs.size();
        float x = line.x;
        bool gapBefore = false;
        // Stops at the last word, so trailing spaces get no run.
        for (size_t i = 0; i < draft.contentCount; ++i) {
            const Piece& p = draft.pieces[i];
            const bool last = i + 1 == draft.contentCount;
            const bool gap = justify && !last && (p.space || p.trailing);
            const float w = (last ? p.contentWidth : p.width) + (gap ? extraPerSpace : 0);
            const size_t end = last ? p.contentEnd : p.end;
            const Item& item = items[p.item];
            // Null at the start of each line, which keeps runs from merging across lines and makes
            // the look at piece i - 1 below valid.
            LayoutRun* previous = layout->runs.size() > line.firstRun ? &layout->runs.back() : nullptr;
            // A run is drawn in one go and cannot hold a widened gap, so the piece after such a
            // gap starts a run at its own x.
            const bool merge = previous && !gapBefore && previous->end == p.begin &&
                               SameDrawing(items[draft.pieces[i - 1].item], item);
            if (merge) {
                previous->end = end;
                previous->width += w;
                // Stays true only while every merged piece is spaces.
                previous->whitespace = previous->whitespace && p.space;
            } else {
                LayoutRun run;
                run.x = x;
                run.width = w;
                run.begin = p.begin;
                run.end = end;
                run.line = static_cast<int>(li);
                run.face = item.face;
                run.bold = item.style.bold;
                run.italic = item.style.italic;
                run.pixelSize = item.pixelSize;
                run.script = item.script;
                run.color = item.style.color;
                run.link = item.style.link;
                run.whitespace = p.space;
                layout->runs.push_back(run);
            }
            gapBefore = gap;
            x += w;
        }
        // The gaps have taken up all the extra width, so the line now fills the box. The content
        // width was computed earlier and keeps the natural value.
        if (justify) line.width = alignWidth;
        line.runCount = layout->runs.size() - line.firstRun;
    }

    if (boxWidth > 0) {
        for (const LayoutLine& line : layout->lines) {
            // Half a pixel is tolerated for rounding. The left side matters too: a centred line of
            // 110 in a box of 100 starts at -5.
            if (line.x < -0.5f || line.x + line.width > boxWidth + 0.5f) layout->overflowWidth = true;
        }
    }
    if (boxHeight > 0) layout->overflowHeight = layout->contentHeight > boxHeight + 0.5f;
    return layout;
}

}  // namespace engine
