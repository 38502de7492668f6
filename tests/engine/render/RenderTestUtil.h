/*
 * Runs a headless engine for render tests and gives them helpers to make textures, sprites and
 * sprite renderers and to compare pixels. A test usually builds a texture, wraps it in a sprite,
 * hangs that on a node, then calls DrawFrame and checks the image with PixelNear. The fixture owns
 * the engine, so each test starts with a new one holding a single scene.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace engine::test {

// A headless engine whose frames are 108 x 192 pixels, so one world unit is
// 10 pixels for a camera of the default size.
struct RenderFixture : ::testing::Test {
    // Static because it is called while the engine member is being constructed.
    static EngineConfig Config() {
        EngineConfig c;
        c.headless = true;
        c.fixedFrameSeconds = 0.02;
        c.referenceWidth = 108;
        c.referenceHeight = 192;
        return c;
    }
    RenderFixture() : engine(Config()) { engine.Scenes().CreateScene("Test"); }

    // Draws one frame and reads it back.
    FrameImage DrawFrame() {
        // The request comes before the frame, so that the frame about to run is the one drawn and
        // read back.
        engine.RequestFrameDraw();
        engine.RunFrame();
        Renderer* r = engine.GetRenderer();
        // Without a renderer the result is an empty image, which PixelNear reports as "no frame".
        return r ? r->ReadPixels() : FrameImage{};
    }

    Engine engine;
};

inline std::shared_ptr<Texture> SolidTexture(int w, int h, Rgba8 c, std::string name = "solid") {
    // The cast comes first so that the whole product is computed in size_t instead of int.
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    return Texture::FromPixels(w, h, std::move(px), std::move(name));
}

// A whole-texture sprite with its pivot at the centre.
inline std::shared_ptr<Sprite> WholeSprite(const std::shared_ptr<Texture>& t, float ppu = 10.0f,
                                           Vec2 pivot = {0.5f, 0.5f}) {
    // At the default 10 pixels per unit, a 20 pixel wide texture makes a sprite 2 units wide.
    return std::make_shared<Sprite>(t, PixelRect{0, 0, t->Width(), t->Height()}, pivot, t->Name(), ppu);
}

inline SpriteRenderer* AddSprite(Node* n, std::shared_ptr<Sprite> s, std::string layer = "Default",
                                 int order = 0) {
    auto* r = n->AddComponent<SpriteRenderer>();
    r->sprite = std::move(s);
    r->sortingLayerName = std::move(layer);
    r->sortingOrder = order;
    return r;
}

inline ::testing::AssertionResult PixelNear(const FrameImage& img, int x, int y, Rgba8 want,
                                            int tolerance = 3) {
    const Rgba8 got = img.At(x, y);
    // The tolerance is inclusive: with 3, a channel wanted as 100 passes at 103 and fails at 104.
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (img.Empty()) return ::testing::AssertionFailure() << "no frame";
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a))
        return ::testing::AssertionFailure()
               << "pixel (" << x << "," << y << ") is " << int(got.r) << "," << int(got.g) << ","
               << int(got.b) << "," << int(got.a) << ", want " << int(want.r) << "," << int(want.g) << ","
               << int(want.b) << "," << int(want.a) << " within " << tolerance;
    return ::testing::AssertionSuccess();
}

}  // namespace engine::test
