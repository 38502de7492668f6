#pragma once

#include "game/cooking/Storage.h"

namespace Chaatara::Game {

// A bowl of yoghurt or chutney: a tap puts a new spoon of its sauce in the
// finger.
class SauceStorage : public DragStorage {
public:
    Ingredient* GetIngredient() override;
};

}  // namespace Chaatara::Game
