#pragma once
#include <cstdint>
#include <string>

namespace Orlenta {

// Event ids: 32-bit numbers with one parameter list each. The gaps between
// values are part of the id space.
enum class GameEventType : int32_t {
    GameStartUp = 0,
    ChangeLanguage = 1,  // ()
    IAPInitSuccess = 2,
    DayRefresh = 10,  // (bool newWeek)
    GameReady = 100,  // ()
    GetProp = 1001,   // (int propId, int amountAdded)
    UseProp = 1002,   // (int propId, int amountRemoved)
    EnergyUpdate = 1010,
    IngredientLevelUp = 1111,           // (int ingredientId)
    EquipmentLevelUp = 1121,            // (int equipmentId)
    AroundingsLevelUp = 1131,           // (int surroundingsId)
    RecordUpadte = 1201,                // ()
    TaskUpdate = 1301,                  // ()
    UpdateLoadingViewProgress = 10001,  // (float progress)
    ShowPropFly = 10101,                // (int propId, Vec3 worldPosition)
    GameTimeUpdate = 20001,             // (float secondsLeft)
};

// The enumerator's name, or its number for a value without one.
std::string GameEventTypeName(GameEventType type);

}  // namespace Orlenta
