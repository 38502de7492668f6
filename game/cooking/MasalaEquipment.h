#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Equipment.h"

namespace Chaatara::Game {

class Rocker;

// The masala grinder: a clockwise turn of its crank (or time, at an automatic
// level) fills it; each quarter of the fill is one portion to pull out.
class MasalaEquipment : public CookEquipment, public ICanClick, public IDragStorage {
public:
    static constexpr size_t kFillPictures = 4;

    // Fill pictures for 1, 2, 3 and 4 portions.
    std::vector<engine::Ref<engine::Node>> masalaList;
    engine::Ref<Rocker> rocker;
    // Fill per degree turned.
    float amountPerAngle = 0.001f;
    // Fill of one portion.
    float amountPerMasala = 0.25f;
    // Current fill, 0 to 1.
    float curPercent = 0;
    // Seconds gathered towards the next automatic portion.
    float autoTimer = 0;
    // Seconds per automatic portion.
    float outputTime = 1;

    void Init() override;
    // One frame of automatic filling.
    void DoWork() override;
    bool IsFull() const { return curPercent >= 1.0f; }
    bool IsAuto() const { return CanAuto(); }
    void AddMasala(float percent);
    void ConsumeMasala();
    // One portion to the finger; its back callback returns the portion.
    Ingredient* GetIngredient() override;
    bool CanClick() override { return PortionCount() > 0; }
    void Click() override {}
    void OnRotateRocker(float angle);
    void OnMasalaBack();
    void RefreshMasalaState();
    void HideAllMasala();
    // Portions ready (whole quarters of the fill).
    int32_t PortionCount() const;

    void OnUpdate(float dt) override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    float _frameDelta = 0;
};

}  // namespace Chaatara::Game
