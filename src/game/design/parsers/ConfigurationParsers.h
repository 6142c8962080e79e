#pragma once

#include "game/design/definitions/AdDefinition.h"
#include "game/design/definitions/GameConfigDefinition.h"
#include "game/design/definitions/GuildDefinitions.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "schema/ads.pb.h"
#include "schema/authorization.pb.h"
#include "schema/gameConfig.pb.h"
#include "schema/guild.pb.h"

namespace Zavrinto::Game {

/// Parses the settings of the whole game.
class GameConfigDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const GameConfigDefinition* Parse(const GameConfigDefinitionDTO& dto) const;
};

/// Parses the offers of rewarded videos.
class AdDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const AdDefinition* Parse(const AdDefinitionDTO& dto) const;
};

/// Parses the rules of guilds.
class GuildDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const GuildConfigurationDefinition* Parse(const GuildConfigurationDefinitionDTO& dto) const;
};

/// Parses guild roles.
class AuthorizationDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    /// Every lower rank is registered under its own id too.
    const RoleDefinition* Parse(const RoleDefinitionDTO& dto) const;
};

} // namespace Zavrinto::Game
