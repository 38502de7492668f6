/*
 * Hands the camera on its node to the UI manager at start; without a manager or a camera nothing
 * happens.
 */
#include "framework/ui/UICameraAutoStack.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "framework/ui/UIManager.h"

namespace Orlenta {

void UICameraAutoStack::OnStart() {
    if (!UIManager::HasInstance()) return;
    if (auto* camera = GetNode()->GetComponent<engine::Camera>())
        UIManager::Instance()->AddUICameraToMain(camera);
}

}  // namespace Orlenta
