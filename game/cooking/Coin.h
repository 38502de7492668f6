#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// A toy coin: thrown with `velocity` when it starts. The spin it is given is
// the fixed relative torque (2, 0, 0); `torque` is kept in the template but
// not applied.
class Coin : public engine::Component {
public:
    engine::Vec3 velocity{5, -5, 0};
    engine::Vec3 torque{2, 0, 0};

    void OnStart() override;
    void Describe(engine::FieldVisitor& v);
};

// Makes a coin under its own place each frame the space key goes down.
class CoinGenerator : public engine::Component {
public:
    std::string coinPrefab;

    void OnUpdate(float dt) override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
