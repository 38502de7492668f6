// The engine's own components that documents can hold. An engine class
// registers here, in one line; framework and game classes register from
// their own layers (framework/FrameworkRegistration.cpp, game/GameRegistration.cpp).
#include "engine/assets/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& r) {
    r.Add<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& s, FieldVisitor& v) {
        v.Field("sortingLayerName", s.sortingLayerName);
        v.Field("sortingOrder", s.sortingOrder);
        v.Field("color", s.color);
        v.Field("flipX", s.flipX);
        v.Field("flipY", s.flipY);
    });
}

}  // namespace engine
