#include "engine/core/FullTypeName.h"

#include "engine/core/Strings.h"

#include <boost/core/demangle.hpp>

namespace Engine {

std::string FullTypeName(const std::type_info& type)
{
    const std::string name = Strings::ReplaceAll(boost::core::demangle(type.name()), "(anonymous namespace)::", "");
    return Strings::ReplaceAll(name, "::", ".");
}

} // namespace Engine
