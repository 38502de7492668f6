#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;

// Draws a sprite at its node, sorted by sorting layer, then order in layer.
class SpriteRenderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
