#pragma once
// Readable type names for the few places that address things by class name (single
// instance objects are named after their class; configuration assets live under
// "Configs/" + their type name).

#include <string>
#include <typeinfo>

namespace tintora {

// The demangled, fully qualified name ("tintora::GameData").
std::string DemangledName(const std::type_info& type);
// The name without its namespace ("GameData").
std::string ShortTypeName(const std::type_info& type);

template <class T> std::string TypeNameOf() {
    return ShortTypeName(typeid(T));
}

} // namespace tintora
