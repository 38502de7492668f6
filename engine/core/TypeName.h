#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// Readable class name of a type: demangled, without its namespaces
// ("Orlenta::ProcedurePreload" gives "ProcedurePreload").
std::string DemangledTypeName(const std::type_info& info, bool stripNamespaces = true);

template <class T>
const std::string& TypeName() {
    static const std::string name = DemangledTypeName(typeid(T));
    return name;
}

}  // namespace engine
