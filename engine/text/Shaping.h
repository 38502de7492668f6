#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/TextTypes.h"

namespace engine {

class FontSet;

// How many times the text layer has asked SDL2_ttf or HarfBuzz to shape a
// text (measure or draw) since the process started. Layout and raster
// caches exist to keep this still for text that does not change.
uint64_t ShapingCallCount();

// One run of a text shaped with HarfBuzz, as the text layer itemizes it.
struct ShapedRunInfo {
    size_t begin = 0;  // byte offsets in the text
    size_t end = 0;
    Script script = Script::Latin;
    int face = 0;
    int codepoints = 0;
    int glyphs = 0;
    int missingGlyphs = 0;  // .notdef in the output
    int dottedCircles = 0;  // U+25CC the shaper inserted for a broken cluster
};

struct ShapingReport {
    std::vector<ShapedRunInfo> runs;
    int codepoints = 0;
    int glyphs = 0;
    int missingGlyphs = 0;
    int dottedCircles = 0;
};

// Itemizes the text like a label does (ItemizeText), shapes every run with
// HarfBuzz over the chosen face with the run's script, and counts the glyphs.
ShapingReport InspectShaping(const FontSet& fonts, std::string_view text, bool bold = false);

// What SDL2_ttf measures for a run drawn with one face, weight, slant, size
// and script: the box it draws into and the baseline inside it (cached like
// the runs of a layout).
struct RunSize {
    int width = 0;
    int height = 0;
    int baseline = 0;
};
RunSize MeasureRun(const FontSet& fonts, std::string_view text, int face, bool bold, bool italic,
                   int pixelSize, Script script);

// The pen advance of a run as HarfBuzz shapes it with the given script, in
// pixels at pixelSize (no SDL2_ttf involved).
double HarfbuzzAdvance(const FontSet& fonts, std::string_view text, int face, bool bold, int pixelSize,
                       Script script);

}  // namespace engine
