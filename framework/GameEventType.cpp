/*
 * Turns an event id into text for the bus's error messages, through a switch with one case for
 * each enumerator.
 */
#include "framework/GameEventType.h"

namespace Orlenta {

std::string GameEventTypeName(GameEventType type) {
    // There is no default label, so a compiler that checks enum switches can warn when a new
    // enumerator has no case here.
    switch (type) {
        case GameEventType::GameStartUp:
            return "GameStartUp";
        case GameEventType::ChangeLanguage:
            return "ChangeLanguage";
        case GameEventType::IAPInitSuccess:
            return "IAPInitSuccess";
        case GameEventType::DayRefresh:
            return "DayRefresh";
        case GameEventType::GameReady:
            return "GameReady";
        case GameEventType::GetProp:
            return "GetProp";
        case GameEventType::UseProp:
            return "UseProp";
        case GameEventType::EnergyUpdate:
            return "EnergyUpdate";
        case GameEventType::IngredientLevelUp:
            return "IngredientLevelUp";
        case GameEventType::EquipmentLevelUp:
            return "EquipmentLevelUp";
        case GameEventType::AroundingsLevelUp:
            return "AroundingsLevelUp";
        case GameEventType::RecordUpadte:
            return "RecordUpadte";
        case GameEventType::TaskUpdate:
            return "TaskUpdate";
        case GameEventType::UpdateLoadingViewProgress:
            return "UpdateLoadingViewProgress";
        case GameEventType::ShowPropFly:
            return "ShowPropFly";
        case GameEventType::GameTimeUpdate:
            return "GameTimeUpdate";
    }
    // Reached by a number cast to the type that matches no enumerator, which the fixed int32_t
    // base allows: 3 gives "3".
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace Orlenta
