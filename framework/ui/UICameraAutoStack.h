#pragma once
#include "engine/core/Component.h"

namespace Orlenta {

// On the main camera of a scene: stacks the UI camera over it, so the UI
// draws over the scene.
class UICameraAutoStack : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace Orlenta
