#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// The qualified name of a type, also of an incomplete one.
template <class T>
constexpr std::string_view QualifiedTypeName()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// Identifies a type, also an incomplete one, by the address of its TypeInfo.
struct TypeInfo {
    std::string_view Name;
};
using TypeId = const TypeInfo*;

template <class T>
inline constexpr TypeInfo TypeInfoOf{QualifiedTypeName<T>()};

template <class T>
constexpr TypeId TypeIdOf()
{
    return &TypeInfoOf<std::remove_cvref_t<T>>;
}

/// The name of a class without namespaces or enclosing classes: `ShortTypeName(typeid(*step))`.
std::string ShortTypeName(const std::type_info& type);

} // namespace Engine
