/*
 * Cuts text into runs that can each be shaped with one font face and one script. ItemizeText first
 * splits by script and then picks faces inside each script run, so a run never mixes scripts. The
 * resulting runs follow text order and cover it without gaps, with byte offsets into the full
 * text.
 */
#include "engine/text/ScriptItemizer.h"

#include <unicode/uscript.h>

#include "engine/text/FontSet.h"
#include "engine/text/Utf8.h"

namespace engine {

// Four-letter ISO 15924 codes, which the shaping code passes to hb_script_from_string. Common and
// Other share the code for an undetermined script.
const char* ScriptTag(Script script) {
    switch (script) {
        case Script::Latin:
            return "Latn";
        case Script::Devanagari:
            return "Deva";
        case Script::Thai:
            return "Thai";
        case Script::Common:
        case Script::Other:
            break;
    }
    return "Zyyy";
}

Script ScriptOfCodepoint(char32_t codepoint) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode code = uscript_getScript(static_cast<UChar32>(codepoint), &status);
    if (U_FAILURE(status)) return Script::Common;
    switch (code) {
        // Inherited marks take the script of the character they follow, so they are treated as
        // Common and join the run before them.
        case USCRIPT_COMMON:
        case USCRIPT_INHERITED:
        case USCRIPT_UNKNOWN:
            return Script::Common;
        case USCRIPT_LATIN:
            return Script::Latin;
        case USCRIPT_DEVANAGARI:
            return Script::Devanagari;
        case USCRIPT_THAI:
            return Script::Thai;
        default:
            return Script::Other;
    }
}

std::vector<ScriptRun> SplitByScript(std::string_view text) {
    std::vector<ScriptRun> runs;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const Script script = ScriptOfCodepoint(utf8::Next(text, pos));
        // Only the first run can be Common, since later Common characters extend the run before
        // them. In "12 ab" the run [0,3) starts as Common, turns Latin at the a, and ends as
        // [0,5).
        if (script == Script::Common) {
            if (runs.empty())
                runs.push_back({start, pos, Script::Common});
            else
                runs.back().end = pos;
        } else if (!runs.empty() && runs.back().script == Script::Common) {
            // Leading Common characters take the first real script.
            runs.back().script = script;
            runs.back().end = pos;
        } else if (!runs.empty() && runs.back().script == script) {
            runs.back().end = pos;
        } else {
            runs.push_back({start, pos, script});
        }
    }
    if (runs.size() == 1 && runs.front().script == Script::Common) runs.front().script = Script::Latin;
    return runs;
}

void ChooseFaces(const FontSet& fonts, std::string_view text, size_t begin, size_t end, Script script,
                 bool bold, std::vector<FontRun>& out) {
    if (begin >= end) return;
    const std::string_view run = text.substr(begin, end - begin);
    const int faceCount = fonts.FaceCount();
    // One face for the whole run wins over face order: if face 0 lacks a single character and face
    // 1 has them all, the entire run uses face 1.
    for (int face = 0; face < faceCount; ++face) {
        bool all = true;
        for (size_t pos = 0; pos < run.size() && all;) {
            const char32_t cp = utf8::Next(run, pos);
            all = fonts.HasGlyph(face, bold, cp);
        }
        if (all) {
            out.push_back({begin, end, script, face});
            return;
        }
    }
    // No single face covers the run: go character by character.
    const size_t first = out.size();
    int current = -1;
    for (size_t pos = 0; pos < run.size();) {
        const size_t start = pos;
        const char32_t cp = utf8::Next(run, pos);
        int face = current;
        // Staying with the current face avoids needless splits. If face 0 has a and b, and face 1
        // has b and c, "acb" becomes [0,1) on face 0 and [1,3) on face 1.
        if (face < 0 || !fonts.HasGlyph(face, bold, cp)) {
            face = -1;
            for (int f = 0; f < faceCount && face < 0; ++f) {
                if (fonts.HasGlyph(f, bold, cp)) face = f;
            }
            // A character that no face has still needs a run, so it stays with the current face,
            // or takes face 0 at the start.
            if (face < 0) face = current < 0 ? 0 : current;  // nobody has it: keep going
        }
        // The comparison with first keeps this call from extending a run that an earlier call
        // appended, which may have another script.
        if (out.size() > first && out.back().face == face) {
            out.back().end = begin + pos;
        } else {
            // start and pos count from the beginning of the run, so begin is added to get offsets
            // in text.
            out.push_back({begin + start, begin + pos, script, face});
        }
        current = face;
    }
}

std::vector<FontRun> ItemizeText(const FontSet& fonts, std::string_view text, bool bold) {
    std::vector<FontRun> out;
    for (const ScriptRun& run : SplitByScript(text))
        ChooseFaces(fonts, text, run.begin, run.end, run.script, bold, out);
    return out;
}

}  // namespace engine
