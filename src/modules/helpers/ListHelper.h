#pragma once

#include "modules/helpers/FastLinqExtensions.h"

#include <optional>
#include <set>
#include <string>

namespace Zavrinto::Modules::ListHelper {

/// The element type's empty value for an empty list.
template <class T>
T SelectRandomItem(const std::vector<T>& list)
{
    return FastLinqExtensions::Random(list);
}

/// Counts the name's first number up, writing it over every number in the name, until the name is free or the number
/// has reached 1000. A name without a number stays as it is.
std::optional<std::string> AutoIncrementNumberUntilUnique(std::optional<std::string> name,
                                                          const std::set<std::string>& takenNames);

} // namespace Zavrinto::Modules::ListHelper
