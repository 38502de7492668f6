/*
 * Loads sprite atlases through AssetSystem and checks the pixels, rectangles and error texts that
 * come back, and calls AtlasPacker directly to check its placements. Most tests write SVGs and a
 * .spriteatlas document into a temporary root, switch to a scanned catalogue, then load by
 * address; the last test resets AssetSystem and reads the game's own atlases. LoadAtlas drives
 * each load to its end, and SameColour compares pixels with a small tolerance because the pictures
 * are rasterised.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "AssetTestSupport.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/AtlasPacker.h"
#include "engine/assets/SpriteAtlasLoader.h"
#include "engine/render/SpriteAtlas.h"

namespace {

using namespace engine;
using testsupport::TempAssetRoot;

// Blocks until the load finishes, so callers can inspect the result at once. The error text is
// copied out before the result is returned, whether or not the load succeeded; a failed load is
// seen by the tests as a null pointer.
std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& address, std::string* error = nullptr) {
    AssetHandle op = AssetSystem::Get().Load(address);
    op->WaitForCompletion();
    if (error) *error = op->Error();
    return op->ResultAs<SpriteAtlas>();
}

::testing::AssertionResult SameColour(Rgba8 got, Rgba8 want) {
    // The channels are widened to int so that the differences can go negative. The tolerance is
    // inclusive: for 0xF2 (242), 240 to 244 pass.
    auto near = [](int a, int b) { return a - b <= 2 && b - a <= 2; };
    if (near(got.r, want.r) && near(got.g, want.g) && near(got.b, want.b) && near(got.a, want.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << "," << int(got.a) << ") want (" << int(want.r) << ","
                                         << int(want.g) << "," << int(want.b) << "," << int(want.a) << ")";
}

TEST(SpriteAtlasTest, PackedSpritesReadBackTheColoursOfTheirSvgs) {
    TempAssetRoot tmp;
    tmp.Write("Assets/GameRes/Sprites/a.svg", testsupport::TwoColourSvg(64, 32, "#F2A516", "#17706B"));
    tmp.Write("Assets/GameRes/Sprites/b.svg", testsupport::TwoColourSvg(20, 40, "#B23A1A", "#FFF2D6"));
    // A 20x10 picture asked for at 40x40 is fitted (40x20) and centred.
    tmp.Write("Assets/GameRes/Sprites/wide.svg", testsupport::TwoColourSvg(20, 10, "#4E9A2E", "#3B2418"));
    tmp.Write("Assets/GameRes/Sprites/Atlas/T.spriteatlas", R"({"sprites":[
        {"name":"a","file":"Assets/GameRes/Sprites/a.svg","size":[64,32],"pivot":[0.5,0]},
        {"name":"b","file":"Assets/GameRes/Sprites/b.svg","size":[20,40],"border":[4,5,6,7]},
        {"name":"wide","file":"Assets/GameRes/Sprites/wide.svg","size":[40,40]}]})");
    // Comes after the last Write, as in the other tests that build their own root, so that the
    // catalogue covers the new files.
    tmp.UseScannedCatalog();
    std::string error;
    auto atlas = LoadAtlas("Assets/GameRes/Sprites/Atlas/T.spriteatlas", &error);
    ASSERT_NE(atlas, nullptr) << error;
    EXPECT_EQ(atlas->Name(), "T");
    // The overlap check at the end compares rectangles without looking at pages, which is valid
    // only while there is a single page.
    ASSERT_EQ(atlas->Pages().size(), 1u);

    auto a = atlas->GetSprite("a");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(atlas->GetSprite("a"), a);  // a new sprite object per request
    EXPECT_EQ(a->Rect().w, 64);
    EXPECT_EQ(a->Rect().h, 32);
    EXPECT_EQ(a->Pivot(), (Vec2{0.5f, 0}));
    // 64 pixels give 0.64 units, so a document that sets no scale is expected to use 100 pixels
    // per unit.
    EXPECT_FLOAT_EQ(a->Size().x, 0.64f);
    // The picture changes colour halfway, at x = 32. Samples at 3 and 28 fall in the first half,
    // 36 and 62 in the second, all clear of the blended seam.
    EXPECT_TRUE(SameColour(a->PixelAt(3, 3), {0xF2, 0xA5, 0x16, 255}));
    EXPECT_TRUE(SameColour(a->PixelAt(28, 30), {0xF2, 0xA5, 0x16, 255}));
    EXPECT_TRUE(SameColour(a->PixelAt(36, 1), {0x17, 0x70, 0x6B, 255}));
    EXPECT_TRUE(SameColour(a->PixelAt(62, 16), {0x17, 0x70, 0x6B, 255}));
    // The edge is extruded into the padding, so filtering at the border reads the sprite's own colour.
    const Texture& page = *a->GetTexture();
    // These are page coordinates: one column left of the sprite, then the first column past its
    // right edge (x + 64, as the last column is x + 63).
    EXPECT_TRUE(SameColour(page.PixelAt(a->Rect().x - 1, a->Rect().y + 5), a->PixelAt(0, 5)));
    EXPECT_TRUE(SameColour(page.PixelAt(a->Rect().x + 64, a->Rect().y + 31), a->PixelAt(63, 31)));

    auto b = atlas->GetSprite("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Border(), (SpriteBorder{4, 5, 6, 7}));
    EXPECT_TRUE(SameColour(b->PixelAt(4, 20), {0xB2, 0x3A, 0x1A, 255}));
    EXPECT_TRUE(SameColour(b->PixelAt(15, 39), {0xFF, 0xF2, 0xD6, 255}));

    auto wide = atlas->GetSprite("wide");
    ASSERT_NE(wide, nullptr);
    // Doubling 20x10 gives 40x20, which leaves 10 empty rows above and below in the 40x40 cell.
    // Row 3 is therefore transparent, while row 20 crosses the picture.
    EXPECT_EQ(wide->PixelAt(5, 3).a, 0);  // above the fitted picture
    EXPECT_TRUE(SameColour(wide->PixelAt(5, 20), {0x4E, 0x9A, 0x2E, 255}));
    EXPECT_TRUE(SameColour(wide->PixelAt(35, 20), {0x3B, 0x24, 0x18, 255}));

    // No two sprites overlap.
    for (const auto& x : atlas->Entries())
        for (const auto& y : atlas->Entries()) {
            // An entry is recognised by its address, so both loops must walk the same stored
            // entries; a copy would count as overlapping itself.
            if (&x == &y) continue;
            // Edges are half-open: rectangles that merely touch, such as x 0 to 64 and x 64 to 84,
            // count as apart.
            const bool apart = x.rect.x + x.rect.w <= y.rect.x || y.rect.x + y.rect.w <= x.rect.x ||
                               x.rect.y + x.rect.h <= y.rect.y || y.rect.y + y.rect.h <= x.rect.y;
            EXPECT_TRUE(apart) << x.name << " overlaps " << y.name;
        }
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
}

// Larger atlases are rasterised on several threads: each sprite still gets its own picture.
TEST(SpriteAtlasTest, EverySpriteOfALargeAtlasGetsItsOwnPicture) {
    TempAssetRoot tmp;
    nlohmann::json sprites = nlohmann::json::array();
    for (int i = 0; i < 24; ++i) {
        // Holds '#', six hex digits and the terminator. With i up to 23 the channels stay within 0
        // to 255 (230, 25 and 161 at the end), so each takes two digits.
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02X%02X%02X", i * 10, 255 - i * 10, 7 * i);
        const std::string file = "Assets/GameRes/Sprites/s" + std::to_string(i) + ".svg";
        const int side = 16 + 8 * (i % 5);
        // Both halves get the same colour, because the centre pixel sampled later lies on the seam
        // between them.
        tmp.Write(file, testsupport::TwoColourSvg(side, side, colour, colour));
        sprites.push_back({{"name", "s" + std::to_string(i)}, {"file", file}, {"size", {side, side}}});
    }
    tmp.Write("Assets/GameRes/Sprites/Atlas/Many.spriteatlas", nlohmann::json{{"sprites", sprites}}.dump());
    tmp.UseScannedCatalog();
    std::string error;
    auto atlas = LoadAtlas("Assets/GameRes/Sprites/Atlas/Many.spriteatlas", &error);
    ASSERT_NE(atlas, nullptr) << error;
    for (int i = 0; i < 24; ++i) {
        auto sprite = atlas->GetSprite("s" + std::to_string(i));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Rect().w, 16 + 8 * (i % 5));
        const Rgba8 want{static_cast<uint8_t>(i * 10), static_cast<uint8_t>(255 - i * 10),
                         static_cast<uint8_t>(7 * i), 255};
        EXPECT_TRUE(SameColour(sprite->PixelAt(sprite->Rect().w / 2, sprite->Rect().h / 2), want)) << i;
    }
}

TEST(SpriteAtlasTest, PackingUsesAsFewPagesAsFitWithinTheLimit) {
    // 502 px cells: 16 fit a 2048 page, so 20 need two pages.
    std::vector<AtlasPacker::Size> sizes(20, {500, 500});
    // Four 502 px cells span 2008 and a fifth would need 2510, hence 4 x 4 on a page.
    auto packed = AtlasPacker::Pack(sizes, 2048, 1);
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->pages.size(), 2u);

    // The fixed seed makes every run pack the same sizes: widths 16 to 315, heights 16 to 215.
    std::mt19937 rng(7);
    std::vector<AtlasPacker::Size> mixed;
    for (int i = 0; i < 300; ++i) mixed.push_back({16 + int(rng() % 300), 16 + int(rng() % 200)});
    packed = AtlasPacker::Pack(mixed, 2048, 1);
    ASSERT_TRUE(packed);
    for (size_t i = 0; i < mixed.size(); ++i) {
        // Placements come back in input order, so index i pairs a placement with its size.
        const auto& p = packed->placements[i];
        EXPECT_GE(p.x, 1);
        EXPECT_GE(p.y, 1);
        EXPECT_LE(p.x + mixed[i].w + 1, 2048);
        EXPECT_LE(p.y + mixed[i].h + 1, 2048);
        // A page may be smaller than the limit, so the rectangle is also checked against the
        // page's own width.
        EXPECT_LE(p.x + mixed[i].w, packed->pages[p.page].w);
        for (size_t j = i + 1; j < mixed.size(); ++j) {
            const auto& q = packed->placements[j];
            // Rectangles on different pages may share coordinates.
            if (q.page != p.page) continue;
            // Cells (rectangle plus padding) never overlap.
            const bool apart = p.x + mixed[i].w + 1 <= q.x - 1 || q.x + mixed[j].w + 1 <= p.x - 1 ||
                               p.y + mixed[i].h + 1 <= q.y - 1 || q.y + mixed[j].h + 1 <= p.y - 1;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    }

    std::string error;
    // With padding on both sides 2047 becomes 2049, one over the limit.
    EXPECT_FALSE(AtlasPacker::Pack({{2047, 10}}, 2048, 1, &error));
    EXPECT_EQ(error, "rectangle 0 (2047x10) does not fit a page of 2048");
}

TEST(SpriteAtlasTest, BrokenAtlasDocumentsFailWithTheAtlasAndSprite) {
    TempAssetRoot tmp;
    tmp.Write("Assets/GameRes/Sprites/ok.svg", testsupport::TwoColourSvg(8, 8, "#F2A516", "#17706B"));
    tmp.Write("Assets/GameRes/Sprites/bad.svg", "this is not a picture");
    // A readable picture outside Assets, so the case that climbs out with ../ is about the address
    // and not about a bad file.
    TempAssetRoot::WriteAt(tmp.dir + "/outside.svg", testsupport::TwoColourSvg(8, 8, "#F2A516", "#17706B"));
    struct Case {
        const char* document;
        const char* expected;
    };
    // Each expected text is a fragment of the error. The border and plain-name cases use a bare
    // ok.svg, which is not the address written above, since their errors concern other fields.
    const Case cases[] = {
        {R"({"sprites":{}})", "field 'sprites': expected a list"},
        {R"({"name":"X"})", "field 'sprites': missing"},
        {R"({"sprites":[{"name":"x","file":"ok.svg","border":[1,2,3]}]})", "sprite x: \"border\""},
        {R"({"sprites":[{"name":"a/b","file":"ok.svg"}]})", "\"name\" must be a plain name"},
        {R"({"sprites":[{"name":"x","file":"Assets/GameRes/Sprites/ok.svg"},
                        {"name":"x","file":"Assets/GameRes/Sprites/ok.svg"}]})",
         "sprite x: the name is used twice"},
        {R"({"sprites":[{"name":"x","file":"../../../outside.svg"}]})", "sprite x: unsafe address"},
        {R"({"sprites":[{"name":"x","file":"Assets/GameRes/Sprites/ok.svg","size":[0,8]}]})", "\"size\""},
        {R"({"sprites":[{"name":"x","file":"Assets/GameRes/Sprites/ok.svg","size":[4096,8]}]})", "\"size\""},
        {R"({"sprites":[{"name":"x","file":"Assets/GameRes/Sprites/none.svg"}]})", "sprite x: cannot read"},
        {R"({"sprites":[{"name":"x","file":"Assets/GameRes/Sprites/bad.svg","size":[8,8]}]})",
         "sprite x (Assets/GameRes/Sprites/bad.svg): the SVG could not be rasterised"},
    };
    for (const auto& c : cases) {
        tmp.Write("Assets/GameRes/Sprites/Atlas/Broken.spriteatlas", c.document);
        // Each pass overwrites the same address, so the catalogue is set up again before the next
        // load.
        tmp.UseScannedCatalog();
        std::string error;
        EXPECT_EQ(LoadAtlas("Assets/GameRes/Sprites/Atlas/Broken.spriteatlas", &error), nullptr)
            << c.document;
        // rfind with position 0 can match only at the start, which makes this a prefix test: the
        // error must open with the atlas address.
        EXPECT_EQ(error.rfind("Assets/GameRes/Sprites/Atlas/Broken.spriteatlas: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.document << " -> " << error;
    }
}

TEST(SpriteAtlasTest, TheGamesIconAndFoodAtlasesLoad) {
    AssetSystem::Get().Reset();  // the asset root beside the binaries, with the build's catalogue
    struct Probe {
        const char* atlas;
        const char* sprite;
        int x, y;
        Rgba8 colour;
    };
    // The coordinates are sprite-local pixels picked from the present artwork; redrawing or
    // resizing these sprites means choosing new ones.
    const Probe probes[] = {
        {"Assets/GameRes/Sprites/Atlas/UI/Icon.spriteatlas", "ico_coin", 17, 43, {0xF2, 0xA5, 0x16, 255}},
        {"Assets/GameRes/Sprites/Atlas/Scene/Food.spriteatlas",
         "food_vegetable_curry_l3",
         97,
         46,
         {0xF2, 0xA5, 0x16, 255}},
    };
    for (const auto& p : probes) {
        std::string error;
        auto atlas = LoadAtlas(p.atlas, &error);
        ASSERT_NE(atlas, nullptr) << error;
        // A lower bound, so sprites can be added to either atlas without touching the test.
        EXPECT_GE(atlas->SpriteCount(), 3u);
        for (const auto& page : atlas->Pages()) {
            EXPECT_LE(page->Width(), 2048);
            EXPECT_LE(page->Height(), 2048);
        }
        auto sprite = atlas->GetSprite(p.sprite);
        ASSERT_NE(sprite, nullptr) << p.sprite;
        EXPECT_TRUE(SameColour(sprite->PixelAt(p.x, p.y), p.colour)) << p.sprite;
    }
    AssetSystem::Get().Reset();
}

}  // namespace
