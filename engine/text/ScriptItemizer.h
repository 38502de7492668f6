#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/text/TextTypes.h"

namespace engine {

class FontSet;

// The script of one code point as Unicode assigns it; digits, spaces,
// punctuation and combining marks are Common.
Script ScriptOfCodepoint(char32_t codepoint);

// A stretch of text in one script: byte offsets [begin, end).
struct ScriptRun {
    size_t begin = 0;
    size_t end = 0;
    Script script = Script::Latin;
    bool operator==(const ScriptRun&) const = default;
};

// Splits UTF-8 text into runs by script. Common characters join the run
// before them (at the start, the run after them); a text of Common
// characters only is one Latin run. Never splits inside a code point.
std::vector<ScriptRun> SplitByScript(std::string_view text);

// A stretch of text drawn with one face of a font set in one script.
struct FontRun {
    size_t begin = 0;
    size_t end = 0;
    Script script = Script::Latin;
    int face = 0;
    bool operator==(const FontRun&) const = default;
};

// Picks the face for [begin, end) of text, all in one script: the first face
// of the set that has every glyph. When none has, the stretch is split: each
// character keeps the face of the one before it when that face has it, and
// otherwise takes the first face that has it. Appends to out (offsets are
// those of text).
void ChooseFaces(const FontSet& fonts, std::string_view text, size_t begin, size_t end, Script script,
                 bool bold, std::vector<FontRun>& out);

// SplitByScript, then ChooseFaces for each run.
std::vector<FontRun> ItemizeText(const FontSet& fonts, std::string_view text, bool bold = false);

}  // namespace engine
