// The world of the two sprite benchmarks: atlases of 8 x 8 round stickers of
// 64 x 64 px, one random colour each, and sprites cut from them laid out at
// random over the camera's view.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace bench {

constexpr int kAtlasSide = 512;
constexpr int kCell = 64;  // each atlas holds 8 x 8 sprites of 64 x 64 px

inline std::shared_ptr<engine::Texture> MakeAtlas(uint32_t seed, const char* name) {
    std::vector<uint8_t> px(static_cast<size_t>(kAtlasSide) * kAtlasSide * 4);
    std::mt19937 rng(seed);
    for (int cy = 0; cy < kAtlasSide / kCell; ++cy)
        for (int cx = 0; cx < kAtlasSide / kCell; ++cx) {
            const uint8_t r = rng() & 255, g = rng() & 255, b = rng() & 255;
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x) {
                    uint8_t* p = &px[((cy * kCell + y) * kAtlasSide + cx * kCell + x) * 4];
                    // A round sticker: opaque inside, soft edge, clear corners.
                    const float dx = x - kCell / 2.0f + 0.5f, dy = y - kCell / 2.0f + 0.5f;
                    const float d = std::sqrt(dx * dx + dy * dy);
                    const float a = d < 28 ? 1.0f : (d < 31 ? (31 - d) / 3 : 0.0f);
                    p[0] = r;
                    p[1] = g;
                    p[2] = b;
                    p[3] = static_cast<uint8_t>(a * 255);
                }
        }
    return engine::Texture::FromPixels(kAtlasSide, kAtlasSide, std::move(px), name);
}

// The atlas's 64 cells as sprites, row by row, pivot in the middle.
inline std::vector<std::shared_ptr<engine::Sprite>> AtlasSprites(
    const std::shared_ptr<engine::Texture>& atlas) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < 64; ++i)
        sprites.push_back(std::make_shared<engine::Sprite>(
            atlas, engine::PixelRect{(i % 8) * kCell, (i / 8) * kCell, kCell, kCell},
            engine::Vec2{0.5f, 0.5f}, "s" + std::to_string(i)));
    return sprites;
}

// `count` sprites from the two atlases: half from each, on two sorting layers,
// in a random layout. `added(atlasIndex, renderer)` sees each one as it is made.
template <class Added>
void AddSprites(int count, const std::shared_ptr<engine::Texture> (&atlas)[2], Added added) {
    const std::vector<std::shared_ptr<engine::Sprite>> sprites[2] = {AtlasSprites(atlas[0]),
                                                                     AtlasSprites(atlas[1])};
    std::mt19937 rng(42);
    auto uniform = [&](float lo, float hi) { return lo + (hi - lo) * ((rng() >> 8) / 16777215.0f); };
    for (int i = 0; i < count; ++i) {
        const int a = i % 2;
        auto* n = engine::Node::Create("sprite" + std::to_string(i));
        n->SetPosition({uniform(-5.2f, 5.2f), uniform(-9.4f, 9.4f), 0});
        auto* r = n->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprites[a][rng() % 64];
        r->sortingLayerName = a == 0 ? "Equipment" : "Food";
        r->sortingOrder = i / 2;
        added(a, r);
    }
}

// A sprite as the bare loops draw it: its atlas, its cell and the matrix
// that takes it to the screen.
struct SpriteQuad {
    int atlas;
    const engine::Sprite* sprite;
    engine::Affine2D model;
};

// AddSprites's sprites, with the quads `camera` sees them as.
inline std::vector<SpriteQuad> AddSpriteQuads(int count, const std::shared_ptr<engine::Texture> (&atlas)[2],
                                              const engine::Camera& camera) {
    std::vector<SpriteQuad> quads;
    AddSprites(count, atlas, [&](int a, engine::SpriteRenderer* r) {
        quads.push_back({a, r->sprite.get(), camera.WorldToScreenMatrix() * r->GetNode()->LocalToWorld()});
    });
    return quads;
}

}  // namespace bench
