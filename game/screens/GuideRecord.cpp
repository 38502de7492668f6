/*
 * Reads and sets one flag per guide in the guide data of the loaded save. The save is looked up
 * again on each call, so no flag is cached here. When guides are off or no save is loaded, a guide
 * reads as done, which keeps callers from starting one.
 */
#include "game/screens/GuideRecord.h"

#include "GameModel.pb.h"
#include "framework/GameLogger.h"
#include "game/data/StorageManager.h"

namespace Chaatara::Game {

namespace {

const char* Name(GuideKind kind) {
    switch (kind) {
        case GuideKind::FirstDay:
            return "FirstDay";
        case GuideKind::OutSide:
            return "OutSide";
        case GuideKind::FirstUpgrade:
            return "FirstUpgrade";
    }
    return "?";
}

}  // namespace

bool GuideRecord::IsDone(GuideKind kind) {
    // Only the reading side looks at the switch: MarkDone still writes the flag while guides are
    // off.
    if (!_enabled) return true;
    ::GameData* data = StorageManager::HasInstance() ? StorageManager::Instance()->GameData() : nullptr;
    if (!data) return true;
    const ::GuideData& guides = data->guidedata();
    switch (kind) {
        case GuideKind::FirstDay:
            return guides.firstday();
        case GuideKind::OutSide:
            return guides.outside();
        case GuideKind::FirstUpgrade:
            return guides.firstupgrade();
    }
    return true;
}

void GuideRecord::MarkDone(GuideKind kind) {
    ::GameData* data = StorageManager::HasInstance() ? StorageManager::Instance()->GameData() : nullptr;
    if (!data) return;
    ::GuideData* guides = data->mutable_guidedata();
    switch (kind) {
        case GuideKind::FirstDay:
            guides->set_firstday(true);
            break;
        case GuideKind::OutSide:
            guides->set_outside(true);
            break;
        case GuideKind::FirstUpgrade:
            guides->set_firstupgrade(true);
            break;
    }
    Orlenta::GameLogger::Log("===引导完成【{0}】===", Name(kind));
    // The flag is set in memory before this, so the written save already holds it.
    StorageManager::Instance()->SaveGameData();
}

}  // namespace Chaatara::Game
