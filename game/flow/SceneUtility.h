#pragma once
#include <string>

// The requests that change scene: each asks for ProcedureChangeScene with
// [scene, next procedure, no loading check].
class SceneUtility {
public:
    static inline const std::string MainScene = "Main";
    static inline const std::string GameScene = "Game";
    static inline const std::string OutSideScene = "OutSide";

    // "Main", then ProcedureMain.
    static void EnterMainScene();
    // "Game", then ProcedureGame.
    static void EnterGameScene();
    // "OutSide", then ProcedureOutSide.
    static void EnterOutSideScene();
};
