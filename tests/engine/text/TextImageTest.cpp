/*
 * Follows text with tags down to pixels: LayoutText places runs in a box, RasterizeText draws them
 * into an image that carries its own offset in that box, and TextCache keeps layouts and images
 * per request. The first tests read pixels and edges back from an image. The cache tests compare
 * pointers and the shared ShapingCallCount instead, so the moment at which the count is read
 * matters. The last test draws several blocks onto one canvas and saves it as a PNG.
 */
#include "engine/text/TextImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TextTestFonts.h"
#include "engine/text/Shaping.h"
#include "engine/text/TextCache.h"
#include "engine/text/TextLayout.h"

using namespace engine;
using namespace texttest;

namespace {

constexpr TextColor kInk{0x3B, 0x24, 0x18, 255};
constexpr TextColor kCream{0xFF, 0xF2, 0xD6, 255};

TextSettings Settings(float size = 40, TextColor color = kInk) {
    TextSettings s;
    s.fontSize = size;
    s.color = color;
    return s;
}

// The most opaque pixel of the image inside [x0, x1) of the box (all rows).
TextColor StrongestIn(const TextImage& image, float x0, float x1) {
    // Starts fully transparent, so a range with nothing drawn in it returns alpha 0. The
    // comparison is strict, so the first of several equally opaque pixels wins.
    TextColor best{0, 0, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        // The range is in box coordinates and the pixels are in image coordinates, so image.x is
        // subtracted. With image.x = 1, an x0 of 10.7 becomes column 10 - 1 = 9. Clamping keeps
        // PixelAt inside the image when a run reaches past the drawn area.
        for (int x = std::max(0, static_cast<int>(x0) - image.x);
             x < std::min(image.width, static_cast<int>(x1) - image.x); ++x) {
            const TextColor c = image.PixelAt(x, y);
            if (c.a > best.a) best = c;
        }
    }
    return best;
}

TEST(TextImageTest, DrawsEachRunInItsColourAndAlpha) {
    const auto layout = LayoutText(LatinSet(), "<color=#FF0000>Red</color> <color=#0000FF80>blue</color> ink",
                                   Settings(40), 0, 0);
    // The space between the two tags has the base colour and a coloured run on each side, so it
    // stays a run of its own. The later space has the same colour as "ink" and joins it.
    ASSERT_EQ(layout->runs.size(), 4u);  // Red, space, blue, " ink"
    const TextImage image = RasterizeText(*layout);
    ASSERT_FALSE(image.Empty());
    // The image may be smaller than the layout or offset from it, so its edges are compared with
    // the content box with up to a pixel of slack.
    EXPECT_LE(image.x, 1);
    EXPECT_GE(image.y, 0);
    EXPECT_LE(image.y + image.height, layout->contentHeight + 1);
    EXPECT_GE(image.x + image.width, layout->contentWidth - 1);

    const LayoutRun& red = layout->runs[0];
    const LayoutRun& blue = layout->runs[2];
    const LayoutRun& ink = layout->runs[3];
    const TextColor r = StrongestIn(image, red.x, red.x + red.width);
    EXPECT_EQ(r, (TextColor{255, 0, 0, 255}));
    const TextColor b = StrongestIn(image, blue.x, blue.x + blue.width);
    // The 80 in the tag is hexadecimal, which gives alpha 128. Blue must still read 255, because
    // pixels hold straight alpha; colour multiplied by alpha would read about 128 here.
    EXPECT_EQ(b.r, 0);
    EXPECT_EQ(b.b, 255);
    EXPECT_NEAR(b.a, 128, 2);
    EXPECT_EQ(StrongestIn(image, ink.x, ink.x + ink.width), kInk);
    // Nothing is drawn between the words.
    EXPECT_EQ(StrongestIn(image, layout->runs[1].x + 3, layout->runs[1].x + layout->runs[1].width - 3).a, 0);
}

TEST(TextImageTest, TheImageFollowsTheAlignment) {
    TextSettings s = Settings(40);
    s.horizontal = HAlign::Right;
    s.vertical = VAlign::Bottom;
    const auto layout = LayoutText(LatinSet(), "Pilih", s, 400, 200);
    const TextImage image = RasterizeText(*layout);
    // The image offset already includes the alignment, so the right edge is compared with the box
    // width of 400. The tolerance allows for blank space beside the last letter.
    EXPECT_NEAR(image.x + image.width, 400, 3);
    EXPECT_GT(image.y, 200 - layout->contentHeight - 1);
    EXPECT_LE(image.y + image.height, 201);
}

TEST(TextImageTest, AnUnchangedTextIsNeitherShapedNorDrawnAgain) {
    TextCache cache;
    std::vector<TextRequest> labels;
    const char* texts[] = {"<b>भाषा चुनें</b> 12", "เลือกภาษา <color=#B3261E>ใหม่</color>",
                           "Chọn ngôn ngữ",     "Pumili ng wika",
                           "Pilih bahasa",      "Choose <i>language</i>"};
    for (int i = 0; i < 60; ++i) {
        // The number added to the text makes each of the 60 requests distinct. The font choice by
        // i % 3 agrees with the text choice by i % 6: label 7 takes the Thai text, the Thai set
        // and size 32.
        TextRequest r;
        r.fonts = i % 3 == 0 ? DevanagariSet() : i % 3 == 1 ? ThaiSet() : LatinSet();
        r.text = std::string(texts[i % 6]) + " " + std::to_string(i);
        r.settings = Settings(30 + i % 5);
        r.boxWidth = 300;
        r.boxHeight = 80;
        labels.push_back(r);
    }
    std::vector<std::shared_ptr<const TextImage>> first;
    for (const TextRequest& r : labels) first.push_back(cache.Image(r));
    // Read after the first pass, so the shaping needed to fill the cache is not counted against
    // the repeated frames.
    const uint64_t before = ShapingCallCount();
    for (int frame = 0; frame < 10; ++frame) {
        for (size_t i = 0; i < labels.size(); ++i) {
            // Compares pointers, not pixels: a hit must return the very image made in the first
            // pass.
            EXPECT_EQ(cache.Image(labels[i]), first[i]);
            cache.Layout(labels[i]);
        }
    }
    EXPECT_EQ(ShapingCallCount(), before);
    // The first pass misses 60 times, then 10 frames of 60 labels hit 600 times. The Layout calls
    // in the loop leave these image counters alone.
    EXPECT_EQ(cache.GetStats().imageMisses, 60u);
    EXPECT_EQ(cache.GetStats().imageHits, 600u);

    // A changed text is shaped and drawn again; a changed colour reuses the
    // measurements but is drawn again.
    TextRequest changed = labels[5];
    changed.text += "!";
    EXPECT_NE(cache.Image(changed), first[5]);
    const uint64_t afterText = ShapingCallCount();
    EXPECT_GT(afterText, before);
    TextRequest recoloured = labels[5];
    recoloured.settings.color = kCream;
    // The layout is requested alone and the count compared before the image is drawn, so work done
    // by drawing cannot hide whether the measurements were reused.
    cache.Layout(recoloured);
    EXPECT_EQ(ShapingCallCount(), afterText);
    EXPECT_NE(cache.Image(recoloured), first[5]);

    TextRequest wider = labels[5];
    // One pixel of box width is enough for a separate layout, even if the lines would break at the
    // same places.
    wider.boxWidth += 1;
    EXPECT_NE(cache.Layout(wider), cache.Layout(labels[5]));
    TextRequest otherFonts = labels[5];
    // Label 5 uses the Latin set, since 5 % 3 is 2, so the Thai set is taken here. The text and
    // settings stay equal, which leaves the font set as the one difference between the requests.
    otherFonts.fonts = labels[5].fonts == LatinSet() ? ThaiSet() : LatinSet();
    EXPECT_NE(cache.Image(otherFonts), first[5]);

    // A default request gives a null pointer, not an empty image, so callers have to test the
    // result before using it.
    EXPECT_EQ(cache.Image(TextRequest{}), nullptr);
}

TEST(TextImageTest, TheCacheDropsTheOldestEntriesPastItsBudget) {
    // The second limit is far too high to matter here, so the limit of 4 entries decides what is
    // dropped. Six labels go in, and labels 2 to 5 remain.
    TextCache cache(4, 1u << 30);
    std::vector<std::shared_ptr<const TextImage>> held;
    for (int i = 0; i < 6; ++i) {
        TextRequest r{LatinSet(), "label " + std::to_string(i), Settings(), 0, 0};
        held.push_back(cache.Image(r));
    }
    EXPECT_EQ(cache.ImageCount(), 4u);
    EXPECT_EQ(cache.LayoutCount(), 4u);
    EXPECT_FALSE(held[0]->Empty());  // what a caller holds stays valid
    const uint64_t before = ShapingCallCount();
    // The newest label is asked for before the dropped one. Adding label 0 again changes what the
    // cache holds, so the hit has to be checked first.
    cache.Image({LatinSet(), "label 5", Settings(), 0, 0});
    EXPECT_EQ(ShapingCallCount(), before);
    cache.Image({LatinSet(), "label 0", Settings(), 0, 0});
    EXPECT_GT(ShapingCallCount(), before);  // was dropped

    // Two images are far below the limit of 100 entries, so here it is the second limit that
    // pushes out the older one.
    TextCache small(100, 1);  // the newest image always stays
    small.Image({LatinSet(), "a", Settings(), 0, 0});
    small.Image({LatinSet(), "b", Settings(), 0, 0});
    EXPECT_EQ(small.ImageCount(), 1u);
}

// Composites images into one canvas (straight alpha over).
void Blend(TextImage& canvas, const TextImage& image, int ox, int oy) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int cx = ox + image.x + x, cy = oy + image.y + y;
            if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
            const TextColor s = image.PixelAt(x, y);
            uint8_t* d = &canvas.pixels[(static_cast<size_t>(cy) * canvas.width + cx) * 4];
            // With a transparent target, oa equals sa and the source colour is copied unchanged.
            // With an opaque target, oa is 1 and the two colours are mixed by sa.
            const float sa = s.a / 255.0f, da = d[3] / 255.0f, oa = sa + da * (1 - sa);
            // Both pixels are transparent here, and going on would divide by zero.
            if (oa <= 0) continue;
            const uint8_t sc[3] = {s.r, s.g, s.b};
            // The sum is weighted by alpha and divided by oa to get back to straight alpha; 0.5
            // rounds to nearest. A source of 0 with alpha 128 over an opaque 200 gives about 99.6,
            // stored as 100.
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>((sc[c] * sa + d[c] * da * (1 - sa)) / oa + 0.5f);
            d[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
        }
    }
}

