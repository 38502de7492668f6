#pragma once
#include <string>

#include "engine/core/Component.h"
#include "framework/ui/VisibleStyle.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// One picture of a crisp ball (on its plate, or in the finger) with a look
// for each dressing.
class CrispBallItem : public engine::Component {
public:
    Orlenta::VisibleStyle normalStyle;
    Orlenta::VisibleStyle yoghurtStyle;
    Orlenta::VisibleStyle chutneyStyle;

    void ShowNormal() { normalStyle.Apply(); }
    void ShowYoghurt() { yoghurtStyle.Apply(); }
    void ShowChutney() { chutneyStyle.Apply(); }
    void Show();
    void Hide();

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
