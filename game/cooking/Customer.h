#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Puppet.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/FoodSlot.h"
#include "game/cooking/MoodType.h"
#include "game/cooking/Order.h"

namespace engine {
class FieldVisitor;
class SpriteAtlas;
}  // namespace engine

namespace Chaatara::Game {

// One customer figure: walks up to its spot, waits with an order bubble and
// a patience bar while its mood sinks, takes the dishes dropped on it, pays
// for what it received and walks back to be pooled.
class Customer : public engine::Component, public IContainer {
public:
    enum class Phase : int32_t { Pooled, Walking, Waiting, Leaving };

    // Set in the template.
    int32_t id = 0;
    engine::Ref<engine::Puppet> skeletonAnim;
    std::vector<engine::Ref<FoodSlot>> foodSlots;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Node> showPanelTrans;
    engine::Ref<engine::Slider> moodSlider;
    engine::Ref<engine::Image> fillImg;
    // The patience bar's fill pictures (happy, normal, sad and angry) in
    // the atlas fillSprAtlas.
    std::string fillSprAtlas;
    std::vector<std::string> fillSprArray;
    std::vector<float> waitTimePerList{0.3f, 0.3f, 0.2f, 0.2f};
    float walkScale = 0.8f;
    float scaleTime = 1.0f;

    // A new visit with `waitTime` seconds of patience and a new order.
    void Init(float waitTime);
    // Walks to x `targetPosX` in `walkTime` seconds (the last scaleTime of
    // it growing to full size), then waits.
    void Enter(float targetPosX, float walkTime);
    // Pays for what it received and walks back (its spot is free at once).
    void Leave();
    // Leaves without paying (the day ended before it reached the counter).
    void SendAway();
    // Back in the pool: no walk, no visit.
    void MarkPooled();
    void SettleAccount();
    void CompleteOrder();
    void GenerateOrder();
    void AddFoodImgs();
    FoodSlot* TryGetSuitSlot(int32_t foodId) const;
    void ResetImgSlots();
    void RefreshState();
    void SetMood(MoodType moodType);
    void PlayMoodAnim(MoodType moodType);
    void PlayAnim(const std::string& animName);
    void ShowCanvas();
    void HideCanvas();
    void SetLayer(const std::string& layerName, int order);
    int32_t GetId() const { return id; }
    bool IsEnterWalkEnd() const { return _isEnterWalkEnd; }

    // The mood index for `waitTimer` of `waitTime` by the steps `steps`; -1
    // when no step is reached.
    static int32_t MoodIndexOf(float waitTimer, float waitTime, const std::vector<float>& steps);

    // Drop target.
    bool CanReceive(engine::Node* obj) override;
    bool Receive(engine::Node* obj) override;
    void Scale(engine::Node* triggerGo, engine::Node* trans, float scale) override;
    void OnReceiveFood(int32_t foodId);
    void ScaleFoodSlots(int32_t foodId, float scale);

    float WaitTime() const { return _waitTime; }
    float WaitTimer() const { return _waitTimer; }
    int32_t Mood() const { return _mood; }
    const Order& GetOrder() const { return _order; }
    Phase GetPhase() const { return _phase; }
    bool IsWaiting() const { return _phase == Phase::Waiting; }
    // While held (a guide serves this customer step by step) its patience
    // does not fall.
    void HoldPatience(bool held) { _patienceHeld = held; }
    bool IsPatienceHeld() const { return _patienceHeld; }

    void OnCreate() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    void KillWalk();

    float _waitTime = 0.0f;
    float _waitTimer = 0.0f;
    int32_t _mood = static_cast<int32_t>(MoodType::Normal);
    // The patience bar's picture last set (-1: none since Init).
    int _fillPic = -1;
    // The atlas of the bar's pictures, held while the customer lives (the
    // day) so that a change of picture does not load it again.
    std::shared_ptr<engine::SpriteAtlas> _fillAtlas;
    Order _order;
    bool _isEnterWalkEnd = false;
    bool _hasOrder = false;
    bool _patienceHeld = false;
    Phase _phase = Phase::Pooled;
    engine::Sequence _walk;
};

}  // namespace Chaatara::Game
