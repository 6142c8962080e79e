#pragma once

#include "schema/guild.pb.h"
#include "server/guild/GuildStore.h"

namespace Zavrinto::Game {
struct GuildConfigurationDefinition;
struct RoleDefinition;
} // namespace Zavrinto::Game

namespace Zavrinto::Server {

class GameCatalogue;
class NameBook;

/// The guild rules of the design data, and how the stored guilds go on the wire.
class GuildRules {
public:
    GuildRules(const GameCatalogue& catalogue, GuildStore& store, NameBook& names);

    const Game::RoleDefinition& Highest() const { return *_highest; }
    const Game::RoleDefinition& Lowest() const { return *_lowest; }
    const Game::GuildConfigurationDefinition& Configuration() const { return *_configuration; }

    /// The role that a player holds; the lowest in the town's guild.
    const Game::RoleDefinition& RoleOf(int accountId) const;
    /// Null for an unknown id.
    const Game::RoleDefinition* FindRole(const std::string& roleId) const;
    static bool Permits(const Game::RoleDefinition& role, const char* permission);
    /// Whether `lower` is somewhere down the chain below `upper`.
    static bool IsBelow(const Game::RoleDefinition& upper, const Game::RoleDefinition& lower);
    /// Refuses unless the player's role permits it.
    void Require(int accountId, const char* permission) const;

    bool IsFull(std::int64_t guildId) const;

    static RoleDefinitionDTO ToDto(const Game::RoleDefinition& role);
    GuildDTO ToDto(const StoredGuild& guild) const;
    GuildPush PushOf(std::int64_t guildId) const;
    GuildAccountPush AccountPushOf(int accountId) const;

    /// Trims and checks the settings of a new or changed guild, and refuses what no guild may be called or hold, and a
    /// name that looks like another guild's. Give the guild's name to the NameBook once it is stored.
    StoredGuild Settle(StoredGuild guild, const GuildChangeSettingsRequest& settings) const;
    /// A tag that no guild has yet, made from the name.
    std::string NewTag(const std::string& name) const;

private:
    GuildStore& _store;
    NameBook& _names;
    const Game::RoleDefinition* _highest = nullptr;
    const Game::RoleDefinition* _lowest = nullptr;
    const Game::GuildConfigurationDefinition* _configuration = nullptr;
};

/// Without spaces, tabs and line breaks at either end.
std::string Trimmed(const std::string& text);

} // namespace Zavrinto::Server
