#pragma once
#include <memory>
#include <string>

#include "engine/text/FontSet.h"
#include "framework/ELanguage.h"
#include "framework/GameConfig.h"
#include "framework/Singleton.h"

namespace Orlenta {

// Holds the game's configuration and the process-wide debug flag.
class GameManager : public SingletonMono<GameManager> {
public:
    static inline const std::string ConfigPath = "Assets/GameRes/Configs/GameConfig.asset";
    static inline bool Debug = false;

    // The loaded configuration; empty until Init has run (and when its load failed).
    std::shared_ptr<GameConfig> Config;

    // Loads Config through the resource manager, with the font set of every language.
    void Init() override;
    // The font set of the first entry of Config's fonts for `language`; none without one.
    std::shared_ptr<engine::FontSet> GetFontAsset(ELanguage language) const;
    void OnUpdate(float) override {}
};

}  // namespace Orlenta
