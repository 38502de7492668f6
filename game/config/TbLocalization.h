#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/Localization.h"
#include "game/config/MapTable.h"

namespace cfg::l10n {

// Localized texts by key. File "l10n_tblocalization".
class TbLocalization : public MapTable<std::string, Localization> {
public:
    static constexpr const char* kFileName = "l10n_tblocalization";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbLocalization(const nlohmann::json& root);
};

}  // namespace cfg::l10n
