/*
 * Answers ingredient questions by joining two sources: the fixed table row found by id and the
 * upgrade level kept by ManageManager. Price and picture both go through CurrentLevelEntry, so
 * they come from the same level entry. Scene objects take another path, from the row's PrefabPath
 * through FoodUtility to a loaded template and then an instance.
 */
#include "game/cooking/IngredientManager.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "framework/GameLogger.h"
#include "framework/ResourceManager.h"
#include "framework/ui/UIUtility.h"
#include "game/cooking/FoodUtility.h"
#include "game/manage/ManageManager.h"
#include "game/manage/ManageSupport.h"

namespace Chaatara::Game {

void IngredientManager::Init() {
    // Repeated calls cost nothing once the table is set; while no tables are available the pointer
    // stays null and a later call tries again.
    if (ingredientTable) return;
    _tables = Manage::CurrentTables();
    if (_tables) ingredientTable = &_tables->TbIngredient();
}

const cfg::game::TbIngredient* IngredientManager::Table() const {
    // Lets const lookups fetch the table on first use, so they do not depend on Init having been
    // called. IngredientTable() skips this step and can return null before then.
    if (!ingredientTable) const_cast<IngredientManager*>(this)->Init();
    return ingredientTable;
}

const cfg::IngredientInfo* IngredientManager::FindIngredient(int32_t id) const {
    const auto* table = Table();
    return table ? table->GetOrDefault(id) : nullptr;
}

bool IngredientManager::TryGetIngredientInfo(int32_t id, const cfg::IngredientInfo*& info) const {
    const cfg::IngredientInfo* found = FindIngredient(id);
    if (!found) return false;
    info = found;
    return true;
}

int32_t IngredientManager::GetIngredientLevel(int32_t id) const {
    return Manage::ManageManager::Instance()->GetIngredientLevel(id);
}

bool IngredientManager::IsIngredientUnlock(int32_t ingredientId) const {
    return Manage::ManageManager::Instance()->IsIngredientUnlock(ingredientId);
}

const cfg::game::IngredientLevelInfo* IngredientManager::CurrentLevelEntry(int32_t id) const {
    const cfg::IngredientInfo* info = FindIngredient(id);
    if (!info || info->Levels.empty()) return nullptr;
    // With three entries, levels 0 and 1 read index 0, level 3 reads index 2 and level 7 also
    // reads index 2. The lower clamp must come before the cast to size_t, or level 0 would wrap to
    // a huge number and pick the top entry.
    const int32_t level = GetIngredientLevel(id);
    // A saved level past the ladder reads the top entry.
    const size_t index = std::min(static_cast<size_t>(std::max(level - 1, 0)), info->Levels.size() - 1);
    return &info->Levels[index];
}

int32_t IngredientManager::GetIngredientPrice(int32_t id) const {
    const auto* entry = CurrentLevelEntry(id);
    return entry ? entry->Price : 0;
}

std::shared_ptr<engine::Sprite> IngredientManager::GetIngredientSprite(int32_t id) const {
    const auto* entry = CurrentLevelEntry(id);
    // An entry without a picture path ends here, before a sprite load is attempted.
    if (!entry || entry->SpritePath.empty()) return nullptr;
    return Orlenta::UIUtility::LoadSceneSprite("Food", entry->SpritePath);
}

std::shared_ptr<engine::TemplateAsset> IngredientManager::GetIngredientAsset(int32_t id) const {
    const cfg::IngredientInfo* info = FindIngredient(id);
    if (!info) {
        Orlenta::GameLogger::LogError("Can't find ingredient id : {0}", id);
        return nullptr;
    }
    const std::string path = FoodUtility::GetFoodPath(info->PrefabPath);
    // An empty path means the name was refused, which GetFoodPath reports itself, so no second
    // error is logged.
    if (path.empty()) return nullptr;
    return Orlenta::ResourceManager::Instance()->LoadAsset<engine::TemplateAsset>(path);
}

engine::Node* IngredientManager::InstantiateIngredient(int32_t id) const {
    auto asset = GetIngredientAsset(id);
    if (!asset) return nullptr;
    engine::Node* node = asset->Instantiate(nullptr);
    // Activated explicitly, so the result does not depend on the state the template was stored in.
    // It has no parent yet; placing it is up to the caller.
    if (node) node->SetActive(true);
    return node;
}

}  // namespace Chaatara::Game
