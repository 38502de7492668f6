/*
 * Tests the path from a JSON description to an open font set: parsing turns the text into face
 * file paths, creation opens those files, and glyph and metric queries then go by face index,
 * weight and size. Creation and loading from a file yield a null set when no face can be opened,
 * so the tests assert the pointer before using it. The missing-file cases use paths that do not
 * exist, while the others need the Noto system fonts or the font sets under the asset root.
 */
#include "engine/text/FontSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextTestFonts.h"
#include "engine/platform/Log.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Console output is a process-wide switch, so it is turned back on after each test. The two
// aliases below give this one fixture two suite names.
class QuietLog : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleOutput(false); }
    void TearDown() override { Log::SetConsoleOutput(true); }
};

using FontSetDescriptionTest = QuietLog;
using FontSetTest = QuietLog;

TEST_F(FontSetDescriptionTest, ReadsFacesAndJoinsRelativePathsToTheRoot) {
    const auto d = ParseFontSetDescription(
        R"({"faces":[{"regular":"Assets/GameRes/Fonts/A-Regular.ttf","bold":"Assets/GameRes/Fonts/A-Bold.ttf"},
                     {"regular":"/abs/B.ttf"},
                     {"regular":"C.ttf","bold":""}]})",
        "/game/bin/");
    ASSERT_TRUE(d);
    ASSERT_EQ(d->faces.size(), 3u);
    EXPECT_EQ(d->faces[0].regular, "/game/bin/Assets/GameRes/Fonts/A-Regular.ttf");
    EXPECT_EQ(d->faces[0].bold, "/game/bin/Assets/GameRes/Fonts/A-Bold.ttf");
    EXPECT_EQ(d->faces[1].regular, "/abs/B.ttf");
    EXPECT_EQ(d->faces[1].bold, "");
    EXPECT_EQ(d->faces[2].regular, "/game/bin/C.ttf");
    EXPECT_EQ(d->faces[2].bold, "");
    // A root without a trailing slash gets one, while "/game/bin/" above is not given a second.
    EXPECT_EQ(ParseFontSetDescription(R"({"faces":[{"regular":"x.ttf"}]})", "root")->faces[0].regular,
              "root/x.ttf");
}

TEST_F(FontSetDescriptionTest, RejectsDocumentsOfAnotherShape) {
    // An empty "bold" is accepted in the test above, but an empty or absent "regular" rejects the
    // whole document, as does a "bold" that is not a string.
    for (const char* doc : {"", "not json", "[]", "{}", R"({"faces":{}})", R"({"faces":[]})",
                            R"({"faces":[1]})", R"({"faces":[{"bold":"b.ttf"}]})",
                            R"({"faces":[{"regular":""}]})", R"({"faces":[{"regular":"a.ttf","bold":3}]})"}) {
        EXPECT_FALSE(ParseFontSetDescription(doc, "/r")) << doc;
    }
}

TEST_F(FontSetTest, ASetOpensWithTheFacesItHasAndLogsTheMissingOnes) {
    testsupport::LogCapture log;
    const std::string latin = texttest::kNoto + "NotoSans-Regular.ttf";
    // A missing fallback face and a missing bold: the rest still draws.
    const auto set = FontSet::Create({{{"/nonexistent/Thai.ttf", ""}, {latin, "/nonexistent/Bold.ttf"}}});
    ASSERT_TRUE(set);
    // The unopened Thai face takes no index, so the Latin face listed second answers as face 0
    // below.
    EXPECT_EQ(set->FaceCount(), 1);
    EXPECT_TRUE(set->HasGlyph(0, false, U'A'));
    EXPECT_TRUE(set->HasGlyph(0, true, U'A'));  // the regular file, emboldened
    // One error each for Thai.ttf and Bold.ttf, counted before the failing calls below can add
    // more.
    EXPECT_EQ(log.CountOfType(LogType::Error), 2u);
    // Nothing to draw with: no set.
    EXPECT_FALSE(FontSet::Create({}));
    EXPECT_FALSE(FontSet::Create({{{"/nonexistent/A.ttf", ""}, {"/nonexistent/B.ttf", ""}}}));
    EXPECT_FALSE(FontSet::FromFile("/nonexistent.fontset", "/"));
}

TEST_F(FontSetTest, ShippedFontSetsLoadFromTheAssetRoot) {
    struct Case {
        const char* file;
        char32_t firstFaceGlyph;  // a letter only the first face has
    } cases[] = {
        {"NotoSans.fontset", U'A'}, {"NotoSansDevanagari.fontset", U'क'}, {"NotoSansThai.fontset", U'ก'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto set = FontSet::FromFile(std::string(CHAATARA_BIN_DIR) + "/Assets/GameRes/Fonts/" + c.file,
                                           CHAATARA_BIN_DIR);
        ASSERT_TRUE(set);
        EXPECT_GE(set->FaceCount(), 2);
        EXPECT_TRUE(set->HasGlyph(0, false, c.firstFaceGlyph));
        EXPECT_TRUE(set->HasGlyph(0, true, c.firstFaceGlyph));
        // Shows that the file's face order is kept: a swapped pair would find the letter in face
        // 1.
        EXPECT_FALSE(set->HasGlyph(1, false, c.firstFaceGlyph));
    }
}

TEST_F(FontSetTest, OpensOneFontPerFaceSizeAndWeightAndClosesThemOnRelease) {
    auto set = FontSet::Create({{texttest::Face("NotoSans")}});
    ASSERT_TRUE(set);
    // Counts are compared with this start value because creating the set may already have opened
    // fonts.
    const size_t before = set->OpenFontCount();
    const int ascent = set->Ascent(0, false, 40);
    EXPECT_GT(ascent, 20);
    EXPECT_EQ(set->Ascent(0, false, 40), ascent);
    EXPECT_EQ(set->OpenFontCount(), before + 1);
    set->Ascent(0, true, 40);
    set->Ascent(0, false, 20);
    // Bold at 40 and regular at 20 add one each to the first; the repeated query added none.
    EXPECT_EQ(set->OpenFontCount(), before + 3);
    EXPECT_LT(set->Ascent(0, false, 20), ascent);
    set->ReleaseCaches();
    EXPECT_EQ(set->OpenFontCount(), 0u);
    EXPECT_EQ(set->Ascent(0, false, 40), ascent);  // opens again on demand
    EXPECT_NE(set->Id(), FontSet::Create({{texttest::Face("NotoSans")}})->Id());
}

}  // namespace
