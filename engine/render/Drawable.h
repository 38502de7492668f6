#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/DrawBatcher.h"

namespace engine {

class Camera;
class FieldVisitor;

enum class DrawSpace {
    // Drawn by every camera whose culling mask holds the node's layer (or by
    // TargetCamera() alone), sorted with the other drawables of that camera.
    World,
    // Drawn after all cameras, in reference-resolution pixels (y down).
    Screen,
};

// Anything the draw pass draws: sprite renderers, particles, puppets, UI
// canvases. Each frame the pass walks the active nodes, keeps the enabled
// drawables each camera sees, sorts them by (sorting layer, order in layer,
// tree order) and calls Draw on each in turn; consecutive quads of the same
// texture from any number of drawables become one draw call.
class Drawable : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual DrawSpace Space() const { return DrawSpace::World; }
    // A world drawable that only this camera draws (a canvas bound to a
    // camera); null: every camera that sees the node's layer.
    virtual const Camera* TargetCamera() const { return nullptr; }
    // Emits this drawable's geometry.
    virtual void Draw(DrawContext& context) = 0;

    // The position of sortingLayerName in SortingLayers (cached).
    int SortingLayerIndex() const;
    // sortingLayerName and sortingOrder, for the Describe of a derived class.
    void Describe(FieldVisitor& v);

private:
    mutable std::string _cachedLayerName;
    mutable int _cachedLayerIndex = 0;
    mutable uint64_t _cachedLayerVersion = 0;
};

// Whether `a` is drawn before (under) `b` within one pass: sorting layer,
// then order in layer, then tree order (scenes in load order with the kept
// nodes' scene last, roots in order, a node before its children, siblings in
// order, components of a node in order). Hit tests that want the topmost
// drawable first sort by the reverse of this.
bool DrawsBefore(const Drawable& a, const Drawable& b);

}  // namespace engine
