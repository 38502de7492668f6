/*
 * Turns each of the three scene requests into one ProcedureChangeScene entry, whose arguments are
 * the scene name, the class of the procedure to run next and an empty std::any.
 */
#include "game/flow/SceneUtility.h"

#include <any>

#include "framework/ProcedureManager.h"
#include "game/flow/ProcedureChangeScene.h"
#include "game/flow/ProcedureGame.h"
#include "game/flow/ProcedureMain.h"
#include "game/flow/ProcedureOutSide.h"

namespace {

template <class Next>
void Request(const std::string& scene) {
    // Without a ProcedureManager instance the request is dropped silently.
    if (auto* procedures = Orlenta::ProcedureManager::Instance())
        procedures->EnterProcedure<ProcedureChangeScene>(
            {std::any(scene), std::any(ProcedureClass::Of<Next>()), std::any()});
}

}  // namespace

void SceneUtility::EnterMainScene() {
    Request<ProcedureMain>(MainScene);
}

void SceneUtility::EnterGameScene() {
    Request<ProcedureGame>(GameScene);
}

void SceneUtility::EnterOutSideScene() {
    Request<ProcedureOutSide>(OutSideScene);
}
