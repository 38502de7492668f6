// The engine's own components that documents can hold. An engine class
// registers here, in one line; framework and game classes register from
// their own layers (framework/FrameworkRegistration.cpp, game/GameRegistration.cpp).
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipAnimation.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Puppet.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/UITypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& r) {
    r.Add<SpriteRenderer>();
    r.Add<Camera>();
    r.Add<ParticleEmitter>();
    r.Add<ClipAnimation>();
    r.Add<Puppet>();
    r.Add<BoxCollider>();
    r.Add<PhysicsBody>();
    r.Add<AudioSource>();
    r.Add<TweenPlayer>();
    RegisterUiTypes(r);
}

}  // namespace engine
