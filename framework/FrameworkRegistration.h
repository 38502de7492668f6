#pragma once

namespace engine {
class TypeRegistry;
}

namespace Orlenta {

// Registers the framework's components with the document type registry, so
// templates and scenes can hold them. Called once at boot (by the game's
// registration, from the app and the headless runner); calling it again is harmless.
void RegisterFrameworkTypes(engine::TypeRegistry& registry);

}  // namespace Orlenta
