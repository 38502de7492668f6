#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "framework/ui/UILayer.h"

namespace engine {
class FieldVisitor;
}

namespace Orlenta {

// One row of the view list.
struct UIConfigData {
    // The key views are opened and closed by; by convention the class name of
    // the view's component.
    std::string name;
    // The address of the view's template.
    std::string path;
    UILayer uiLayer = UILayer::NormalLayer;
    ETopType topType = ETopType::None;
    // A window leaves the views under it visible (only paused).
    bool isWindow = false;
    // While the view is the top of its layer, the layer's window mask lies
    // under it and a tap on the mask closes it.
    bool closeBackMask = false;

    void Describe(engine::FieldVisitor& v);
};

// The view list ("Assets/GameRes/Configs/UIConfig.asset"):
//   {"$type": "UIConfig",
//    "views": [{"name": "MainView", "path": "Assets/GameRes/Prefabs/UI/MainView.prefab",
//               "uiLayer": "NormalLayer", "topType": "Coin|Dimamond|Energy",
//               "isWindow": false, "closeBackMask": false}, ...]}
// Fields of a row that are left out keep the defaults above.
class UIConfig {
public:
    static inline const std::string ConfigPath = "Assets/GameRes/Configs/UIConfig.asset";

    // Absent when the asset has no "views" list.
    std::optional<std::vector<UIConfigData>> views;

    // None, with the reason, when "views" or one of its rows is malformed.
    [[nodiscard]] static std::shared_ptr<UIConfig> FromConfig(const engine::ConfigAsset& asset,
                                                              std::string* error);
};

}  // namespace Orlenta
