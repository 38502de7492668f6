#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/ui/VisibleStyle.h"

namespace engine {
class FieldVisitor;
struct EnumInfo;
}  // namespace engine

namespace Orlenta {
class SwitchItem;
}

namespace Chaatara::Game {

class MasalaTea;

// Leave: the cup's tea is being carried.
enum class TeaCupState : int32_t { Empty = 0, Busy = 1, Full = 2, Leave = 3 };
const engine::EnumInfo& EnumInfoOf(TeaCupState);
const char* TeaCupStateName(TeaCupState state);

// One cup of the tea pot's row: its brewing light and a look per state.
class TeaCupItem : public engine::Component {
public:
    // On while the cup is being brewed.
    engine::Ref<Orlenta::SwitchItem> lightItem;
    Orlenta::VisibleStyle emptyStyle;
    Orlenta::VisibleStyle busyStyle;
    Orlenta::VisibleStyle fullStyle;
    Orlenta::VisibleStyle leaveStyle;
    TeaCupState state = TeaCupState::Empty;
    bool isBusy = false;
    // The cup's tea has masala.
    bool haveMasala = false;

    bool IsBusy() const { return isBusy; }
    // A new value switches the light; the same value does nothing.
    void SetIsBusy(bool busy);
    // Empty, plain, light off.
    void Init();
    void AddMasala() { haveMasala = true; }
    // The tea taken from this cup: it takes the cup's masala, the cup shows Leave.
    void GenTea(MasalaTea* tea);
    void SetState(TeaCupState s);
    TeaCupState GetState() const { return state; }
    void Show();
    void Hide();

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
