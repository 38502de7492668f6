#pragma once
#include "engine/core/Math.h"

namespace engine {

// A component with a tint that animations can drive (sprite renderers, UI
// graphics): clip colour tracks find it on their target node.
class Colorable {
public:
    virtual ~Colorable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace engine
