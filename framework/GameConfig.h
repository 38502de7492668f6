#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/text/FontSet.h"
#include "framework/ELanguage.h"

namespace engine {
struct EnumInfo;
class FieldVisitor;
}  // namespace engine

namespace Orlenta {

const engine::EnumInfo& EnumInfoOf(ELanguage);

// The game's version: main.sub.modify.
struct GameVersion {
    int32_t main = 0;
    int32_t sub = 0;
    int32_t modify = 0;
    // "{0}.{1}.{2}" over main, sub and modify.
    std::string ToString() const;
    bool operator==(const GameVersion&) const = default;
    void Describe(engine::FieldVisitor& v);
};

// The font set of one language.
struct LocalFont {
    ELanguage language = ELanguage::en;
    // The address of the ".fontset" asset, as authored.
    std::string fontAssetPath;
    // The loaded font set; filled by GameManager::Init.
    std::shared_ptr<engine::FontSet> fontAsset;

    void Describe(engine::FieldVisitor& v);
    bool Validate(std::string& error) const;
};

// The authored game configuration ("Assets/GameRes/Configs/GameConfig.asset"):
//   {"$type":"GameConfig",
//    "version":{"main":1,"sub":0,"modify":0},
//    "preloadLabels":["Preload"],
//    "language":"en",                      (a name of ELanguage or its number)
//    "version" is required, and so are a font's two fields.
//    "fonts":[{"language":"en","fontAsset":"Assets/GameRes/Fonts/NotoSans.fontset"}, ...]}
class GameConfig {
public:
    GameVersion version;
    std::vector<std::string> preloadLabels;
    ELanguage language = ELanguage::en;
    std::vector<LocalFont> fonts;

    static constexpr const char* kAssetAddress = "Assets/GameRes/Configs/GameConfig.asset";

    // Reads the configuration asset; none with the reason when a field is
    // missing or of the wrong kind.
    [[nodiscard]] static std::shared_ptr<GameConfig> FromConfig(const engine::ConfigAsset& asset,
                                                                std::string* error);

    void Describe(engine::FieldVisitor& v);
    bool Validate(std::string& error) const;
};

}  // namespace Orlenta
