#pragma once
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace engine {
class FieldVisitor;
}

namespace Orlenta {

// One scene object of a style and whether the style shows it.
struct VisibleItem {
    engine::Ref<engine::Node> Item;
    bool IsVisible = false;
    void Describe(engine::FieldVisitor& v);
};

// A set of scene objects shown or hidden together (a record of a component).
struct VisibleStyle {
    std::vector<VisibleItem> items;
    // Each item's object is active exactly when its IsVisible is set.
    void Apply() const;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Orlenta
