#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/time/DateTime.h"
#include "game/design/definitions/CityDefinition.h"
#include "game/features/FeaturesFwd.h"

namespace Zavrinto::Game {

/// One of the player's cities. A newer server state replaces the whole object.
struct CityVO {
    explicit CityVO(const Game::CityDefinition& definition) : CityDefinition(&definition) {}

    const Game::CityDefinition* CityDefinition;
    std::int64_t EntityId = 0;
    /// Only those that were built or bought, by definition id.
    Engine::OrderedMap<std::string, QuarterPtr> Quarters;
    Engine::OrderedMap<std::string, PropertyPtr> Properties;
    /// The kinds of building that the player has placed here at least once.
    std::vector<BuildingType> IntroducedBuildings;
    Engine::DateTime LastUpdate;

    const std::string& DefinitionId() const { return CityDefinition->DefinitionId; }
    QuarterPtr GetQuarterByDefinitionId(std::string_view definitionId) const;
    QuarterPtr GetQuarterByDefinitionId(const QuarterDefinition& definition) const;
    PropertyPtr GetPropertyByDefinitionId(std::string_view definitionId) const;
    PropertyPtr GetPropertyByDefinitionId(const PropertyDefinition& definition) const;
    bool AreAllQuartersComplete() const;
};

} // namespace Zavrinto::Game
