#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Camera;
class Texture;

// One vertex in target pixels; the same layout as SDL_Vertex.
struct DrawVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

inline uint8_t ColorByte(float c) {
    return static_cast<uint8_t>(Clamp01(c) * 255.0f + 0.5f);
}

// Gathers triangles and hands them to SDL_RenderGeometry, one call for each
// run of consecutive triangles that use the same texture (null: untextured).
class DrawBatcher {
public:
    explicit DrawBatcher(SDL_Renderer* renderer = nullptr) : _renderer(renderer) {}
    void SetRenderer(SDL_Renderer* renderer);
    SDL_Renderer* Renderer() const { return _renderer; }

    // A quad of four corners, in order around it (top-left, top-right,
    // bottom-right, bottom-left for an upright quad).
    void AddQuad(SDL_Texture* texture, const DrawVertex (&corners)[4]);
    // Triangles given by indices into `vertices`.
    void AddTriangles(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
    // Draws what is gathered.
    void Flush();

    // Clipping in target pixels (flushes first); null clears it.
    void SetClip(const PixelRect* rect);

    // Counters since the last ResetCounters.
    int DrawCalls() const { return _drawCalls; }
    int Triangles() const { return _triangles; }
    void ResetCounters() { _drawCalls = _triangles = 0; }

private:
    void Use(SDL_Texture* texture);
    SDL_Renderer* _renderer = nullptr;
    // The renderer has no clip rectangle on (as far as this batcher set it).
    bool _clipKnownOff = false;
    SDL_Texture* _texture = nullptr;
    std::vector<DrawVertex> _vertices;
    std::vector<int> _indices;
    int _drawCalls = 0;
    int _triangles = 0;
};

// How the current pass maps coordinates to the target.
struct DrawView {
    // The camera of a world pass; null for the screen pass.
    const Camera* camera = nullptr;
    // World units (y up) to target pixels in a world pass; reference-resolution
    // pixels (y down) to target pixels in the screen pass.
    Affine2D toTarget{};
    // Reference-resolution pixels (1080 x 1920, y down) to target pixels.
    Affine2D referenceToTarget{};
    float targetWidth = 0, targetHeight = 0;
};

// What a drawable gets to draw with: the batcher and the view of the pass.
class DrawContext {
public:
    DrawContext(DrawBatcher& batcher, const DrawView& view) : _batcher(batcher), _view(view) {}

    const DrawView& View() const { return _view; }
    DrawBatcher& Batcher() { return _batcher; }
    SDL_Renderer* NativeRenderer() const { return _batcher.Renderer(); }
    // The SDL texture of an image for this target (made on first use).
    SDL_Texture* Native(Texture* texture);

    // A sprite placed by `model` (sprite space: world units, origin at the
    // pivot, y up) in the pass's coordinates. Flips mirror it about the pivot.
    // False when nothing was drawn (no texture, or entirely off the target).
    bool AddSprite(const Sprite& sprite, const Affine2D& model, Color color, bool flipX = false,
                   bool flipY = false);
    // A rectangle of `texture` (null: a flat colour) given by its four corners
    // in the pass's coordinates, in order around it, with texture coordinates
    // u0,v0 at the first corner and u1,v1 at the third.
    bool AddQuad(Texture* texture, const Vec2 (&corners)[4], float u0, float v0, float u1, float v1,
                 Color color);
    // The same with corners already in target pixels.
    bool AddTargetQuad(SDL_Texture* texture, const Vec2 (&corners)[4], float u0, float v0, float u1, float v1,
                       Color color);

    // Quads dropped because they lay entirely outside the target.
    int Culled() const { return _culled; }

private:
    DrawBatcher& _batcher;
    const DrawView& _view;
    int _culled = 0;
};

}  // namespace engine
