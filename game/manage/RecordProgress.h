#pragma once
#include <vector>

#include "GameModel.pb.h"
#include "framework/Singleton.h"
#include "game/config/Tables.h"

namespace Chaatara::Manage {

// Keeps the record's manageProgress and achievemetnProgress up to date: the
// share of all paid ingredient, equipment and decoration levels bought,
// and the share of achievements claimed. Recomputes on every level-up, task
// change and record change, and raises RecordUpadte when a share moved.
class RecordProgress : public Orlenta::Singleton<RecordProgress> {
public:
    // Paid levels bought over paid levels gainable (from each row's level in
    // a new save up to its top level; free levels count on neither side),
    // summed over the three ladders; 0 when nothing is gainable. Rows missing
    // from the save count as not bought.
    static float ManageProgressOf(const ::ManageData& data, const cfg::Tables& tables);
    // Claimed (Compeleted) achievements over all achievements; 0 without any.
    static float AchievementProgressOf(const std::vector<::TaskItemData*>& achievements);

    // Follows the events and sets both shares now.
    void Init() override;
    void Dispose() override;
    // Sets both shares from the managers' data; raises RecordUpadte when one changed.
    void Refresh();

private:
    void Unsubscribe();
    bool _listening = false;
    bool _refreshing = false;
};

}  // namespace Chaatara::Manage
