/*
 * Declares the parser for player levels and for the requirements on a player, with the overload
 * chosen by message type.
 */
#pragma once

#include "game/design/definitions/PlayerLevelDefinition.h"
#include "game/design/definitions/Requirements.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "schema/player.pb.h"

namespace Zavrinto::Game {

/// Parses player levels and the requirements on the player.
class PlayerDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    // Throws DesignDataError if the text of the level is not a number.
    const PlayerLevelDefinition* Parse(const PlayerLevelDefinitionDTO& dto) const;
    const LevelRequirement* Parse(const LevelRequirementDTO& dto) const;
    // Gives a new object without any data from the message.
    const EntityBelongsToPlayerRequirement* Parse(const EntityBelongsToPlayerRequirementDTO& dto) const;
};

} // namespace Zavrinto::Game
