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

// What a frame draws, recorded before any of it reaches SDL: clears, clip
// changes and runs of triangles that share a texture. Two lists are equal
// when they put the same pixels on the same target, so a frame whose list
// equals the last one drawn need not be drawn again.
class DrawList {
public:
    struct Command {
        enum class Kind : uint8_t { Clear, Clip, NoClip, Triangles };
        Kind kind = Kind::Triangles;
        uint8_t clear[4] = {0, 0, 0, 0};  // Clear: the colour
        PixelRect clip{};                 // Clip: the rectangle
        SDL_Texture* texture = nullptr;   // Triangles: null for flat colour
        uint64_t stamp = 0;               // Triangles: what the texture shows (see Texture::StampOf)
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
    };
    void Clear();
    const std::vector<Command>& Commands() const { return _commands; }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    // Same commands, same textures' pixels, same vertices and indices, same target size.
    bool SamePicture(const DrawList& other) const;
    void SetTargetSize(int w, int h) {
        _targetW = w;
        _targetH = h;
    }

private:
    friend class DrawBatcher;
    std::vector<Command> _commands;
    std::vector<DrawVertex> _vertices;
    std::vector<int> _indices;
    int _targetW = 0, _targetH = 0;
};

// Gathers triangles into the frame's draw list, one command for each run of
// consecutive triangles that use the same texture (null: untextured). The
// render system hands a recorded list to SDL_RenderGeometry, a call per command.
class DrawBatcher {
public:
    explicit DrawBatcher(SDL_Renderer* renderer = nullptr) : _renderer(renderer) {}
    // The renderer the textures are made for.
    void SetRenderer(SDL_Renderer* renderer);
    SDL_Renderer* Renderer() const { return _renderer; }

    // A quad of four corners, in order around it (top-left, top-right,
    // bottom-right, bottom-left for an upright quad).
    void AddQuad(SDL_Texture* texture, const DrawVertex (&corners)[4]);
    // Triangles given by indices into `vertices`.
    void AddTriangles(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
    // Ends the run of triangles gathered so far (the next ones start a new call).
    void Flush();

    // Clipping in target pixels (flushes first); null clears it.
    void SetClip(const PixelRect* rect);
    // Fills the target with a colour (flushes first).
    void AddClear(Color color);

    // The frame recorded so far; Begin starts a new one (clip off).
    void Begin(int targetWidth, int targetHeight);
    DrawList& Recorded() { return _list; }
    const DrawList& Recorded() const { return _list; }

    // Counters since the last ResetCounters.
    int DrawCalls() const { return _drawCalls; }
    int Triangles() const { return _triangles; }
    void ResetCounters() { _drawCalls = _triangles = 0; }

private:
    void Use(SDL_Texture* texture);
    SDL_Renderer* _renderer = nullptr;
    // No clip rectangle is on in the list (as far as this batcher set it).
    bool _clipKnownOff = true;
    SDL_Texture* _texture = nullptr;
    DrawList _list;
    int _runVertex = 0;  // where the run of triangles not yet a command starts
    int _runIndex = 0;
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
