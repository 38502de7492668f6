/*
 * Shows the counters a view asks for and plays a burst with flying icons when a prop is claimed.
 * OnShowPropFly takes an effect instance from the bar's pool, stretches it over the bar, starts
 * the particles at the claim and sends the icons to the matching counter, which holds its count
 * until the first one lands. Instances in use are remembered in _playEffects and share one
 * countdown, and OnUpdate gives them all back together when it runs out. OnCreate has to run
 * first, because without a pool a claim plays nothing.
 */
#include "game/screens/UITopBar.h"

#include <functional>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameEvent.h"
#include "game/data/GameConstant.h"
#include "game/screens/ComPropCount.h"

namespace Chaatara::Game {

namespace {
using Orlenta::GameEvent;
using Orlenta::GameEventType;

// Moves the parent in x and y only, so the particles keep the depth the layout gave them. Without
// a parent they still play, from wherever they are.
void PlayAt(engine::Node* parent, const std::vector<engine::Ref<engine::ParticleEmitter>>& particles,
            engine::Vec3 startPos) {
    if (parent) {
        const engine::Vec3 at = parent->Position();
        parent->SetPosition({startPos.x, startPos.y, at.z});
    }
    for (const auto& p : particles)
        if (engine::ParticleEmitter* emitter = p.Get()) emitter->Play();
}
}  // namespace

// ---- ComPropFlyEffect

void ComPropFlyEffect::ShowCoin(engine::Vec3 startPos) {
    PlayAt(_coinParent.Get(), _coinParticles, startPos);
}

void ComPropFlyEffect::ShowDiamond(engine::Vec3 startPos) {
    PlayAt(_diamondParent.Get(), _diamondParticles, startPos);
}

// Icon i starts i * kFlightStagger after the call: with three icons the starts are 0, 0.07 and
// 0.14 s and the last lands at 0.69 s. Missing icons take no slot in the stagger. A prop that is
// neither coin nor diamond picks the empty _noFlights, so nothing moves and the result is 0.
float ComPropFlyEffect::Fly(int32_t propID, engine::Vec3 startPos, engine::Vec3 target) {
    const auto& flights = propID == GameConstant::Prop::DiamondID ? _diamondFlights
                          : propID == GameConstant::Prop::CoinID  ? _coinFlights
                                                                  : _noFlights;
    float delay = 0;
    bool any = false;
    for (const auto& ref : flights) {
        engine::Node* icon = ref.Get();
        if (!icon) continue;
        const engine::Vec3 at = icon->Position();
        icon->SetPosition({startPos.x, startPos.y, at.z});
        // An earlier flight on a pooled instance left the icon shrunk to 0.7 and hidden, so scale
        // and visibility are set anew.
        icon->SetLocalScale({1, 1, 1});
        icon->SetActive(true);
        // The callback holds a Ref and checks it, as the icon may be gone by the time the flight
        // ends.
        engine::Tweens::MakeSequence()
            .AppendInterval(delay)
            .Append(engine::Tweens::Move(icon, {target.x, target.y, at.z}, kFlightSeconds)
                        .SetEase(engine::Ease::InQuad))
            .Join(engine::Tweens::Scale(icon, 0.7f, kFlightSeconds))
            .AppendCallback([ref] {
                if (engine::Node* n = ref.Get()) n->SetActive(false);
            })
            .SetLink(icon);
        delay += kFlightStagger;
        any = true;
    }
    // The first icon has no delay, so the first landing is one flight away however many icons
    // follow.
    return any ? kFlightSeconds : 0.0f;
}

// _noFlights is left out because Fly relies on it staying empty.
void ComPropFlyEffect::Describe(engine::FieldVisitor& v) {
    v.Field("_coinParticles", _coinParticles);
    v.Field("_coinParent", _coinParent);
    v.Field("_diamondParticles", _diamondParticles);
    v.Field("_diamondParent", _diamondParent);
    v.Field("_coinFlights", _coinFlights);
    v.Field("_diamondFlights", _diamondFlights);
}

// ---- UITopBar

void UITopBar::OnCreate() {
    _playEffects.reserve(10);
    if (engine::Node* effect = propFlyEffect.Get()) {
        effect->SetActive(false);
        // One pool per bar: its instances live under this bar and go with it.
        _flyEffectPool = Orlenta::PrefabPool::Create(effect);
    }
    UISubView::OnCreate();
}

void UITopBar::OnEnable() {
    UISubView::OnEnable();
    if (_listening.Count() == 0)
        _listening.Listen<GameEventType::ShowPropFly>(this, &UITopBar::OnShowPropFly);
}

void UITopBar::OnDisable() {
    _listening.EndAll();
    UISubView::OnDisable();
}

void UITopBar::OnDestroy() {
    _listening.EndAll();
    _playEffects.clear();
    if (_flyEffectPool) _flyEffectPool->Destroy();
    _flyEffectPool.reset();
    UISubView::OnDestroy();
}

void UITopBar::Show(Orlenta::ETopType topType) {
    using Orlenta::ETopType;
    using Orlenta::HasTopFlag;
    if (engine::Node* n = comCoin.Get()) n->SetActive(HasTopFlag(topType, ETopType::Coin));
    if (engine::Node* n = comDiamond.Get()) n->SetActive(HasTopFlag(topType, ETopType::Dimamond));
    if (engine::Node* n = comEnergy.Get()) n->SetActive(HasTopFlag(topType, ETopType::Energy));
}

// A prop without a counter here still takes an instance, but it starts no particles and no flight.
void UITopBar::OnShowPropFly(int32_t propID, engine::Vec3 startPos) {
    if (!_flyEffectPool) return;
    engine::Node* instance = _flyEffectPool->Get(GetNode());
    if (!instance) return;
    // Recorded before the early returns below, so an instance that ends up playing nothing still
    // goes back to the pool.
    _playEffects.emplace_back(instance);
    // Each claim restarts the countdown for every effect in use: claims at 0 s and 3 s are both
    // recycled at 8 s.
    _recycleDuration = kRecycleSeconds;
    instance->SetLocalPosition({0, 0, 0});
    instance->SetLocalRotation(0);
    instance->SetLocalScale({1, 1, 1});
    // Anchors at opposite corners with no size delta make the instance exactly as large as its
    // parent.
    if (engine::RectTransform* rect = engine::EnsureRect(instance)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    auto* effect = instance->GetComponent<ComPropFlyEffect>();
    if (!effect) return;
    if (propID == GameConstant::Prop::DiamondID)
        effect->ShowDiamond(startPos);
    else if (propID == GameConstant::Prop::CoinID)
        effect->ShowCoin(startPos);
    // The icons fly to their counter, which counts the claim up as they land.
    engine::Node* counterNode = propID == GameConstant::Prop::DiamondID ? comDiamond.Get()
                                : propID == GameConstant::Prop::CoinID  ? comCoin.Get()
                                                                        : nullptr;
    auto* counter = counterNode ? counterNode->GetComponent<ComPropCount>() : nullptr;
    if (!counter) return;
    // Aims at the counter's icon when it has one, otherwise at the counter's own node.
    engine::Node* icon = counter->_icon.Get() ? counter->_icon->GetNode() : counterNode;
    const float landing = effect->Fly(propID, startPos, icon->Position());
    if (landing > 0) counter->HoldCountFor(landing);
}

// Zero means that no effect is waiting, so an idle bar leaves at once.
void UITopBar::OnUpdate(float dt) {
    if (_recycleDuration <= 0) return;
    _recycleDuration -= dt;
    if (_recycleDuration > 0) {
        engine::WakeWithin(_recycleDuration);
        return;
    }
    _recycleDuration = 0;
    if (_flyEffectPool)
        for (const auto& e : _playEffects)
            if (engine::Node* n = e.Get()) _flyEffectPool->Recycle(n);
    _playEffects.clear();
}

void UITopBar::Describe(engine::FieldVisitor& v) {
    v.Field("comCoin", comCoin);
    v.Field("comDiamond", comDiamond);
    v.Field("comEnergy", comEnergy);
    v.Field("propFlyEffect", propFlyEffect);
}

}  // namespace Chaatara::Game
