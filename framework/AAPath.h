#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Orlenta {

// The address prefixes of the game's assets.
class AAPathPrefix {
public:
    static inline const std::string SpritePrefix = "Assets/GameRes/Sprites/";
    static inline const std::string PrefabPrefix = "Assets/GameRes/Prefabs/";
    static inline const std::string ConfigPrefix = "Assets/GameRes/Configs/";
    static inline const std::string SoundPrefix = "Assets/GameRes/Sound/";
    static inline std::string AtlasPrefix = "Assets/GameRes/Sprites/Atlas/";
    static inline std::string UIAtlasPrefix = "Assets/GameRes/Sprites/Atlas/UI";
    static inline std::string SceneAtlasPrefix = "Assets/GameRes/Sprites/Atlas/Scene";
    static inline std::string FoodPrefix = "Assets/GameRes/Prefabs/Food/";
    static inline std::string CustomerPrefix = "Assets/GameRes/Prefabs/Customer/";
    // The skeletal animation folder and its role animations.
    static inline std::string SkeletonPrefix = "Assets/GameRes/Skeleton/";
    static inline std::string RoleSkeletonPrefix = "Assets/GameRes/Skeleton/Role/";

    // prefix + name + extension, for a name taken from data. A name with a
    // separator (unless `allowFolders`, and then no empty, "." or ".."
    // segment), "..", NUL or a drive is refused: the error line
    // "资产加载失败 ---> 资产【" + the address + "】不合法！" is written and
    // none returned.
    static std::optional<std::string> MakeAddress(std::string_view prefix, std::string_view name,
                                                  std::string_view extension, bool allowFolders = false);
    // UIAtlasPrefix + "/" + atlas name + ".spriteatlas" (and the scene one).
    static std::optional<std::string> UIAtlas(std::string_view atlasName);
    static std::optional<std::string> SceneAtlas(std::string_view atlasName);
    // FoodPrefix + template path (may hold folders) + ".prefab".
    static std::optional<std::string> FoodTemplate(std::string_view templatePath);
    // CustomerPrefix + customer name + ".prefab".
    static std::optional<std::string> CustomerTemplate(std::string_view customerName);
    // SoundPrefix + sound file name.
    static std::optional<std::string> Sound(std::string_view fileName);
};

class AAPathAtlas {
public:
    static inline const std::string IconAtlasPath = "Assets/GameRes/Sprites/Atlas/UI/Icon.spriteatlas";
};

}  // namespace Orlenta
