#pragma once
#include <cstdint>
#include <string>

#include "framework/Singleton.h"

namespace engine {
class Node;
}

namespace Chaatara::Game {

class Ingredient;

// One object pool per ingredient id (the named template pool of the id's
// decimal text). Idle objects wait hidden under this manager's node; the
// pools of every TbIngredient id go with the scene.
class IngredientPoolManager : public Orlenta::SingletonDestroyMono<IngredientPoolManager> {
public:
    // An object of that ingredient, placed under `parent` (zero local
    // position, no rotation, scale 1) and initialised; without a parent it
    // is handed out as the pool gives it, not initialised. None when the id
    // has no row or no template (one error line).
    Ingredient* Get(int32_t ingredientId, engine::Node* parent);
    // Back under this manager, Reset, and into its pool. An object already
    // idle in its pool is refused (one error line), so it is never handed
    // out twice.
    void Recycle(Ingredient* ingredient);

    // A drop in progress: while a target receives `ingredient`, recycling it
    // first runs its received callbacks (the target takes it, and what handed
    // it out hears of that before the object is reset). EndDrop tells whether
    // they ran.
    void BeginDrop(Ingredient* ingredient);
    bool EndDrop();

    void OnDestroy() override;

    static std::string PoolName(int32_t ingredientId) { return std::to_string(ingredientId); }

private:
    engine::Ref<engine::Component> _dropping;
    bool _dropCallbacksRan = false;
};

}  // namespace Chaatara::Game
