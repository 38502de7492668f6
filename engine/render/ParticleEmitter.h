#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

namespace engine {

class FieldVisitor;

// A key of a colour gradient over a particle's life (0 = born, 1 = dies).
struct ParticleColorKey {
    float time = 0;
    Color color = Color::White();
    void Describe(FieldVisitor& v);
};

// A small particle emitter: each cycle of `duration` seconds starts with a
// burst and then emits `rate` particles per second; particles fly from the
// node in a cone around `direction` with a random speed, fall with gravity,
// and change colour and size over their life. Particles live in world space
// (they stay behind when the node moves) unless worldSpace is off. Time is
// scaled time (unscaledTime: real time), advanced after the frame updates.
class ParticleEmitter : public Drawable, public Animated {
public:
    std::shared_ptr<Sprite> sprite;  // null: small white squares
    std::string spriteAtlas;         // documents: the sprite, taken when created
    std::string spriteName;
    bool playOnEnable = true;
    bool looping = false;
    float duration = 1.0f;
    int burstCount = 10;
    float rate = 0;  // particles per second while a cycle runs
    float lifetimeMin = 1.0f, lifetimeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 2.0f;  // world units per second
    float direction = 90;                    // degrees, 90 = up
    float spread = 360;                      // width of the cone, degrees
    Vec2 gravity{0, 0};                      // world units per second squared
    float startSize = 1.0f, endSize = 1.0f;  // times the sprite's size
    float spinMin = 0, spinMax = 0;          // degrees per second
    std::vector<ParticleColorKey> colorOverLife{{0, Color::White()}, {1, Color::White()}};
    int maxParticles = 200;
    bool worldSpace = true;
    bool unscaledTime = false;
    // 0: seeded from the shared random generator at each Play.
    uint32_t seed = 0;

    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Advances the simulation by dt seconds (what each frame does).
    void Simulate(float dt);
    bool IsEmitting() const { return _emitting; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    size_t ParticleCount() const { return _particles.size(); }

    struct Particle {
        Vec2 position;  // world, or local to the node when !worldSpace
        Vec2 velocity;
        float rotation = 0, spin = 0;
        float age = 0, lifetime = 1;
    };
    const std::vector<Particle>& Particles() const { return _particles; }
    Color ColorAt(float lifeFraction) const;

    void Draw(DrawContext& context) override;
    void Advance(float scaledDt, float unscaledDt) override;
    bool IsMoving() const override { return IsAlive(); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v);

private:
    void Emit(int count);
    float Rand(float lo, float hi);
    std::vector<Particle> _particles;
    std::mt19937 _rng{1};
    bool _emitting = false;
    float _cycleTime = 0;
    float _emitDebt = 0;
};

}  // namespace engine
