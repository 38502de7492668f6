/*
 * Shapes runs with HarfBuzz to report glyph counts and advances, and counts shaping calls for the
 * process. InspectShaping and HarfbuzzAdvance both take a font from the font set's internals and
 * share one helper that shapes and counts. MeasureRun instead asks the font set for its SDL2_ttf
 * metrics.
 */
#include "engine/text/Shaping.h"

#include <atomic>
#include <memory>

#include "engine/text/FontSetInternal.h"
#include "engine/text/ScriptItemizer.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Relaxed order is enough because the counter guards no other data; the increments themselves are
// still atomic.
std::atomic<uint64_t> g_shapingCalls{0};

struct HbBufferDeleter {
    void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};
using HbBuffer = std::unique_ptr<hb_buffer_t, HbBufferDeleter>;

// Direction and script have to be set before hb_shape, which chooses its rules by them. The buffer
// comes back holding glyphs in place of characters, and the caller owns it.
HbBuffer ShapeWithHarfbuzz(hb_font_t* font, std::string_view text, Script script) {
    HbBuffer buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0,
                       static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), hb_script_from_string(ScriptTag(script), -1));
    CountShapingCall();
    hb_shape(font, buffer.get(), nullptr, 0);
    return buffer;
}

}  // namespace

void CountShapingCall() {
    g_shapingCalls.fetch_add(1, std::memory_order_relaxed);
}

uint64_t ShapingCallCount() {
    return g_shapingCalls.load(std::memory_order_relaxed);
}

ShapingReport InspectShaping(const FontSet& fonts, std::string_view text, bool bold) {
    ShapingReport report;
    FontSet::Impl& impl = fonts.Internals();
    for (const FontRun& run : ItemizeText(fonts, text, bold)) {
        ShapedRunInfo info;
        info.begin = run.begin;
        info.end = run.end;
        info.script = run.script;
        info.face = run.face;
        const std::string_view piece = text.substr(run.begin, run.end - run.begin);
        int inputCircles = 0;
        for (size_t pos = 0; pos < piece.size(); ++info.codepoints) {
            // Dotted circles typed in the text are counted first, so they can be told from those
            // the shaper inserts.
            if (utf8::Next(piece, pos) == 0x25CC) ++inputCircles;
        }
        hb_font_t* font = impl.Harfbuzz(run.face, bold);
        if (!font) {
            // With no font nothing is shaped: every code point counts as missing and glyphs stays
            // 0.
            info.missingGlyphs = info.codepoints;
        } else {
            HbBuffer buffer = ShapeWithHarfbuzz(font, piece, run.script);
            hb_codepoint_t circle = 0;
            const bool hasCircle = hb_font_get_nominal_glyph(font, 0x25CC, &circle);
            unsigned count = 0;
            // The array belongs to the buffer and is valid only while the buffer lives.
            const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
            info.glyphs = static_cast<int>(count);
            int outputCircles = 0;
            for (unsigned i = 0; i < count; ++i) {
                // After shaping, the codepoint field holds a glyph index, and index 0 is .notdef.
                if (glyphs[i].codepoint == 0) ++info.missingGlyphs;
                if (hasCircle && glyphs[i].codepoint == circle) ++outputCircles;
            }
            // One circle in the text and three in the output give 2. The lower limit of 0 covers
            // output with fewer circles than the text.
            info.dottedCircles = std::max(0, outputCircles - inputCircles);
        }
        report.codepoints += info.codepoints;
        report.glyphs += info.glyphs;
        report.missingGlyphs += info.missingGlyphs;
        report.dottedCircles += info.dottedCircles;
        report.runs.push_back(info);
    }
    return report;
}

RunSize MeasureRun(const FontSet& fonts, std::string_view text, int face, bool bold, bool italic,
                   int pixelSize, Script script) {
    // Face, weight, slant, size and script are all part of the key along with a copy of the text,
    // so runs that differ in any of them are measured separately.
    const RunMetrics m =
        fonts.Internals().Measure(RunKey{face, bold, italic, pixelSize, script, std::string(text)});
    return {m.width, m.height, m.baseline};
}

double HarfbuzzAdvance(const FontSet& fonts, std::string_view text, int face, bool bold, int pixelSize,
                       Script script) {
    hb_font_t* font = fonts.Internals().Harfbuzz(face, bold);
    // An unreadable font yields 0, the same result as an empty text.
    if (!font) return 0;
    HbBuffer buffer = ShapeWithHarfbuzz(font, text, script);
    unsigned count = 0;
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer.get(), &count);
    double advance = 0;
    for (unsigned i = 0; i < count; ++i) advance += pos[i].x_advance;
    // Advances are summed in font units and scaled once at the end: 1500 units at 1000 units per
    // em and 20 pixels give 30. The sum is a double, so the division keeps fractions.
    return advance * pixelSize / hb_face_get_upem(hb_font_get_face(font));
}

}  // namespace engine
