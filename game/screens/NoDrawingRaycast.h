#pragma once
#include "engine/ui/Graphic.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// An invisible touch target: a graphic with no mesh, so it draws nothing
// while its rectangle still catches touches (a larger hit area for a small
// button).
class NoDrawingRaycast : public engine::Graphic {
public:
    void PopulateMesh(engine::UIMesh& mesh, const engine::UIRect&) override { mesh.Clear(); }
    void Describe(engine::FieldVisitor& v) { Graphic::Describe(v); }
};

}  // namespace Chaatara::Game
