/*
 * Makes products on a timer: a tap and the per-frame automatic check both lead to DoWork, and the
 * product comes out when the timer fires.
 */
#include "game/cooking/IceCreamEquipment.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/SoundManager.h"

namespace Chaatara::Game {

bool IceCreamEquipment::CanClick() {
    return !IsBusy() && HaveFreePlace() && !isAuto;
}

void IceCreamEquipment::DoWork() {
    // A second timer would finish the first work twice.
    if (IsBusy()) return;
    // The callback captures a Ref instead of the raw pointer, so it can find out that the machine
    // is gone and do nothing.
    engine::Ref<IceCreamEquipment> self(this);
    StartTimedWork(workTime, [self]() {
        IceCreamEquipment* machine = self.Get();
        if (!machine || !machine->HaveFreePlace()) return;
        machine->Output();
        if (Orlenta::SoundManager::HasInstance())
            Orlenta::SoundManager::Instance()->PlayEffect(kDeliverSound);
    });
}

void IceCreamEquipment::OnUpdate(float /*dt*/) {
    if (CanAuto() && !IsBusy() && HaveFreePlace()) DoWork();
}

std::string IceCreamEquipment::DebugState() const {
    // Usable places are the smaller of the transforms present and the capacity: 3 transforms with
    // capacity 2 give 2, and with 1 of them free the text reports products=1.
    const int32_t places =
        placeCapacity > 0 ? std::min(static_cast<int32_t>(placeFoodTransList.size()), placeCapacity) : 0;
    return fmt::format("{} products={} freePlaces={} auto={}", CookEquipment::DebugState(),
                       places - GetFreePlaceCount(), GetFreePlaceCount(), isAuto ? "true" : "false");
}

}  // namespace Chaatara::Game
