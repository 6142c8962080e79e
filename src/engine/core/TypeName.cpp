/*
 * Demangles a runtime type name and keeps what follows the last `::` before any template
 * arguments, so `A::B<C::D>` gives `B<C::D>`.
 */
#include "engine/core/TypeName.h"

#include <boost/core/demangle.hpp>

namespace Engine {

std::string ShortTypeName(const std::type_info& type)
{
    const std::string name = boost::core::demangle(type.name());
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Engine
