#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/Singleton.h"
#include "game/config/Tables.h"

namespace Chaatara::Game {

// What each container kind accepts (TbContainer).
class ContainerManager : public Orlenta::Singleton<ContainerManager> {
public:
    // Takes TbContainer from the current tables if not yet set.
    void Init() override;
    // False for a kind without a row; otherwise whether the kind accepts
    // `id` and, of its unique ingredients, `curIngredientIds` holds none
    // other when `id` is one of them.
    bool IsCompatible(int32_t containerId, const std::vector<int32_t>& curIngredientIds, int32_t id) const;

private:
    const cfg::game::TbContainer* Table() const;

    std::shared_ptr<const cfg::Tables> _tables;
    const cfg::game::TbContainer* containerTable = nullptr;
};

}  // namespace Chaatara::Game
