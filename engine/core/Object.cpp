/*
 * Gives objects increasing ids and a shared liveness flag, cleared on destruction, and queues
 * destroy requests on the current engine, if there is one.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
int32_t g_nextInstanceId = 1;
}

Object::Object() : _liveness(std::make_shared<detail::Liveness>()), _instanceId(g_nextInstanceId++) {}

Object::~Object() {
    _liveness->alive = false;
}

void Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* e = Engine::Current()) e->QueueDestroy(object);
}

}  // namespace engine
