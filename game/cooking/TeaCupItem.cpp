/*
 * Keeps one cup's state, brewing light and masala, and shows the look that goes with the state.
 * State and busy flag are separate: SetState changes the look and SetIsBusy the light, so a brew
 * has to change both. A cup goes from Empty through Busy and Full to Leave; Init brings it back to
 * Empty, and a tea that is put back makes it Full again.
 */
#include "game/cooking/TeaCupItem.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/ui/SwitchItem.h"
#include "game/cooking/MasalaTea.h"

namespace Chaatara::Game {

// The argument's value is unused; its type picks the overload. The numbers must match those of
// TeaCupState.
const engine::EnumInfo& EnumInfoOf(TeaCupState) {
    static constexpr engine::EnumEntry names[] = {{"Empty", 0}, {"Busy", 1}, {"Full", 2}, {"Leave", 3}};
    static constexpr engine::EnumInfo info{names};
    return info;
}

const char* TeaCupStateName(TeaCupState state) {
    switch (state) {
        case TeaCupState::Empty:
            return "Empty";
        case TeaCupState::Busy:
            return "Busy";
        case TeaCupState::Full:
            return "Full";
        case TeaCupState::Leave:
            return "Leave";
    }
    return "?";
}

void TeaCupItem::SetIsBusy(bool busy) {
    if (busy == isBusy) return;
    isBusy = busy;
    if (auto* light = lightItem.Get()) {
        if (busy)
            light->SetOn();
        else
            light->SetOff();
    }
}

void TeaCupItem::Init() {
    // The light follows the value: force it off even when the flag already is.
    isBusy = true;
    SetIsBusy(false);
    haveMasala = false;
    SetState(TeaCupState::Empty);
}

// The masala moves to the tea, so the cup's flag is cleared. Without a tea the flag is cleared all
// the same and the cup still shows Leave.
void TeaCupItem::GenTea(MasalaTea* tea) {
    if (tea && haveMasala) tea->AddMasala();
    haveMasala = false;
    SetState(TeaCupState::Leave);
}

// There is no check for an unchanged state, so setting the same one applies its look again.
void TeaCupItem::SetState(TeaCupState s) {
    state = s;
    switch (s) {
        case TeaCupState::Empty:
            emptyStyle.Apply();
            break;
        case TeaCupState::Busy:
            busyStyle.Apply();
            break;
        case TeaCupState::Full:
            fullStyle.Apply();
            break;
        case TeaCupState::Leave:
            leaveStyle.Apply();
            break;
    }
}

void TeaCupItem::Show() {
    if (engine::Node* n = GetNode()) n->SetActive(true);
}

void TeaCupItem::Hide() {
    if (engine::Node* n = GetNode()) n->SetActive(false);
}

std::string TeaCupItem::DebugState() const {
    return fmt::format("state={} busy={} haveMasala={}", TeaCupStateName(state), isBusy ? "true" : "false",
                       haveMasala ? "true" : "false");
}

void TeaCupItem::Describe(engine::FieldVisitor& v) {
    v.Field("lightItem", lightItem);
    v.Field("emptyStyle", emptyStyle);
    v.Field("busyStyle", busyStyle);
    v.Field("fullStyle", fullStyle);
    v.Field("leaveStyle", leaveStyle);
    v.Field("state", state);
    v.Field("isBusy", isBusy);
    v.Field("haveMasala", haveMasala);
}

}  // namespace Chaatara::Game
