#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/TbAroundings.h"
#include "game/config/TbConstant.h"
#include "game/config/TbConsumeGroup.h"
#include "game/config/TbContainer.h"
#include "game/config/TbCustomerInfo.h"
#include "game/config/TbDayInfo.h"
#include "game/config/TbDropGroup.h"
#include "game/config/TbEquipment.h"
#include "game/config/TbFood.h"
#include "game/config/TbGameProgress.h"
#include "game/config/TbIcon.h"
#include "game/config/TbIngredient.h"
#include "game/config/TbLocalization.h"
#include "game/config/TbProp.h"
#include "game/config/TbTask.h"

namespace cfg {

// The text of a table file by its name ("game_tbfood"), or none when it
// cannot be had.
using TextLoader = std::function<std::optional<std::string>(const std::string& tableName)>;
// The same, already parsed.
using JsonLoader = std::function<std::optional<nlohmann::json>(const std::string& tableName)>;

// The fifteen table file names in load order.
inline constexpr std::array<const char*, 15> kTableNames = {
    common::TbIcon::kFileName,       common::TbConstant::kFileName, l10n::TbLocalization::kFileName,
    prop::TbProp::kFileName,         prop::TbDropGroup::kFileName,  prop::TbConsumeGroup::kFileName,
    game::TbFood::kFileName,         game::TbIngredient::kFileName, game::TbAroundings::kFileName,
    game::TbEquipment::kFileName,    game::TbContainer::kFileName,  game::TbGameProgress::kFileName,
    game::TbCustomerInfo::kFileName, game::TbDayInfo::kFileName,    game::TbTask::kFileName,
};

// The read-only root of the configuration tables. Built whole or not at all:
// a file that cannot be had or breaks the table format makes Load return
// null, with the error text naming the file, the row and the field.
class Tables {
public:
    // Asks `loader` for each table in load order, builds it, then runs the
    // resolve pass. On failure returns null and, when `error` is given,
    // stores the reason there.
    static std::unique_ptr<Tables> Load(const TextLoader& loader, std::string* error = nullptr);
    static std::unique_ptr<Tables> LoadParsed(const JsonLoader& loader, std::string* error = nullptr);

    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;
    ~Tables();

    const common::TbIcon& TbIcon() const { return *_tbIcon; }
    const common::TbConstant& TbConstant() const { return *_tbConstant; }
    const l10n::TbLocalization& TbLocalization() const { return *_tbLocalization; }
    const prop::TbProp& TbProp() const { return *_tbProp; }
    const prop::TbDropGroup& TbDropGroup() const { return *_tbDropGroup; }
    const prop::TbConsumeGroup& TbConsumeGroup() const { return *_tbConsumeGroup; }
    const game::TbFood& TbFood() const { return *_tbFood; }
    const game::TbIngredient& TbIngredient() const { return *_tbIngredient; }
    const game::TbAroundings& TbAroundings() const { return *_tbAroundings; }
    const game::TbEquipment& TbEquipment() const { return *_tbEquipment; }
    const game::TbContainer& TbContainer() const { return *_tbContainer; }
    const game::TbGameProgress& TbGameProgress() const { return *_tbGameProgress; }
    const game::TbCustomerInfo& TbCustomerInfo() const { return *_tbCustomerInfo; }
    const game::TbDayInfo& TbDayInfo() const { return *_tbDayInfo; }
    const game::TbTask& TbTask() const { return *_tbTask; }

private:
    Tables();
    void ResolveAll();

    std::unique_ptr<common::TbIcon> _tbIcon;
    std::unique_ptr<common::TbConstant> _tbConstant;
    std::unique_ptr<l10n::TbLocalization> _tbLocalization;
    std::unique_ptr<prop::TbProp> _tbProp;
    std::unique_ptr<prop::TbDropGroup> _tbDropGroup;
    std::unique_ptr<prop::TbConsumeGroup> _tbConsumeGroup;
    std::unique_ptr<game::TbFood> _tbFood;
    std::unique_ptr<game::TbIngredient> _tbIngredient;
    std::unique_ptr<game::TbAroundings> _tbAroundings;
    std::unique_ptr<game::TbEquipment> _tbEquipment;
    std::unique_ptr<game::TbContainer> _tbContainer;
    std::unique_ptr<game::TbGameProgress> _tbGameProgress;
    std::unique_ptr<game::TbCustomerInfo> _tbCustomerInfo;
    std::unique_ptr<game::TbDayInfo> _tbDayInfo;
    std::unique_ptr<game::TbTask> _tbTask;
};

}  // namespace cfg
