/*
 * Offers a Parse overload for each message that has an id, and a separate conversion for slots,
 * which have none. Milestones are parsed only as part of their building.
 */
#pragma once

#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "schema/building.pb.h"

namespace Zavrinto::Game {

/// Parses buildings, the slots that hold them and the rewards for their milestones.
class BuildingDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const BuildingDefinition* Parse(const BuildingDefinitionDTO& dto) const;
    const BuildingMilestoneRewardListDefinition* Parse(const BuildingMilestoneRewardListDTO& dto) const;
    // Never gives null: a slot whose reference leads to no building throws instead.
    const BuildingSlotDefinition* ConvertBuildingSlotDefinitionDTO(const BuildingSlotDefinitionDTO& dto) const;

private:
    std::vector<const BuildingMilestoneDefinition*> ParseMilestones(const BuildingDefinitionDTO& dto) const;
};

} // namespace Zavrinto::Game
