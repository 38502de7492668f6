/*
 * Matches a customer's face picture to their mood, checked on enabling and on each update. _shown
 * remembers the last face set, so the sprite is changed only when the index differs.
 */
#include "game/cooking/PatienceFace.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "game/cooking/Customer.h"

namespace Chaatara::Game {

int PatienceFace::FaceIndexOf(int32_t mood, size_t faceCount) {
    if (faceCount == 0) return -1;
    // With three faces, mood 3 shows face 2, the last one.
    return std::clamp<int>(mood, 0, static_cast<int>(faceCount) - 1);
}

void PatienceFace::OnEnable() {
    // A customer from the pool shows its new visit's face at once.
    _shown = -1;
    Refresh();
}

void PatienceFace::OnUpdate(float) {
    Refresh();
}

void PatienceFace::Refresh() {
    Customer* who = customer.Get();
    engine::Image* picture = image.Get();
    if (!who || !picture || faceAtlas.empty()) return;
    const int face = FaceIndexOf(who->Mood(), faces.size());
    if (face < 0 || face == _shown) return;
    picture->SetSprite(faceAtlas, faces[static_cast<size_t>(face)]);
    // Set only after the sprite, so a customer or image missing now is tried again on the next
    // update.
    _shown = face;
}

std::string PatienceFace::DebugState() const {
    return _shown < 0 ? "face=none" : "face=" + faces[static_cast<size_t>(_shown)];
}

void PatienceFace::Describe(engine::FieldVisitor& v) {
    v.Field("customer", customer);
    v.Field("image", image);
    v.Asset("faceAtlas", faceAtlas, ".spriteatlas");
    v.Field("faces", faces);
}

}  // namespace Chaatara::Game
