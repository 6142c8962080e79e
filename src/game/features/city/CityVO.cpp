/*
 * Finds a city's quarters and properties by definition id, given either as text or through the
 * definition, and tells whether its quarters are complete.
 */
#include "game/features/city/CityVO.h"

#include "game/features/property/PropertyVO.h"
#include "game/features/quarter/QuarterVO.h"

namespace Zavrinto::Game {

QuarterPtr CityVO::GetQuarterByDefinitionId(std::string_view definitionId) const
{
    return Quarters.ValueOr(definitionId);
}

QuarterPtr CityVO::GetQuarterByDefinitionId(const QuarterDefinition& definition) const
{
    return Quarters.ValueOr(definition.DefinitionId);
}

PropertyPtr CityVO::GetPropertyByDefinitionId(std::string_view definitionId) const
{
    return Properties.ValueOr(definitionId);
}

PropertyPtr CityVO::GetPropertyByDefinitionId(const PropertyDefinition& definition) const
{
    return Properties.ValueOr(definition.DefinitionId);
}

// Looks only at the quarters held here, so unbuilt ones don't count against the city. With no
// quarters at all the result is true.
bool CityVO::AreAllQuartersComplete() const
{
    return std::ranges::all_of(Quarters, [](const auto& entry) { return entry.second->IsComplete(); });
}

} // namespace Zavrinto::Game
