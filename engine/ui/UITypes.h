#pragma once

namespace engine {

class TypeRegistry;

// Registers the UI components (engine/ui) with their document fields.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
