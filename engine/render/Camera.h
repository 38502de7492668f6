#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct EnumInfo;
class FieldVisitor;

enum class CameraRenderType {
    Base,     // drawn on its own, by depth
    Overlay,  // drawn only as part of a base camera's stack
};

enum class CameraClear {
    SolidColor,  // the frame is cleared to backgroundColor first (base cameras)
    None,        // draws over what is there
};

const EnumInfo& EnumInfoOf(CameraRenderType);
const EnumInfo& EnumInfoOf(CameraClear);

// An orthographic camera looking down -z at its node's position (the node's
// z rotation turns the view). It shows `orthographicSize` world units above
// and below its centre across the reference resolution's height, so with the
// default 9.6 one world unit is 100 reference pixels.
//
// Screen points are in reference-resolution pixels (1080 x 1920 by default):
// origin at the top-left corner, x right, y down; the z of a screen point is
// the distance in front of the camera.
class Camera : public Component {
public:
    float orthographicSize = 9.6f;
    CameraClear clear = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Base cameras draw in ascending depth (ties: the order they were enabled).
    float depth = 0;
    // Bit n set: the camera draws nodes whose Layer() is n.
    uint32_t cullingMask = 0xFFFFFFFFu;
    CameraRenderType renderType = CameraRenderType::Base;
    // Overlay cameras drawn right after this base camera, in order (base
    // cameras and disabled ones in the list are skipped).
    std::vector<Ref<Camera>> stack;

    void AddToStack(Camera* overlay);
    void RemoveFromStack(Camera* overlay);
    bool SeesLayer(int32_t layer) const {
        return layer >= 0 && layer < 32 && (cullingMask & (1u << static_cast<uint32_t>(layer))) != 0;
    }

    // World units to reference pixels (and back).
    Affine2D WorldToScreenMatrix() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World units per reference pixel.
    float UnitsPerPixel() const;
    // The reference resolution the camera maps onto.
    static Vec2 ReferenceSize();

    // The main camera: the enabled base camera with the lowest depth.
    static Camera* Main();
    // Every enabled camera, in enabling order.
    static const std::vector<Camera*>& AllCameras();

    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v);
};

}  // namespace engine
