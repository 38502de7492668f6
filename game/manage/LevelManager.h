#pragma once
#include <cstdint>

#include "GameModel.pb.h"
#include "framework/Singleton.h"

// The order parameters among the level parameters (the save's LevelData),
// written by surroundings upgrades.
class LevelManager : public Orlenta::Singleton<LevelManager> {
public:
    // The save's level data; null before Init or without a save.
    ::LevelData* LevelData() const { return _levelData; }

    // The part of a new save: orderCapacity from TbConstant, the rest 0.
    static ::LevelData CreateNewLevelData();
    // Takes the save's levelData.
    void Init() override;

    // What the decorations' order parameters do to a working day; each
    // answers the value unchanged without level data.
    // Customers wait orderDuration seconds longer than `drawnPatience`.
    float CustomerPatience(float drawnPatience) const;
    // Customers come orderInterval seconds sooner than the stage's interval,
    // but never sooner than kMinArrivalInterval (nor later than the stage).
    float ArrivalInterval(float stageInterval) const;
    // The most servings one order holds; 0 for no limit.
    int32_t OrderCapacity() const;
    static constexpr float kMinArrivalInterval = 3.0f;

private:
    ::LevelData* _levelData = nullptr;
};
