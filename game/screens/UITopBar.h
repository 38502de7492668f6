#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleEmitter.h"
#include "framework/PrefabPool.h"
#include "framework/ui/UISubView.h"
#include "framework/ui/UIView.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// The coin and diamond bursts that fly from a claimed reward to the top bar.
class ComPropFlyEffect : public Orlenta::UISubView {
public:
    std::vector<engine::Ref<engine::ParticleEmitter>> _coinParticles;
    engine::Ref<engine::Node> _coinParent;
    std::vector<engine::Ref<engine::ParticleEmitter>> _diamondParticles;
    engine::Ref<engine::Node> _diamondParent;
    // The icons that fly from the claim to the counter, hidden between flights.
    std::vector<engine::Ref<engine::Node>> _coinFlights;
    std::vector<engine::Ref<engine::Node>> _diamondFlights;

    static constexpr float kFlightSeconds = 0.55f;  // each icon's flight
    static constexpr float kFlightStagger = 0.07f;  // between one icon's start and the next

    void ShowCoin(engine::Vec3 startPos);
    void ShowDiamond(engine::Vec3 startPos);
    // The icons of that prop fly from `startPos` to `target` (world positions),
    // one after another; the seconds until the first lands (0: none flies).
    float Fly(int32_t propID, engine::Vec3 startPos, engine::Vec3 target);
    void Describe(engine::FieldVisitor& v);

private:
    std::vector<engine::Ref<engine::Node>> _noFlights;
};

// The bar of prop counters over views with a top type, and the pool of fly
// effects it plays while it is the bar on show.
class UITopBar : public Orlenta::UISubView, public Orlenta::IUITopBar {
public:
    static constexpr float kRecycleSeconds = 5.0f;

    engine::Ref<engine::Node> comCoin;
    engine::Ref<engine::Node> comDiamond;
    engine::Ref<engine::Node> comEnergy;
    // The effect template: a node of the bar's document, kept inactive.
    engine::Ref<engine::Node> propFlyEffect;

    void Show(Orlenta::ETopType topType) override;
    void OnShowPropFly(int32_t propID, engine::Vec3 startPos);

    // Effects in use, and seconds until they all go back to the pool.
    size_t PlayingCount() const { return _playEffects.size(); }
    float RecycleDuration() const { return _recycleDuration; }
    const std::shared_ptr<Orlenta::PrefabPool>& Pool() const { return _flyEffectPool; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate(float dt) override;
    void Describe(engine::FieldVisitor& v);

private:
    std::shared_ptr<Orlenta::PrefabPool> _flyEffectPool;
    std::vector<engine::Ref<engine::Node>> _playEffects;
    float _recycleDuration = 0;
    bool _listening = false;
};

}  // namespace Chaatara::Game
