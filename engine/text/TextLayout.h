#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextTypes.h"

namespace engine {

class FontSet;

// A link of the text: the id given in <link="id"> and the visible text inside it.
struct TextLink {
    std::string id;
    std::string text;
};

// One stretch of a line drawn in one go: one face, size, style, colour,
// script and link. Positions are pixels from the box's top-left corner.
struct LayoutRun {
    float x = 0;                // left edge of the run's box
    float width = 0;            // how far the run advances the line
    size_t begin = 0, end = 0;  // bytes of TextLayout::text
    int line = 0;               // index into TextLayout::lines
    int face = 0;               // index into the font set
    bool bold = false;
    bool italic = false;
    int pixelSize = 0;
    Script script = Script::Latin;
    TextColor color{};
    int link = -1;            // index into TextLayout::links, or -1
    bool whitespace = false;  // spaces only: nothing to draw
};

struct LayoutLine {
    float x = 0;         // left edge after alignment
    float top = 0;       // from the box's top
    float width = 0;     // without trailing spaces
    float height = 0;    // tallest ascent plus deepest descent of its runs
    float baseline = 0;  // from the line's top
    size_t firstRun = 0, runCount = 0;
    size_t begin = 0, end = 0;  // bytes of TextLayout::text, trailing spaces included
};

// A text shaped, broken into lines and placed in its box.
struct TextLayout {
    std::shared_ptr<FontSet> fonts;
    TextSettings settings;
    float boxWidth = 0;  // as given
    float boxHeight = 0;
    std::string text;  // what is shown: the markup without its tags
    std::vector<LayoutLine> lines;
    std::vector<LayoutRun> runs;
    std::vector<TextLink> links;
    float contentWidth = 0;       // widest line
    float contentHeight = 0;      // top of the first line to the bottom of the last
    float preferredWidth = 0;     // widest paragraph when nothing wraps
    float preferredHeight = 0;    // height at the box's width (contentHeight)
    bool overflowWidth = false;   // a line is wider than the box
    bool overflowHeight = false;  // the lines are taller than the box

    bool Overflows() const { return overflowWidth || overflowHeight; }
    std::string_view RunText(const LayoutRun& run) const;
    // The link under a point in box coordinates: -1 / null when there is none.
    int LinkIndexAt(float x, float y) const;
    const TextLink* LinkAt(float x, float y) const;
};

// Lays out markup (or plain text when settings.richText is false) in a box.
// Lines wrap at the box width when settings.wrap is set; a box width of 0 or
// less never wraps and aligns against the widest line, a box height of 0 or
// less aligns against the text's own height. Every run is measured by
// SDL2_ttf with its script set; measurements are remembered by the font set.
// Returns null when fonts is null.
std::shared_ptr<const TextLayout> LayoutText(std::shared_ptr<FontSet> fonts, std::string_view markup,
                                             const TextSettings& settings, float boxWidth, float boxHeight);

}  // namespace engine
