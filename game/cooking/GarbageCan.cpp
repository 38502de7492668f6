/*
 * Disposes of whatever is dropped on the bin and swaps two nodes to show the lid open or shut. The
 * trigger callbacks count the colliders inside the volume, and that count decides when the lid
 * closes after a hover.
 */
#include "game/cooking/GarbageCan.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "game/cooking/Container.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/IngredientPoolManager.h"

namespace Chaatara::Game {

void GarbageCan::Open() {
    if (engine::Node* n = open.Get()) n->SetActive(true);
    if (engine::Node* n = close.Get()) n->SetActive(false);
}

void GarbageCan::Close() {
    if (engine::Node* n = open.Get()) n->SetActive(false);
    if (engine::Node* n = close.Get()) n->SetActive(true);
}

bool GarbageCan::Receive(engine::Node* obj) {
    if (!obj) return false;
    // The lid shuts on any non-null drop, even one refused below; the count stays with the trigger
    // callbacks.
    Close();
    if (auto* ingredient = obj->GetComponent<Ingredient>()) {
        if (auto* pools = IngredientPoolManager::Instance()) pools->Recycle(ingredient);
        return true;
    }
    if (auto* container = obj->GetComponent<Container>()) {
        container->Reset();
        container->Back();
        return true;
    }
    return false;
}

void GarbageCan::OnTriggerEnter(engine::BoxCollider* /*other*/) {
    ++_inside;
    Open();
}

void GarbageCan::OnTriggerExit(engine::BoxCollider* /*other*/) {
    // The guard keeps an unmatched exit from driving the count below zero. With two colliders
    // inside, the first exit leaves 1 and the lid stays open.
    if (_inside > 0) --_inside;
    if (_inside == 0) Close();
}

void GarbageCan::Describe(engine::FieldVisitor& v) {
    v.Field("close", close);
    v.Field("open", open);
}

}  // namespace Chaatara::Game
