#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zavrinto::Server {

class Database;

/// A guild as the store keeps it. Type 0 is the town's own guild, which every player without another belongs to.
struct StoredGuild {
    std::int64_t Id = 0;
    int Type = 0;
    std::string Name;
    std::string Description;
    std::string Tag;
    std::string Locale;
    bool ApplicationOnly = false;
    std::vector<int> Stickers;
};

struct StoredMember {
    int AccountId = 0;
    std::string Name;
    std::string Role;
    int Level = 0;
    std::int64_t Xp = 0;
};

struct StoredWallMessage {
    int AccountId = 0;
    std::string Text;
    Engine::DateTime Created;
};

struct StoredChatLine {
    std::int64_t Id = 0;
    int AccountId = 0;
    std::string Text;
    std::string CustomData;
    std::int64_t Timestamp = 0;
};

/// The tables of guilds, their members, applications and message walls, and the chat lines of their channels.
/// Players of the town's guild have no member row. Sample players, who have no account, have ids from SampleIdsFrom.
class GuildStore {
public:
    static constexpr std::int64_t TownGuildId = 1;
    static constexpr int SampleIdsFrom = 1'000'000'000;

    /// The chat channel of a guild's members.
    static std::string ChannelOf(std::int64_t guildId);

    explicit GuildStore(Database& database);

    /// Once, into an empty store: the town's guild and a few guilds of sample players. `lowestRole` and `highestRole`
    /// name the ends of the role chain.
    void Seed(const std::string& highestRole, const std::string& lowestRole);

    std::optional<StoredGuild> Find(std::int64_t guildId) const;
    std::optional<StoredGuild> FindByTag(const std::string& tag) const;
    bool TagTaken(const std::string& tag) const;
    /// Player guilds whose name holds `text`, ignoring case, in the order they were founded.
    std::vector<StoredGuild> SearchPlayerGuilds(const std::string& text) const;

    std::int64_t Insert(const StoredGuild& guild);
    void Update(const StoredGuild& guild);
    /// With its channel's chat lines.
    void Delete(std::int64_t guildId);

    /// The town's guild for a player without a member row.
    std::int64_t GuildOf(int accountId) const;
    /// Empty for a player of the town's guild.
    std::string RoleOf(int accountId) const;
    /// In the order they joined. For the town's guild, every player who has no other guild.
    std::vector<StoredMember> Members(std::int64_t guildId) const;
    int MembersCount(std::int64_t guildId) const;
    void AddMember(std::int64_t guildId, int accountId, const std::string& role);
    void SetRole(int accountId, const std::string& role);
    /// Back to the town's guild.
    void RemoveMember(int accountId);

    std::vector<StoredMember> Applications(std::int64_t guildId) const;
    bool HasApplied(std::int64_t guildId, int accountId) const;
    void AddApplication(std::int64_t guildId, int accountId);
    void RemoveApplication(std::int64_t guildId, int accountId);
    /// Once a player has joined a guild, the other guilds need not decide.
    void RemoveApplications(int accountId);

    /// The oldest first.
    std::vector<StoredWallMessage> Wall(std::int64_t guildId) const;
    void AddWallMessage(std::int64_t guildId, int accountId, const std::string& text, Engine::DateTime created,
                        int keep);
    /// False when the wall is empty.
    bool RemoveNewestWallMessage(std::int64_t guildId);

    /// Keeps only the channel's newest `keep` lines.
    std::int64_t AddChatLine(const std::string& channel, int accountId, const std::string& text,
                             const std::string& customData, std::int64_t timestamp, int keep);
    /// The newest `count`, oldest first.
    std::vector<StoredChatLine> ChatLines(const std::string& channel, int count) const;
    std::int64_t LastSeen(int accountId, const std::string& channel) const;
    void SetLastSeen(int accountId, const std::string& channel, std::int64_t timestamp);

    /// The name of an account or of a sample player.
    std::string NameOf(int accountId) const;

private:
    Database& _database;
};

} // namespace Zavrinto::Server
