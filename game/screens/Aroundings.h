#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/GameEvent.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// The piece of a decoration's look drawn at one level.
class AroundingsLevelPart : public engine::Component {
public:
    int32_t level = 0;

    void Describe(engine::FieldVisitor& v);
};

// A decoration of the truck's surroundings: shows the part of its saved level.
class AroundingsItem : public engine::Component {
public:
    int32_t id = 0;
    std::vector<engine::Ref<AroundingsLevelPart>> _parts;

    void OnStart() override;
    // Shows only the part of the saved level; a saved level past the last
    // part shows the last one.
    void Refresh();
    // The level whose part is drawn for a saved level (the top part's above it).
    int32_t ShownLevel(int32_t savedLevel) const;

    void Describe(engine::FieldVisitor& v);

private:
    void Collect();
    bool _collected = false;
};

// Holds the decorations of a scene and redraws them on every level-up.
class AroundingsParent : public engine::Component {
public:
    std::vector<engine::Ref<AroundingsItem>> _items;

    void OnStart() override;
    void OnDestroy() override;
    void Refresh();
    void OnLevelUp(int32_t id);

    void Describe(engine::FieldVisitor& v);

private:
    Orlenta::EventSubscriptions _listening;  // from start to destruction
};

}  // namespace Chaatara::Game
