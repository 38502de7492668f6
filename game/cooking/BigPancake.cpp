/*
 * Takes one pancake from whole to cut to used up. Two flags record the cuts, and once both are
 * set, by Slide or by OnUpdate, the piece count is filled to four. GetIngredient then trades one
 * count for a pooled piece, whose callbacks either give the count back or report that it was
 * taken. When the last piece is taken, the pancake recycles itself. Init and Reset both clear the
 * flags and the count, but only Init redraws.
 */
#include "game/cooking/BigPancake.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/render/ParticleEmitter.h"
#include "framework/SoundManager.h"
#include "game/cooking/EquipmentIDMap.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/IngredientPoolManager.h"
#include "game/cooking/KitchenDay.h"
#include "game/cooking/Pancake.h"

namespace Chaatara::Game {

int32_t PancakeBoardLevel() {
    auto* manager = EquipmentManager::Instance();
    return manager ? manager->GetEquipmentLevel(EquipmentIDMap::CutPancake) : 0;
}

void BigPancake::Init() {
    DragIngredient::Init();
    _haveHorizontalSlide = false;
    _haveVerticalSlide = false;
    _isOverTime = false;
    pancakeNum = 0;
    RefreshState();
    RefreshPancakes();
}

// Both cuts are tested first, since either single test would also match a fully cut pancake.
void BigPancake::RefreshState() {
    if (IsCompleteSlide())
        crossStyle.Apply();
    else if (_haveVerticalSlide)
        verticalStyle.Apply();
    else if (_haveHorizontalSlide)
        horizontalStyle.Apply();
    else
        fullStyle.Apply();
}

void BigPancake::HideAllPancakes() {
    for (auto& ref : pancakes)
        if (engine::Node* n = ref.Get()) n->SetActive(false);
}

void BigPancake::RefreshPancakes() {
    HideAllPancakes();
    const int32_t count = static_cast<int32_t>(pancakes.size());
    for (int32_t i = 0; i < pancakeNum; ++i) {
        // Fills from index 3 downwards: with three pieces left, 3, 2 and 1 show and 0 is hidden. A
        // shorter list just shows fewer pictures.
        const int32_t at = kPieces - 1 - i;
        if (at < 0 || at >= count) continue;
        if (engine::Node* n = pancakes[static_cast<size_t>(at)].Get()) n->SetActive(true);
    }
}

bool BigPancake::CanSlide() {
    return !IsCompleteSlide() && !_isOverTime && PancakeBoardLevel() < 3;
}

void BigPancake::Slide(SlideType slideType) {
    if (!CanSlide()) return;
    if (engine::ParticleEmitter* fx = slideFx.Get()) fx->Play();
    if (Orlenta::SoundManager::HasInstance()) Orlenta::SoundManager::Instance()->PlayEffect(kCutSound);
    // At level 2 one slide in any direction sets both flags. Below that, Left followed by Right
    // still leaves the lengthwise cut open; an Up or Down is needed as well.
    if (PancakeBoardLevel() >= 2) {
        _haveHorizontalSlide = true;
        _haveVerticalSlide = true;
    } else if (slideType == SlideType::Left || slideType == SlideType::Right) {
        _haveHorizontalSlide = true;
    } else {
        _haveVerticalSlide = true;
    }
    RefreshState();
    if (IsCompleteSlide()) CutBigPancake();
}

void BigPancake::CutBothWays() {
    // Without this return, a repeated call would refill a partly used pancake to four pieces.
    if (IsCompleteSlide()) return;
    _haveHorizontalSlide = true;
    _haveVerticalSlide = true;
    RefreshState();
    CutBigPancake();
}

void BigPancake::OnUpdate(float /*dt*/) {
    // Acts once per pancake, because the cut makes IsCompleteSlide true. A burnt one is left
    // alone.
    if (IsBusy() && !_isOverTime && !IsCompleteSlide() && IsKitchenDayRunning() && PancakeBoardLevel() > 2)
        CutBothWays();
}

void BigPancake::CutBigPancake() {
    AddPancake(kPieces);
}

void BigPancake::AddPancake(int32_t num) {
    // The cap holds the count at four: 3 plus 4 gives 4.
    pancakeNum = std::min(pancakeNum + num, kPieces);
    RefreshPancakes();
}

void BigPancake::ConsumePancake(int32_t num) {
    pancakeNum = std::max(pancakeNum - num, 0);
    RefreshPancakes();
}

engine::Node* BigPancake::PieceParent() const {
    engine::Node* parent = pancakeParent.Get();
    return parent ? parent : GetNode();
}

// Counts only direct children with a Pancake component, so other nodes under the same parent do
// not matter.
int32_t BigPancake::PiecesCarried() const {
    const engine::Node* parent = PieceParent();
    if (!parent) return 0;
    int32_t n = 0;
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        if (parent->Child(i)->GetComponent<Pancake>()) ++n;
    return n;
}

Ingredient* BigPancake::GetIngredient() {
    if (!CanClick()) return nullptr;
    auto* pools = IngredientPoolManager::Instance();
    Ingredient* piece = pools ? pools->Get(IngredientIDMap::Pancake, PieceParent()) : nullptr;
    if (!piece) return nullptr;
    // Comes after the null check, so a failed pool request costs no piece.
    ConsumePancake(1);
    // Pieces may outlive the big pancake, so both callbacks go through a Ref and do nothing once
    // it is gone.
    engine::Ref<BigPancake> self(this);
    piece->SetBackCallback([self]() {
        if (BigPancake* big = self.Get()) big->PancakeBack();
    });
    piece->SetReceivedCallback([self]() {
        if (BigPancake* big = self.Get()) big->LastPancakeReceived();
    });
    return piece;
}

void BigPancake::PancakeBack() {
    AddPancake(1);
}

void BigPancake::LastPancakeReceived() {
    // Called while the received piece still hangs under the piece parent.
    if (pancakeNum > 0 || PiecesCarried() > 1) return;
    RecycleSelf();
}

void BigPancake::Over() {
    // This flag blocks both hand and automatic cutting until Init or Reset clears it.
    _isOverTime = true;
    overTimeStyle.Apply();
}

void BigPancake::Back() {
    Ingredient::Back();
    if (engine::Node* node = GetNode()) node->SetActive(false);
}

void BigPancake::Reset() {
    DragIngredient::Reset();
    _haveHorizontalSlide = false;
    _haveVerticalSlide = false;
    _isOverTime = false;
    pancakeNum = 0;
}

std::string BigPancake::DebugState() const {
    return fmt::format("{} horizontal={} vertical={} overTime={} pancakeNum={}", Ingredient::DebugState(),
                       _haveHorizontalSlide ? "true" : "false", _haveVerticalSlide ? "true" : "false",
                       _isOverTime ? "true" : "false", pancakeNum);
}

void BigPancake::Describe(engine::FieldVisitor& v) {
    DragIngredient::Describe(v);
    v.Field("pancakeParent", pancakeParent);
    v.Field("pancakes", pancakes);
    v.Field("fullStyle", fullStyle);
    v.Field("horizontalStyle", horizontalStyle);
    v.Field("verticalStyle", verticalStyle);
    v.Field("crossStyle", crossStyle);
    v.Field("overTimeStyle", overTimeStyle);
    v.Field("slideFx", slideFx);
    v.Field("HaveHorizontalSlide", _haveHorizontalSlide);
    v.Field("HaveVerticalSlide", _haveVerticalSlide);
    v.Field("IsOverTime", _isOverTime);
    v.Field("pancakeNum", pancakeNum);
}

}  // namespace Chaatara::Game
