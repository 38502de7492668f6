#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "framework/Singleton.h"
#include "game/config/Tables.h"

// Turns icon ids and prop ids into sprites of the icon atlas.
class IconManager : public Orlenta::Singleton<IconManager> {
public:
    // Keeps TbIcon and preloads the icon atlas.
    void Init() override;

    // The sprite of the TbIcon row `id`; none when there is no such row (or
    // the atlas has no such sprite, which the resource manager reports).
    std::shared_ptr<engine::Sprite> GetIcon(int32_t id) const;
    // GetIcon of the prop's IconId; none when TbProp has no row `id`.
    std::shared_ptr<engine::Sprite> GetIconByPropId(int32_t id) const;

    // The icon table kept at Init; null before.
    const cfg::common::TbIcon* iconTable() const { return _tables ? &_tables->TbIcon() : nullptr; }

private:
    // The tables the icon table was taken from, kept alive with it.
    std::shared_ptr<const cfg::Tables> _tables;
};
