/*
 * Reads the view list from a config asset into typed rows. FromConfig checks the JSON shape, then
 * ReadRecord fills each row, and the first bad row makes the whole load return null with a reason.
 */
#include "framework/ui/UIConfig.h"

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orlenta {

void UIConfigData::Describe(engine::FieldVisitor& v) {
    v.Field("name", name);
    // A plain string: a row whose template is missing fails when it is
    // opened, not the whole list.
    v.Field("path", path);
    v.Field("uiLayer", uiLayer);
    v.Field("topType", topType);
    v.Field("isWindow", isWindow);
    v.Field("closeBackMask", closeBackMask);
}

std::shared_ptr<UIConfig> UIConfig::FromConfig(const engine::ConfigAsset& asset, std::string* error) {
    auto fail = [error](std::string text) -> std::shared_ptr<UIConfig> {
        if (error) *error = std::move(text);
        return nullptr;
    };
    auto config = std::make_shared<UIConfig>();
    const auto views = asset.data.find("views");
    // A missing or null list is not an error: views stays unset, whereas an empty array gives a
    // list with no rows.
    if (views == asset.data.end() || views->is_null()) return config;
    if (!views->is_array()) return fail("\"views\" must be a list of views");
    // Rows are default-constructed up front and then filled in place.
    config->views.emplace(views->size());
    for (size_t i = 0; i < views->size(); ++i) {
        const nlohmann::json& row = (*views)[i];
        if (!row.is_object()) return fail("view " + std::to_string(i) + " must be an object");
        std::string why;
        // The message uses the zero-based position, so the second row is reported as "view 1".
        if (!engine::ReadRecord(row, (*config->views)[i], &why))
            return fail("view " + std::to_string(i) + ": " + why);
    }
    return config;
}

}  // namespace Orlenta
