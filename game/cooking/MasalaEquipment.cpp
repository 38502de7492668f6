/*
 * Runs the masala grinder around one number, curPercent, the fill from 0 to 1. Crank turns,
 * automatic work and returned portions raise it, and handing out a portion lowers it. Each change
 * is clamped and followed by RefreshMasalaState, which shows the picture for the whole portions
 * now ready. Init must run first, since it connects the crank and sets the fill rates.
 */
#include "game/cooking/MasalaEquipment.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/GameLogger.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/Rocker.h"

namespace Chaatara::Game {

namespace {
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void MasalaEquipment::Init() {
    CookEquipment::Init();
    if (Rocker* crank = rocker.Get()) {
        // A second start must not count each turn twice.
        crank->Reset();
        // The callback holds a Ref rather than a bare pointer, and checks it on each turn in case
        // the grinder is gone.
        engine::Ref<MasalaEquipment> self(this);
        crank->SetRotateCallback([self](float angle) {
            if (MasalaEquipment* grinder = self.Get()) grinder->OnRotateRocker(angle);
        });
    }
    // Overrides any value the scene gave, so a full grinder always starts out as four portions.
    amountPerMasala = 0.25f;
    curPercent = 0;
    autoTimer = 0;
    // One portion per full turn at level 1, two at level 2; other levels keep the scene's value.
    if (equipmentLevel == 1)
        amountPerAngle = 1.0f / 1440.0f;
    else if (equipmentLevel == 2)
        amountPerAngle = 1.0f / 720.0f;
    RefreshMasalaState();
}

void MasalaEquipment::HideAllMasala() {
    for (auto& ref : masalaList)
        if (engine::Node* n = ref.Get()) n->SetActive(false);
}

int32_t MasalaEquipment::PortionCount() const {
    // The first test also keeps the division below from a zero or negative portion size.
    if (amountPerMasala <= 0 || curPercent < amountPerMasala) return 0;
    // A small allowance so that four quarters summed from degrees still count as four.
    return static_cast<int32_t>(std::floor(curPercent / amountPerMasala + 1e-4f));
}

void MasalaEquipment::RefreshMasalaState() {
    HideAllMasala();
    const int32_t n = PortionCount();
    if (n <= 0) return;
    // Two portions give index 1. Counts above four, possible with a smaller portion size, stay on
    // the last picture.
    const size_t index = static_cast<size_t>(std::min<int32_t>(n, static_cast<int32_t>(kFillPictures)) - 1);
    if (index < masalaList.size())
        if (engine::Node* picture = masalaList[index].Get()) picture->SetActive(true);
}

void MasalaEquipment::OnRotateRocker(float angle) {
    // At level 1 a 90 degree turn gives 90 / 1440 = 0.0625, a quarter of a portion; at level 2 it
    // gives 0.125.
    const float gained = amountPerAngle * angle;
    curPercent = Clamp01(curPercent + gained);
    RefreshMasalaState();
    Orlenta::GameLogger::Log("Angle:{0} Get Masala Percent:{1} CurPercent:{2}", angle, gained, curPercent);
}

void MasalaEquipment::OnUpdate(float dt) {
    // DoWork takes no argument, so the frame time is passed to it through this field.
    _frameDelta = dt;
    // A full grinder does not gather time, so the timer resumes from where it stopped once a
    // portion is taken.
    if (CanAuto() && curPercent < 1.0f) DoWork();
}

void MasalaEquipment::DoWork() {
    autoTimer += _frameDelta;
    if (outputTime <= 0 || autoTimer < outputTime) return;
    // Subtracting keeps the remainder: with outputTime 1, a timer at 1.05 yields one portion and
    // carries 0.05 on. A call adds one portion at most, however long the frame was.
    autoTimer -= outputTime;
    curPercent = Clamp01(curPercent + amountPerMasala);
    RefreshMasalaState();
}

void MasalaEquipment::AddMasala(float percent) {
    curPercent = Clamp01(curPercent + percent);
    RefreshMasalaState();
}

void MasalaEquipment::ConsumeMasala() {
    curPercent = Clamp01(curPercent - amountPerMasala);
    RefreshMasalaState();
    Orlenta::GameLogger::Log("Consume Masala CurPercent:{0}", curPercent);
}

Ingredient* MasalaEquipment::GetIngredient() {
    if (!CanClick()) return nullptr;
    engine::Ref<MasalaEquipment> self(this);
    Ingredient* portion = HandOutProduct(outputId, [self]() {
        if (MasalaEquipment* grinder = self.Get()) grinder->OnMasalaBack();
    });
    // The fill is charged only once a portion really was handed out.
    if (!portion) return nullptr;
    ConsumeMasala();
    return portion;
}

void MasalaEquipment::OnMasalaBack() {
    // Clamping means a portion returned to a grinder refilled meanwhile adds only what fits: 0.9
    // becomes 1, not 1.15.
    curPercent = Clamp01(curPercent + amountPerMasala);
    RefreshMasalaState();
}

std::string MasalaEquipment::DebugState() const {
    return fmt::format("{} curPercent={:.4f} portions={} amountPerAngle={:.8f} auto={}",
                       CookEquipment::DebugState(), curPercent, PortionCount(), amountPerAngle,
                       CanAuto() ? "true" : "false");
}

void MasalaEquipment::Describe(engine::FieldVisitor& v) {
    CookEquipment::Describe(v);
    v.Field("masalaList", masalaList);
    v.Field("rocker", rocker);
    v.Field("amountPerAngle", amountPerAngle);
    v.Field("amountPerMasala", amountPerMasala);
    v.Field("curPercent", curPercent);
    v.Field("autoTimer", autoTimer);
    v.Field("outputTime", outputTime);
}

}  // namespace Chaatara::Game
