/*
 * Simulates short-lived particles on the CPU and draws each as a sprite. Advance picks scaled or
 * real time and hands it to Simulate, which ages and moves the live particles, drops the dead and
 * then emits new ones through Emit. Play resets the cycle and the random generator, and Draw turns
 * the stored particles into sprites without changing them. OnEnable registers the emitter with the
 * render system for animation, and OnDisable unregisters it and empties it.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// Built on first use and then shared by the emitters that have no sprite, so their quads use one
// texture and can batch together.
std::shared_ptr<Sprite> WhiteDot() {
    static std::shared_ptr<Sprite> dot = [] {
        std::vector<uint8_t> px(4 * 4 * 4, 255);
        auto tex = Texture::FromPixels(4, 4, std::move(px), "particle_dot");
        return std::make_shared<Sprite>(tex, PixelRect{0, 0, 4, 4}, Vec2{0.5f, 0.5f}, "particle_dot", 40.0f);
    }();
    return dot;
}
}  // namespace

float ParticleEmitter::Rand(float lo, float hi) {
    // A float holds 24-bit integers exactly, so the conversion does not round. An empty or
    // reversed range returns above without drawing a number, so changing a range can shift the
    // later values of a fixed seed.
    if (hi <= lo) return lo;
    // Our own mapping: the top 24 bits as a fraction in [0, 1].
    const float f = static_cast<float>(_rng() >> 8) / static_cast<float>((1u << 24) - 1);
    return lo + (hi - lo) * f;
}

void ParticleEmitter::Play() {
    // A nonzero seed restarts the same number sequence at each Play. Particles still alive from an
    // earlier Play are kept.
    _rng.seed(seed ? seed : Random::NextU32());
    _emitting = true;
    _cycleTime = 0;
    _emitDebt = 0;
    Emit(burstCount);
}

void ParticleEmitter::Stop(bool clear) {
    _emitting = false;
    if (clear) Clear();
}

void ParticleEmitter::Clear() {
    _particles.clear();
}

// Particles over maxParticles are dropped, not postponed: with 195 alive, a limit of 200 and a
// count of 10, five are added.
void ParticleEmitter::Emit(int count) {
    if (count <= 0) return;
    const Node* node = GetNode();
    Vec2 origin{0, 0};
    float baseAngle = direction;
    // In local mode the origin stays zero and the angle unrotated, because Draw applies the node's
    // transform later; adding it here too would apply it twice.
    if (worldSpace && node) {
        origin = node->Position().XY();
        baseAngle += node->Rotation();
    }
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        Particle p;
        p.position = origin;
        const float angle = (baseAngle + Rand(-spread * 0.5f, spread * 0.5f)) * kPi / 180.0f;
        const float speed = Rand(speedMin, speedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor keeps age / lifetime in Draw from dividing by zero.
        p.lifetime = std::max(Rand(lifetimeMin, lifetimeMax), 1e-3f);
        p.spin = Rand(spinMin, spinMax);
        _particles.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move what lives.
    for (Particle& p : _particles) {
        p.age += dt;
        // Velocity changes before position, so gravity acts within the same step: from rest, with
        // gravity -10 and dt 0.1, velocity becomes -1 and the particle moves by -0.1.
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Survivors have age below lifetime, which keeps the life fraction in Draw under 1.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_emitting) return;
    // Emit for this step; a new cycle bursts again when looping.
    float remaining = dt;
    // A step is cut where the cycle ends. With duration 1, _cycleTime 0.9 and dt 0.25, the first
    // pass covers 0.1 and a looping emitter spends the other 0.15 in the next cycle.
    while (remaining > 0 && _emitting) {
        const float cycleLeft = std::max(duration - _cycleTime, 0.0f);
        const float step = std::min(remaining, cycleLeft);
        _emitDebt += rate * step;
        // The fraction of a particle carries over: at rate 10 and steps of 0.016 the debt grows by
        // 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
        const int n = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(n);
        Emit(n);
        _cycleTime += step;
        remaining -= step;
        if (_cycleTime >= duration - 1e-5f) {  // summed float steps land a hair short
            // A looping cycle of zero length would use up no time and never leave this loop, so it
            // ends like a single one.
            if (looping && duration > 0) {
                _cycleTime = 0;
                Emit(burstCount);
            } else {
                _emitting = false;
            }
        }
    }
}

// Expects the keys in ascending time. Before the first key and after the last, that key's colour
// holds; between keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
Color ParticleEmitter::ColorAt(float t) const {
    if (colorOverLife.empty()) return Color::White();
    if (t <= colorOverLife.front().time) return colorOverLife.front().color;
    for (size_t i = 1; i < colorOverLife.size(); ++i) {
        const ParticleColorKey& b = colorOverLife[i];
        if (t <= b.time) {
            const ParticleColorKey& a = colorOverLife[i - 1];
            const float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
            return {Lerp(a.color.r, b.color.r, f), Lerp(a.color.g, b.color.g, f),
                    Lerp(a.color.b, b.color.b, f), Lerp(a.color.a, b.color.a, f)};
        }
    }
    return colorOverLife.back().color;
}

void ParticleEmitter::Draw(DrawContext& context) {
    if (_particles.empty()) return;
    const Sprite& s = sprite ? *sprite : *WhiteDot();
    // World particles already hold world positions, so their base is the identity; local ones
    // follow the node.
    const Affine2D base = worldSpace || !GetNode() ? Affine2D{} : GetNode()->LocalToWorld();
    for (const Particle& p : _particles) {
        const float life = p.age / p.lifetime;
        const float size = Lerp(startSize, endSize, life);
        const Affine2D model = base * Affine2D::Compose(p.position, p.rotation, {size, size});
        context.AddSprite(s, model, ColorAt(life));
    }
}

void ParticleEmitter::Advance(float scaledDt, float unscaledDt) {
    Simulate(unscaledTime ? unscaledDt : scaledDt);
}

void ParticleEmitter::OnCreate() {
    // A sprite set in code before creation wins over the named one.
    if (!sprite && !spriteName.empty()) sprite = SpriteSource::Find(spriteAtlas, spriteName);
}

void ParticleEmitter::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->RegisterAnimated(this);
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->UnregisterAnimated(this);
    // Clearing here means a re-enabled emitter does not show old particles frozen from before.
    Stop(true);
}

}  // namespace engine
