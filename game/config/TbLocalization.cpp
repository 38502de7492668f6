/*
 * Passes the JSON root to MapTable, keyed by the string Localization::Key.
 */
#include "game/config/TbLocalization.h"

namespace cfg::l10n {

TbLocalization::TbLocalization(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const Localization& r) { return r.Key; }) {}

}  // namespace cfg::l10n
