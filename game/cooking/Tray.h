#pragma once
#include <cstdint>

#include "game/cooking/Container.h"

namespace Chaatara::Game {

// Which curries a tray holds, and so which dish it is.
enum class CurryType : int32_t { None = 0, Vegetable = 1, Meat = 2, Mix = 3 };

// The tray: a container served to customers as the curry dish it holds.
class Tray : public Container, public IFood {
public:
    bool CanDrag() override { return !IsDragging(); }
    // The sum of the current prices of everything in it.
    int32_t CalculatePrice() override { return CalcPrice(); }
    int32_t CalcPrice() const;
    CurryType GetCurryType() const;
    // Vegetable 1001, Meat 1002, Mix 1003, no curry 0.
    int32_t GetFoodId() override;
    // The customer took it: empty and back to its place.
    void OnReceived() override;
};

}  // namespace Chaatara::Game
