/*
 * Shows or hides one crisp ball picture through its node's active flag, while the dressing styles
 * are applied separately by the caller.
 */
#include "game/cooking/CrispBallItem.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"

namespace Chaatara::Game {

void CrispBallItem::Show() {
    if (engine::Node* n = GetNode()) n->SetActive(true);
}

void CrispBallItem::Hide() {
    if (engine::Node* n = GetNode()) n->SetActive(false);
}

void CrispBallItem::Describe(engine::FieldVisitor& v) {
    v.Field("normalStyle", normalStyle);
    v.Field("yoghurtStyle", yoghurtStyle);
    v.Field("chutneyStyle", chutneyStyle);
}

}  // namespace Chaatara::Game
