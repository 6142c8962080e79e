#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name of a class with its namespaces, joined by dots: "Engine.SceneObject".
std::string FullTypeName(const std::type_info& type);

} // namespace Engine
