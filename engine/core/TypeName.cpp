/*
 * Demangles a type's runtime name through the C++ ABI, falling back to the raw name on failure.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledTypeName(const std::type_info& info, bool stripNamespaces) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : info.name();
    if (!stripNamespaces) return name;
    // Strip namespaces of the outer name only (template arguments keep theirs).
    const auto angle = name.find('<');
    // Cutting at '<' first matters: "a::Box<b::C>" becomes "Box<b::C>", not "C>".
    const auto head = name.substr(0, angle);
    const auto colon = head.rfind("::");
    if (colon == std::string::npos) return name;
    return name.substr(colon + 2);
}

}  // namespace engine