// Draws an outline one pixel thick, lying inside the w by h rectangle. It overwrites pixels
// without blending, so drawing the corners twice changes nothing.
void Frame(TextImage& canvas, int x0, int y0, int w, int h, TextColor c) {
    auto put = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
        uint8_t* d = &canvas.pixels[(static_cast<size_t>(y) * canvas.width + x) * 4];
        d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = c.a;
    };
    for (int x = x0; x < x0 + w; ++x) put(x, y0), put(x, y0 + h - 1);
    for (int y = y0; y < y0 + h; ++y) put(x0, y), put(x0 + w - 1, y);
}

// Writes a sample of the six languages to /tmp/text_sample.png for a person to look at.
TEST(TextImageTest, WritesAMultiLanguageSample) {
    struct Block {
        std::shared_ptr<FontSet> (*set)();
        const char* markup;
        float width, height;
        HAlign align;
        float size;
    } blocks[] = {
        {LatinSet,
         "<b>Choose language</b> · <color=#B3261E>Today's best</color> revenue: <size=52>1,250</size> coins",
         1000, 0, HAlign::Left, 40},
        {DevanagariSet,
         "<b>भाषा चुनें</b> · <color=#17706B>स्वादिष्ट समोसे</color> और चाय · क्षत्रिय श्रद्धा द्वार हृदय कृपया ट्रक", 1000,
         0, HAlign::Left, 40},
        {ThaiSet, "<b>เลือกภาษา</b> · <color=#B23A1A>น้ำปั่นเย็นๆ ก๋วยเตี๋ยว</color> ปั้น ที่สุด 1,250 เหรียญ", 1000, 0,
         HAlign::Left, 40},
        {LatinSet, "<b>Chọn ngôn ngữ</b> · Bắt đầu ngày mới · <i>Doanh thu tốt nhất hôm nay!</i> ẤỞỄ Ẫy Quý",
         1000, 0, HAlign::Left, 40},
        {LatinSet,
         "<b>Pumili ng wika</b> · <link=\"x\"><color=#2E7D32>Magsimula</color></link> ng bagong araw", 1000,
         0, HAlign::Left, 40},
        {LatinSet, "<b>Pilih bahasa</b> · <color=#3B241880>Mulakan hari baharu</color> dengan trak", 1000, 0,
         HAlign::Left, 40},
        {ThaiSet, "เริ่มวันใหม่ด้วยรถขายอาหารของคุณ และดูแลลูกค้าที่หิวให้มีความสุขตลอดทั้งวัน <b>น้ำใส</b> ก๋วยเตี๋ยวเรือ", 520, 0,
         HAlign::Center, 36},
        {DevanagariSet, "नया दिन शुरू करें और ग्राहकों को <b>स्वादिष्ट</b> खाना परोसें।", 440, 0, HAlign::Right, 36},
    };
    const int margin = 20;
    int y = margin;
    // Blocks are drawn first and kept with their top edge, because the canvas height is known only
    // once the last one has been laid out.
    std::vector<std::tuple<std::shared_ptr<const TextLayout>, TextImage, int>> drawn;
    for (const Block& b : blocks) {
        TextSettings s = Settings(b.size);
        s.horizontal = b.align;
        auto layout = LayoutText(b.set(), b.markup, s, b.width, b.height);
        ASSERT_TRUE(layout);
        EXPECT_FALSE(layout->overflowWidth) << b.markup;
        TextImage image = RasterizeText(*layout);
        // Nothing drawn outside the lines' vertical extent.
        EXPECT_GE(image.y, 0) << b.markup;
        EXPECT_LE(image.y + image.height, layout->contentHeight) << b.markup;
        drawn.emplace_back(layout, std::move(image), y);
        y += static_cast<int>(layout->contentHeight) + 16;
    }
    TextImage canvas;
    canvas.width = 1000 + 2 * margin;
    canvas.height = y + margin;
    canvas.pixels.assign(static_cast<size_t>(canvas.width) * canvas.height * 4, 0);
    for (auto& [layout, image, top] : drawn) {
        // The outline lies one pixel outside the content, hence the -1 and +2. It is drawn before
        // the text, so glyph pixels that touch it stay on top.
        Frame(canvas, margin - 1, top - 1, static_cast<int>(layout->boxWidth) + 2,
              static_cast<int>(layout->contentHeight) + 2, {0xAE, 0xB9, 0xC4, 255});
        Blend(canvas, image, margin, top);
    }
    const std::string path = "/tmp/text_sample.png";
    // Removes the file of an earlier run, so the size check below cannot pass on old output.
    std::filesystem::remove(path);
    ASSERT_TRUE(SaveTextImagePng(canvas, path, kCream));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

}  // namespace
