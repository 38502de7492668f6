#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Colorable.h"
#include "engine/render/DrawBatcher.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class FieldVisitor;
class Texture;

// The triangles of one graphic in its rectangle's space (canvas units, y up),
// all with one texture (null: flat colour).
struct UIMesh {
    std::vector<DrawVertex> vertices;  // x, y in local space; colour multiplies the graphic's
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // A quad from (x0,y0) to (x1,y1) with texture coordinates u0,v0 at the
    // top-left corner and u1,v1 at the bottom-right one.
    void AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                 Color tint = Color::White());
};

// Something drawn in a canvas: it has a colour, takes part in the pointer's
// hit tests when raycastTarget is set, and fills a mesh for its rectangle.
// The colour drawn is color × the tint of the cross-fade (buttons fade it)
// × the alpha of the canvas groups above.
class Graphic : public Component, public Colorable {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Optional filter of the hit test: the screen point (reference pixels, y
    // down) lands on this graphic only when it says so.
    std::function<bool(Vec2 screenPoint)> hitFilter;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // Whether a screen point inside the rectangle counts as a hit (the filter,
    // or a subclass's own rule).
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const {
        return !hitFilter || hitFilter(screenPoint);
    }

    // Fades the tint to `target` over `duration` seconds (0: at once), on
    // unscaled time when ignoreTimeScale. Without useAlpha the alpha stays.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color Tint() const { return _tint; }
    bool IsFading() const { return _fadeDuration > 0; }

    RectTransform* Rect() const;
    Canvas* GetCanvas() const;

    // Asks for the mesh to be filled again before the next draw.
    void SetVerticesDirty() { _meshDirty = true; }
    // Fills `mesh` for `rect` (the default: one flat quad over the rectangle).
    virtual void PopulateMesh(UIMesh& mesh, const UIRect& rect);
    virtual Texture* MainTexture() const { return nullptr; }
    // The colour the mesh is multiplied by (before the tint and the groups' alpha).
    virtual Color DrawColor() const { return color; }
    // Runs before the graphic's mesh is used in a frame (labels update their text here).
    virtual void Refresh() {}

    // Emits the mesh through `toTarget` (the graphic's space to target pixels)
    // at `alpha` (the groups above); false when nothing was drawn.
    bool Emit(DrawContext& context, const Affine2D& toTarget, float alpha);
    // The mesh as it will be drawn (filled when needed).
    const UIMesh& Mesh();

    void OnUpdate(float dt) override;
    void Describe(FieldVisitor& v);

private:
    UIMesh _mesh;
    bool _meshDirty = true;
    UIRect _meshRect{-1, -1, -1, -1};
    Color _tint = Color::White();
    Color _fadeFrom = Color::White(), _fadeTo = Color::White();
    float _fadeDuration = 0, _fadeElapsed = 0;
    bool _fadeUnscaled = true;
    std::vector<DrawVertex> _scratch;
};

}  // namespace engine
