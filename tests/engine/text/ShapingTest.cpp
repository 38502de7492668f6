#include "engine/text/Shaping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SampleTexts.h"
#include "TextTestFonts.h"
#include "engine/text/FontSet.h"
#include "engine/text/Utf8.h"

using namespace engine;
using namespace texttest;

namespace {

TEST(ShapingTest, DevanagariConjunctsBecomeFewerGlyphsThanCodepoints) {
    for (const char* word : {"क्षत्रिय", "स्वादिष्ट", "प्रतिक्रिया", "श्रद्धा"}) {
        const ShapingReport r = InspectShaping(*DevanagariSet(), word);
        ASSERT_EQ(r.runs.size(), 1u) << word;
        EXPECT_EQ(r.runs[0].script, Script::Devanagari);
        EXPECT_EQ(r.codepoints, static_cast<int>(utf8::CountCodepoints(word)));
        EXPECT_LT(r.glyphs, r.codepoints) << word;
        EXPECT_EQ(r.missingGlyphs, 0) << word;
        EXPECT_EQ(r.dottedCircles, 0) << word;
    }
}

TEST(ShapingTest, NoSampleOfTheSixLanguagesShowsAMissingGlyphOrADottedCircle) {
    // Each language in its own font set, and every language in the Latin
    // languages' set, which falls back to the Devanagari and Thai faces.
    auto ownSet = [](const std::string& language) {
        if (language == "hi") return DevanagariSet();
        if (language == "th") return ThaiSet();
        return LatinSet();
    };
    for (const Sample& s : Samples()) {
        for (auto set : {ownSet(s.language), LatinSet()}) {
            ASSERT_TRUE(set);
            for (bool bold : {false, true}) {
                const ShapingReport r = InspectShaping(*set, s.text, bold);
                EXPECT_GT(r.glyphs, 0);
                EXPECT_EQ(r.missingGlyphs, 0) << s.language << ": " << s.text;
                EXPECT_EQ(r.dottedCircles, 0) << s.language << ": " << s.text;
            }
        }
    }
}

TEST(ShapingTest, BrokenClustersAndUncoveredCharactersAreReported) {
    // A vowel sign with no consonant gets a dotted circle from the shaper.
    EXPECT_EQ(InspectShaping(*DevanagariSet(), "\u093F").dottedCircles, 1);
    // A dotted circle that is in the text is not the shaper's.
    EXPECT_EQ(InspectShaping(*DevanagariSet(), "\u25CC\u093F").dottedCircles, 0);
    // No face of the set has CJK.
    EXPECT_EQ(InspectShaping(*LatinSet(), "中文").missingGlyphs, 2);
}

TEST(ShapingTest, SdlMeasuresRunsShapedWithTheirScript) {
    // SDL2_ttf's box for a Devanagari run matches HarfBuzz shaping with "Deva",
    // which is far narrower than the same letters left unshaped.
    const std::string word = "क्षत्रिय प्रतिक्रिया";
    const int size = 40;
    const RunSize sdl = MeasureRun(*DevanagariSet(), word, kDevaDeva, false, false, size, Script::Devanagari);
    const double shaped = HarfbuzzAdvance(*DevanagariSet(), word, kDevaDeva, false, size, Script::Devanagari);
    const double unshaped = HarfbuzzAdvance(*DevanagariSet(), word, kDevaDeva, false, size, Script::Latin);
    EXPECT_NEAR(sdl.width, shaped, 3.0);
    EXPECT_GT(unshaped - shaped, 10.0);
    const RunSize sdlLatin = MeasureRun(*DevanagariSet(), word, kDevaDeva, false, false, size, Script::Latin);
    EXPECT_NEAR(sdlLatin.width, unshaped, 3.0);
}

TEST(ShapingTest, MeasuringARunAgainDoesNotShapeIt) {
    const RunSize first = MeasureRun(*ThaiSet(), "เลือกภาษาใหม่", kThaiThai, true, false, 33, Script::Thai);
    const uint64_t before = ShapingCallCount();
    const RunSize again = MeasureRun(*ThaiSet(), "เลือกภาษาใหม่", kThaiThai, true, false, 33, Script::Thai);
    EXPECT_EQ(ShapingCallCount(), before);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);
    MeasureRun(*ThaiSet(), "เลือกภาษาใหม่", kThaiThai, true, false, 34, Script::Thai);
    EXPECT_GT(ShapingCallCount(), before);
}

TEST(ShapingTest, RunsWithMarksAboveTheAscentGetTheirBaselineLowered) {
    // Five stacked acute accents rise far above Noto Sans's ascent: SDL2_ttf
    // grows the box at the top, and the baseline must move down with it.
    auto set = LatinSet();
    const RunSize plain = MeasureRun(*set, "A", kLatinSans, false, false, 40, Script::Latin);
    const RunSize tall =
        MeasureRun(*set, "A\u0301\u0301\u0301\u0301\u0301", kLatinSans, false, false, 40, Script::Latin);
    const RunSize deep =
        MeasureRun(*set, "y\u0323\u0323\u0323\u0323\u0323", kLatinSans, false, false, 40, Script::Latin);
    EXPECT_GT(tall.height, plain.height + 20);
    EXPECT_NEAR(tall.baseline - plain.baseline, tall.height - plain.height, 2);
    EXPECT_GT(deep.height, plain.height + 15);
    EXPECT_EQ(deep.baseline, plain.baseline);
}

}  // namespace
