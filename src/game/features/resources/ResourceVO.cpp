/*
 * Builds, formats and hashes single resource amounts.
 */
#include "game/features/resources/ResourceVO.h"

#include "game/design/definitions/ResourceDefinition.h"
#include "modules/idle_number/NumberFormatter.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>

namespace Zavrinto::Game {

ResourceVO ResourceVO::Of(const Game::ResourceDefinition& definition, std::int64_t amount)
{
    // Keeps a pointer to the definition, which must therefore outlive the value.
    return {definition.DefinitionId, &definition, amount};
}

ResourceVO ResourceVO::Abs() const
{
    // The smallest amount has no positive counterpart.
    const std::int64_t amount = std::max(Amount, -std::numeric_limits<std::int64_t>::max());
    // The lowest 64-bit value was raised by one above, since std::abs on it would overflow.
    return {DefinitionId, ResourceDefinition, std::abs(amount)};
}

std::string ResourceVO::ToString(ResourceVOFormat format) const
{
    return Modules::NumberFormatter::ToString(format == ResourceVOFormat::Absolute ? Abs().Amount : Amount);
}

std::size_t ResourceVO::GetHashCode() const
{
    // Uses the same two fields as Equals, so equal values hash alike. The definition pointer takes
    // no part in either.
    return std::hash<std::string>()(DefinitionId) * 397 ^ std::hash<std::int64_t>()(Amount);
}

} // namespace Zavrinto::Game
