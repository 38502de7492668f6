#pragma once
#include <memory>

#include "framework/Singleton.h"
#include "game/config/Tables.h"

namespace Chaatara::Game {

// The progress stage that sets the customers' pace, chosen by the share of
// equipment levels bought.
class GameProgressManager : public Orlenta::Singleton<GameProgressManager> {
public:
    void Init() override;
    // The stage of the equipment bought now, or none.
    const cfg::GameProgress* GetCurGameProgress() const;
    // The last row, in file order, whose EquipmentProgress is not above
    // unlockNum / maxUnlockNum (0 when nothing can be gained); none when no row
    // qualifies.
    static const cfg::GameProgress* StageOf(const cfg::game::TbGameProgress& table, int32_t unlockNum,
                                            int32_t maxUnlockNum);
    // The same for the equipment manager's counts now.
    static const cfg::GameProgress* CurrentStage(const cfg::game::TbGameProgress& table);

private:
    std::shared_ptr<const cfg::Tables> _tables;
    const cfg::game::TbGameProgress* _gameProgressTable = nullptr;
};

}  // namespace Chaatara::Game
