#include <gtest/gtest.h>

#include "RenderTestUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"

namespace engine::test {
namespace {

struct ParticleEmitterTest : RenderFixture {
    ParticleEmitter* Make(int burst, float rate, float lifetime) {
        // Configured while its node is off, so enabling does not play it.
        Node* n = Node::Create("fx");
        n->SetActive(false);
        auto* e = n->AddComponent<ParticleEmitter>();
        e->playOnEnable = false;
        n->SetActive(true);
        e->seed = 7;
        e->burstCount = burst;
        e->rate = rate;
        e->lifetimeMin = e->lifetimeMax = lifetime;
        return e;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
};

TEST_F(ParticleEmitterTest, BurstRateLifetimeAndLooping) {
    ParticleEmitter* e = Make(10, 0, 0.5f);
    e->duration = 0.2f;
    e->Play();
    EXPECT_EQ(e->ParticleCount(), 10u);
    Frames(24);
    EXPECT_EQ(e->ParticleCount(), 10u);
    Frames(2);
    EXPECT_EQ(e->ParticleCount(), 0u) << "all die at 0.5 s";
    EXPECT_FALSE(e->IsAlive());

    // 40 a second over a 1 s cycle, long-lived: 40 in all, then no more.
    ParticleEmitter* r = Make(0, 40, 10);
    r->Play();
    Frames(25);
    EXPECT_NEAR(static_cast<int>(r->ParticleCount()), 20, 1);
    Frames(50);
    EXPECT_NEAR(static_cast<int>(r->ParticleCount()), 40, 1);
    EXPECT_FALSE(r->IsEmitting());

    // Looping bursts each cycle, up to the cap.
    ParticleEmitter* l = Make(5, 0, 10);
    l->looping = true;
    l->duration = 0.2f;
    l->maxParticles = 12;
    l->Play();
    Frames(10);  // 0.2 s: a second burst
    EXPECT_EQ(l->ParticleCount(), 10u);
    Frames(30);
    EXPECT_EQ(l->ParticleCount(), 12u);
    l->Stop();
    EXPECT_TRUE(l->IsAlive());
    l->Stop(true);
    EXPECT_EQ(l->ParticleCount(), 0u);
}

TEST_F(ParticleEmitterTest, MotionGravityAndSpace) {
    ParticleEmitter* e = Make(1, 0, 10);
    e->speedMin = e->speedMax = 2;
    e->direction = 0;  // to the right
    e->spread = 0;
    e->gravity = {0, -10};
    e->GetNode()->SetPosition({1, 1, 0});
    e->Play();
    Frames(50);  // 1 s
    const auto& p = e->Particles().at(0);
    EXPECT_NEAR(p.position.x, 1 + 2, 1e-3);
    EXPECT_NEAR(p.position.y, 1 - 5, 0.15);  // stepped: within a step of g t^2 / 2
    EXPECT_NEAR(p.velocity.y, -10, 1e-3);
    // World space: moving the emitter leaves its particles behind.
    e->GetNode()->SetPosition({100, 100, 0});
    Frames(1);
    EXPECT_LT(e->Particles().at(0).position.x, 4);

    // Time scale 0 stops them; a disabled emitter drops its particles.
    Time::SetTimeScale(0);
    const Vec2 before = e->Particles().at(0).position;
    Frames(10);
    EXPECT_EQ(e->Particles().at(0).position, before);
    Time::SetTimeScale(1);
    e->SetEnabled(false);
    EXPECT_EQ(e->ParticleCount(), 0u);
}

TEST_F(ParticleEmitterTest, SeededRunsRepeat) {
    auto run = [&] {
        ParticleEmitter* e = Make(20, 0, 1);
        e->speedMin = 1;
        e->speedMax = 3;
        e->Play();
        Frames(5);
        std::vector<Vec2> out;
        for (auto& p : e->Particles()) out.push_back(p.position);
        Destroy(e->GetNode());
        return out;
    };
    const auto a = run(), b = run();
    EXPECT_EQ(a, b);
    EXPECT_NE(a.front(), a.back());
}

TEST_F(ParticleEmitterTest, ColourOverLifeIsDrawn) {
    auto* cam = Node::Create("cam")->AddComponent<Camera>();
    cam->backgroundColor = Color::Black();
    ParticleEmitter* e = Make(1, 0, 1);
    e->speedMin = e->speedMax = 0;
    e->sprite = WholeSprite(SolidTexture(10, 10, {255, 255, 255, 255}));
    e->colorOverLife = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}};
    e->endSize = 3;
    EXPECT_EQ(e->ColorAt(0.5f), (Color{0.5f, 0, 0.5f, 1}));
    e->Play();
    Frames(25);  // half its life: purple, twice the size (20 px)
    const FrameImage img = DrawFrame();
    EXPECT_TRUE(PixelNear(img, 54, 96, {128, 0, 128, 255}, 8));
    EXPECT_TRUE(PixelNear(img, 45, 96, {128, 0, 128, 255}, 8));
    EXPECT_TRUE(PixelNear(img, 42, 96, {0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::test
