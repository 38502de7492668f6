/*
 * Resolves an icon in steps: a prop id leads to its TbProp row, that row's IconId to a TbIcon row,
 * and its IconName to a sprite in the icon atlas. Icon rows come from the tables captured at Init,
 * prop rows from the tables current at the call.
 */
#include "game/manage/IconManager.h"

#include "framework/AAPath.h"
#include "framework/ResourceManager.h"
#include "game/manage/ManageSupport.h"

void IconManager::Init() {
    _tables = Chaatara::Manage::CurrentTables();
    Orlenta::ResourceManager::Instance()->PreLoadAtlas(Orlenta::AAPathAtlas::IconAtlasPath);
}

std::shared_ptr<engine::Sprite> IconManager::GetIcon(int32_t id) const {
    // Before Init there is no table, and the answer is no sprite.
    const cfg::common::TbIcon* table = iconTable();
    const cfg::Icon* row = table ? table->GetOrDefault(id) : nullptr;
    if (!row) return nullptr;
    return Orlenta::ResourceManager::Instance()->LoadSprite(Orlenta::AAPathAtlas::IconAtlasPath,
                                                            row->IconName);
}

std::shared_ptr<engine::Sprite> IconManager::GetIconByPropId(int32_t id) const {
    const auto tables = Chaatara::Manage::CurrentTables();
    const cfg::Prop* row = tables ? tables->TbProp().GetOrDefault(id) : nullptr;
    if (!row) return nullptr;
    return GetIcon(row->IconId);
}
