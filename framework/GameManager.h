#pragma once
#include <string>

#include "framework/Singleton.h"

namespace Orlenta {

// Holds the game's configuration and the process-wide debug flag.
class GameManager : public SingletonMono<GameManager> {
public:
    static inline const std::string ConfigPath = "Assets/GameRes/Configs/GameConfig.asset";
    static inline bool Debug = false;

    void Init() override;
    void OnUpdate(float) override {}
};

}  // namespace Orlenta
