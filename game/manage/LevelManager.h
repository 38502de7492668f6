#pragma once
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

private:
    ::LevelData* _levelData = nullptr;
};
