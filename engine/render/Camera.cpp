/*
 * Converts between world units and reference pixels, and looks up cameras in the render system's
 * list. Both point conversions go through WorldToScreenMatrix, which is rebuilt from the node and
 * orthographicSize on each call, so there is no cached state to refresh. OnEnable and OnDisable
 * maintain the list that Main and AllCameras read.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Camera::AddToStack(Camera* overlay) {
    if (!overlay || overlay == this) return;
    for (auto& r : stack)
        if (r.Get() == overlay) return;
    stack.emplace_back(overlay);
}

void Camera::RemoveFromStack(Camera* overlay) {
    // Empty references are swept out along with the requested overlay.
    std::erase_if(stack, [overlay](const Ref<Camera>& r) { return !r || r.Get() == overlay; });
}

Vec2 Camera::ReferenceSize() {
    if (Engine* e = Engine::Current())
        return {static_cast<float>(e->Config().referenceWidth),
                static_cast<float>(e->Config().referenceHeight)};
    return {1080.0f, 1920.0f};
}

float Camera::UnitsPerPixel() const {
    const float h = ReferenceSize().y;
    // The default gives 2 * 9.6 / 1920 = 0.01. The fallback is nonzero because WorldToScreenMatrix
    // divides by this result.
    return orthographicSize > 0 && h > 0 ? 2.0f * orthographicSize / h : 0.01f;
}

Affine2D Camera::WorldToScreenMatrix() const {
    const Vec2 ref = ReferenceSize();
    const float k = 1.0f / UnitsPerPixel();
    Vec2 pos{0, 0};
    float rot = 0;
    if (Node* n = GetNode()) {
        pos = n->Position().XY();
        rot = n->Rotation();
    }
    const float r = rot * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    // Into the camera's frame (undo its rotation), then scale with y flipped.
    Affine2D m{k * cs, k * sn, k * sn, -k * cs, 0, 0};
    // Chosen so the camera's position lands on the screen centre. Unrotated at (1, 2) with k =
    // 100, tx = 540 - 100 = 440 and ty = 960 + 200 = 1160, which takes (1, 2) to (540, 960).
    m.tx = ref.x * 0.5f - (m.a * pos.x + m.c * pos.y);
    m.ty = ref.y * 0.5f - (m.b * pos.x + m.d * pos.y);
    return m;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 s = WorldToScreenMatrix().Apply(world.XY());
    const float camZ = GetNode() ? GetNode()->Position().z : 0.0f;
    return {s.x, s.y, world.z - camZ};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 w = WorldToScreenMatrix().Inverse().Apply(screen.XY());
    const float camZ = GetNode() ? GetNode()->Position().z : 0.0f;
    return {w.x, w.y, camZ + screen.z};
}

Camera* Camera::Main() {
    RenderSystem* rs = RenderSystem::Current();
    if (!rs) return nullptr;
    Camera* best = nullptr;
    // The strict comparison lets the earlier camera in the list win a tie.
    for (Camera* c : rs->Cameras())
        if (c->renderType == CameraRenderType::Base && (!best || c->depth < best->depth)) best = c;
    return best;
}

const std::vector<Camera*>& Camera::AllCameras() {
    // Static, so the returned reference stays valid when there is no render system.
    static const std::vector<Camera*> none;
    RenderSystem* rs = RenderSystem::Current();
    return rs ? rs->Cameras() : none;
}

void Camera::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->RegisterCamera(this);
}

void Camera::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->UnregisterCamera(this);
}

}  // namespace engine
