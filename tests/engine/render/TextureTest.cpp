/*
 * Checks the pixel side of textures and sprites, then the lifetime of the copies a renderer draws
 * from. The first test writes a block across a texture's corner and reads it back both directly
 * and through a sprite's rectangle. The second follows one texture through the creation and
 * destruction of a renderer.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace {

using namespace engine;

TEST(TextureTest, BlitClipsToTheImageAndSpritesReadTheirRectangle) {
    auto t = Texture::Create(4, 3, "t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Texture::Create(0, 3), nullptr);
    // A 2x2 image needs 2 * 2 * 4 = 16 bytes, so 15 are refused.
    EXPECT_EQ(Texture::FromPixels(2, 2, std::vector<uint8_t>(15)), nullptr);
    // A 3x2 block of red placed half outside the top-left corner.
    std::vector<uint8_t> red(3 * 2 * 4);
    for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    // The block covers x -1 to 1 and y -1 to 0, so only (0,0) and (1,0) receive red. The last
    // argument is the length of a source row in bytes.
    t->Blit(-1, -1, 3, 2, red.data(), 3 * 4);
    EXPECT_EQ(t->PixelAt(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(t->PixelAt(1, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(t->PixelAt(2, 0).a, 0);
    EXPECT_EQ(t->PixelAt(0, 1).a, 0);
    EXPECT_EQ(t->PixelAt(-1, 0).a, 0);
    EXPECT_EQ(t->PixelAt(4, 0).a, 0);

    Sprite s(t, {1, 0, 2, 2}, {0.5f, 0}, "s");
    // Sprite pixel 0 is texture pixel 1, the last red one; sprite pixel 1 is texture pixel 2,
    // which stayed clear.
    EXPECT_EQ(s.PixelAt(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(s.PixelAt(1, 0).a, 0);
    EXPECT_EQ(s.PixelAt(2, 0).a, 0);  // outside the sprite, inside the texture
    float u0, v0, u1, v1;
    s.UV(u0, v0, u1, v1);
    // The rectangle runs from x 1 to 3 in a texture 4 wide, giving 1/4 and 3/4; its 2 rows of 3
    // give 2/3.
    EXPECT_FLOAT_EQ(u0, 0.25f);
    EXPECT_FLOAT_EQ(u1, 0.75f);
    EXPECT_FLOAT_EQ(v1, 2.0f / 3.0f);
    EXPECT_EQ(s.PivotPixels(), (Vec2{1, 0}));
}

TEST(TextureTest, DrawableCopiesAreMadePerRendererAndDroppedWithIt) {
    // Counts are compared with this starting value, so textures that are already alive don't
    // matter.
    const size_t before = Texture::LiveCount();
    auto t = Texture::Create(8, 8, "t");
    EXPECT_EQ(Texture::LiveCount(), before + 1);
    {
        auto renderer = Renderer::CreateOffscreen(16, 16);
        ASSERT_NE(renderer, nullptr);
        SDL_Texture* native = t->NativeFor(renderer->Native());
        ASSERT_NE(native, nullptr);
        EXPECT_EQ(t->NativeFor(renderer->Native()), native);
        t->MarkChanged();
        EXPECT_EQ(t->NativeFor(renderer->Native()), native);  // updated in place
    }
    // The renderer went first: the texture forgot its copy and can still be freed.
    t.reset();
    EXPECT_EQ(Texture::LiveCount(), before);
}

}  // namespace
