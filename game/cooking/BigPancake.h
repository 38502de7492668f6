#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/VisibleStyle.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Ingredient.h"

namespace engine {
class FieldVisitor;
class ParticleEmitter;
}  // namespace engine

namespace Chaatara::Game {

// The oven's big pancake. On the board it is cut by one slide across and
// one lengthwise (a single slide at board level 2, by itself from level 3),
// then its four pieces are taken one by one; the last piece taken recycles
// it. It is never dragged itself: the oven hands it to the finger.
class BigPancake : public DragIngredient, public ICanClick, public ICanSlide, public IDragStorage {
public:
    static constexpr int32_t kPieces = 4;
    static constexpr const char* kCutSound = "pancake_cut.wav";

    // Where a taken piece is created; it stays there while carried.
    engine::Ref<engine::Node> pancakeParent;
    // The pieces' pictures; the last ones of the list go first.
    std::vector<engine::Ref<engine::Node>> pancakes;
    Orlenta::VisibleStyle fullStyle;
    Orlenta::VisibleStyle horizontalStyle;
    Orlenta::VisibleStyle verticalStyle;
    Orlenta::VisibleStyle crossStyle;
    Orlenta::VisibleStyle overTimeStyle;
    engine::Ref<engine::ParticleEmitter> slideFx;
    // Pieces left on the board, 0 to 4.
    int32_t pancakeNum = 0;

    bool HaveHorizontalSlide() const { return _haveHorizontalSlide; }
    bool HaveVerticalSlide() const { return _haveVerticalSlide; }
    bool IsOverTime() const { return _isOverTime; }

    void Init() override;
    // Cut both ways with pieces left.
    bool CanClick() override { return IsCompleteSlide() && pancakeNum > 0; }
    void Click() override {}
    bool CanDrag() override { return false; }
    // Not yet cut both ways, and the board cuts by hand at its level.
    bool CanSlide() override;
    void Slide(SlideType slideType) override;
    // One piece to the finger; the piece is taken only once its object was
    // made. None when no piece is left.
    Ingredient* GetIngredient() override;
    bool IsCompleteSlide() const { return _haveHorizontalSlide && _haveVerticalSlide; }
    void CutBigPancake();
    void AddPancake(int32_t num);
    void ConsumePancake(int32_t num);
    // Both cuts marked done, with the cross look and a full set of pieces
    // (nothing when already cut both ways).
    void CutBothWays();
    void RefreshState();
    void RefreshPancakes();
    void HideAllPancakes();
    // Burnt in the oven.
    void Over();
    // Back to where it came from (into the oven), hidden there.
    void Back() override;
    // A piece that was not taken comes back.
    void PancakeBack();
    // A piece was taken by a target: with none left on the board and no
    // other piece carried, the big pancake goes, freeing its board place.
    void LastPancakeReceived();
    void Reset() override;

    // Lying on the board (the board marks it busy), at a board level that
    // cuts by itself, while the day runs: cut both ways.
    void OnUpdate(float dt) override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    engine::Node* PieceParent() const;
    int32_t PiecesCarried() const;

    bool _haveHorizontalSlide = false;
    bool _haveVerticalSlide = false;
    bool _isOverTime = false;
};

// The pancake board's level now (0 without an equipment manager).
int32_t PancakeBoardLevel();

}  // namespace Chaatara::Game
