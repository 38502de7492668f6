#pragma once

namespace engine {
class TypeRegistry;
}

namespace Chaatara::Game {

// The screens' components: main screen, top bar and counters, settings and
// language window.
void RegisterScreenTypes(engine::TypeRegistry& registry);

}  // namespace Chaatara::Game
