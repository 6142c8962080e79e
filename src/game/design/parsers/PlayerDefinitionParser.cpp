/*
 * Parses player levels, which are registered by id, and two requirements on the player, which are
 * created anew for each message.
 */
#include "game/design/parsers/PlayerDefinitionParser.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Zavrinto::Game {

const PlayerLevelDefinition* PlayerDefinitionParser::Parse(const PlayerLevelDefinitionDTO& dto) const
{
    RequireField(dto.has_rewards(), dto, "rewards");
    // Runs before GetOrCreate, so text that is not a number throws without registering a level.
    const auto number = Engine::Strings::ParseNumber<int>(dto.level());
    if (!number)
        throw DesignDataError(fmt::format("The player level '{}' is not a number.", dto.level()));

    // The text of the level doubles as its id: "12" gives the definition with id "12" and Level
    // 12.
    auto* level = _parser.GetOrCreate<PlayerLevelDefinition>(dto.level());
    level->Level = *number;
    level->Xp = dto.xp();
    level->Rewards = ConvertChanges(dto.rewards());
    return level;
}

const LevelRequirement* PlayerDefinitionParser::Parse(const LevelRequirementDTO& dto) const
{
    auto& requirement = _parser.CreateUnkeyed<LevelRequirement>();
    requirement.Min = dto.min();
    requirement.Max = dto.max();
    return &requirement;
}

// The parameter has no name because nothing is read from it; the type of the requirement says it
// all.
const EntityBelongsToPlayerRequirement* PlayerDefinitionParser::Parse(const EntityBelongsToPlayerRequirementDTO&) const
{
    return &_parser.CreateUnkeyed<EntityBelongsToPlayerRequirement>();
}

} // namespace Zavrinto::Game
