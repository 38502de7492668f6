#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

class Customer;

// A face beside the customer's patience bar that shows its mood (happy,
// normal, sad, angry), so that the bar's colour is never the only cue.
class PatienceFace : public engine::Component {
public:
    engine::Ref<Customer> customer;
    engine::Ref<engine::Image> image;
    // The faces by mood (happy, normal, sad, angry) in the atlas faceAtlas;
    // moods past the last face show the last one.
    std::string faceAtlas;
    std::vector<std::string> faces;

    // The face of a mood index: clamped into the faces' range; -1 without faces.
    static int FaceIndexOf(int32_t mood, size_t faceCount);
    // The face shown now (-1: none yet).
    int Shown() const { return _shown; }

    void OnEnable() override;
    void OnUpdate(float dt) override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    void Refresh();
    int _shown = -1;
};

}  // namespace Chaatara::Game
