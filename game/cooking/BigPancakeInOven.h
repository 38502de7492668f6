#pragma once
#include <string>

#include "engine/core/Component.h"
#include "framework/ui/VisibleStyle.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// The oven's window on what bakes in it: empty, raw dough, a baked big
// pancake or a burnt one.
class BigPancakeInOven : public engine::Component {
public:
    enum class Look { Empty, Raw, Normal, Over };

    Orlenta::VisibleStyle emptyStyle;
    Orlenta::VisibleStyle rawStyle;
    Orlenta::VisibleStyle normalStyle;
    Orlenta::VisibleStyle overStyle;

    void ShowEmpty() { Show(Look::Empty); }
    void ShowRaw() { Show(Look::Raw); }
    void ShowNormal() { Show(Look::Normal); }
    void ShowOver() { Show(Look::Over); }
    Look Shown() const { return _shown; }
    static const char* LookName(Look look);

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    void Show(Look look);
    Look _shown = Look::Empty;
};

}  // namespace Chaatara::Game
