/*
 * Keeps guilds and all that hangs on them in SQL tables, and turns the rows into plain structs.
 * The constructor makes the tables, after which Seed can fill an empty store. Belonging to the
 * town's guild is stored as the absence of a row in guild_members, so GuildOf, Members and
 * MembersCount each treat that guild apart, and removing a row is enough to send a player back.
 * Guild rules such as permissions, size limits and allowed settings are not checked here; callers
 * do that first. Names and levels are joined in from the accounts and ledgers tables, which are
 * not made here and must exist before members are read.
 */
#include "server/guild/GuildStore.h"

#include "server/storage/Database.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <sstream>

namespace Zavrinto::Server {

namespace {

// Stickers share one text column: {0, 2} is stored as "0,2" and an empty list as empty text.
// StickersOf reads the same form back.
std::string StickersText(const std::vector<int>& stickers)
{
    return fmt::format("{}", fmt::join(stickers, ","));
}

std::vector<int> StickersOf(const std::string& text)
{
    std::vector<int> stickers;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) {
        // Empty items are skipped because std::stoi throws on them, as it does on any text that
        // does not start with a number.
        if (!item.empty())
            stickers.push_back(std::stoi(item));
    }
    return stickers;
}

// Reads by position, so each SELECT that feeds it must list id, type, name, description, tag,
// locale, application_only and stickers in this order. Find, FindByTag and SearchPlayerGuilds all
// do; a new column has to be added to the three of them and here together.
StoredGuild GuildOfRow(const Row& row)
{
    return {.Id = row.Integer(0),
            .Type = int(row.Integer(1)),
            .Name = row.Text(2),
            .Description = row.Text(3),
            .Tag = row.Text(4),
            .Locale = row.Text(5),
            .ApplicationOnly = row.Integer(6) != 0,
            .Stickers = StickersOf(row.Text(7))};
}

// Expects account id, name, role, level and xp in this order. Queries that have no role to give
// select '' in its place to keep the later columns where they are.
StoredMember MemberOfRow(const Row& row)
{
    return {.AccountId = int(row.Integer(0)),
            .Name = row.Text(1),
            .Role = row.Text(2),
            .Level = int(row.Integer(3)),
            .Xp = row.Integer(4)};
}

std::vector<StoredGuild> GuildsOf(const std::vector<Row>& rows)
{
    std::vector<StoredGuild> guilds;
    for (const Row& row : rows)
        guilds.push_back(GuildOfRow(row));
    return guilds;
}

std::vector<StoredMember> MembersOf(const std::vector<Row>& rows)
{
    std::vector<StoredMember> members;
    for (const Row& row : rows)
        members.push_back(MemberOfRow(row));
    return members;
}

// The text pointers refer to string literals, which live as long as the program. Players holds
// names and levels, and their order matters: Seed gives the first one the highest role.
struct SampleGuild {
    const char* Name;
    const char* Description;
    const char* Tag;
    const char* Locale;
    bool ApplicationOnly;
    std::vector<int> Stickers;
    std::vector<std::pair<const char*, int>> Players;
};

// These go straight to Insert and do not pass through GuildRules::Settle, so texts and stickers
// added here should be kept within its limits by hand. Tags are written out as well, and must
// differ from each other and from the town's.
std::vector<SampleGuild> SampleGuilds()
{
    return {
        {"Lamplighters",
         "We keep the lights of Brimvale burning. Everyone is welcome.",
         "LAMP",
         "en_US",
         false,
         {0, 2},
         {{"Ada Quill", 12}, {"Bram Oakes", 9}, {"Cora Finch", 7}}},
        {"Harbour Folk",
         "Fishers, sailors and dreamers from the docks. Tell us about your town!",
         "HARB",
         "de_DE",
         true,
         {3, 4},
         {{"Dora Weiss", 15}, {"Emil Brandt", 11}}},
        {"Rooftop Gardeners",
         "Flowers on every roof, and a bench in every square.",
         "ROOF",
         "",
         false,
         {5, 2},
         {{"Fay Larkin", 5}, {"Gus Pepper", 4}, {"Hana Sato", 6}, {"Ivo Marsh", 3}}},
    };
}

} // namespace

// Each statement does nothing when its table or index exists, so it can run at every start. For
// the same reason a column added to one of these texts does not reach a database that already has
// the table.
GuildStore::GuildStore(Database& database) : _database(database)
{
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS guilds (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        type INTEGER NOT NULL,
        name TEXT NOT NULL,
        description TEXT NOT NULL,
        tag TEXT NOT NULL,
        locale TEXT NOT NULL,
        application_only INTEGER NOT NULL,
        stickers TEXT NOT NULL))");
    // The ids are handed out by Seed, not by the database, so that they lie in the range from
    // SampleIdsFrom.
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS guild_sample_players (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL,
        level INTEGER NOT NULL,
        xp INTEGER NOT NULL))");
    // With the account as the primary key, a player can be in one guild at most. `joined` is a
    // running number that gives the order, not a time.
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS guild_members (
        account_id INTEGER PRIMARY KEY,
        guild_id INTEGER NOT NULL REFERENCES guilds,
        role TEXT NOT NULL,
        joined INTEGER NOT NULL))");
    // The key is the pair, so a player may apply to several guilds but only once to each.
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS guild_applications (
        guild_id INTEGER NOT NULL REFERENCES guilds,
        account_id INTEGER NOT NULL,
        applied INTEGER NOT NULL,
        PRIMARY KEY (guild_id, account_id)))");
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS guild_wall (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        guild_id INTEGER NOT NULL REFERENCES guilds,
        account_id INTEGER NOT NULL,
        message TEXT NOT NULL,
        created INTEGER NOT NULL))");
    // Lines belong to a channel name rather than to a guild id, so no foreign key ties them to
    // their guild and Delete has to clear them by name.
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS chat_lines (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        channel TEXT NOT NULL,
        account_id INTEGER NOT NULL,
        message TEXT NOT NULL,
        custom_data TEXT NOT NULL,
        timestamp INTEGER NOT NULL))");
    // Lets the newest lines of one channel be found by id without reading the other channels,
    // which AddChatLine and ChatLines both need.
    _database.Execute("CREATE INDEX IF NOT EXISTS chat_lines_by_channel ON chat_lines (channel, id)");
    // The pair as key is what lets SetLastSeen replace the earlier time instead of adding a second
    // row.
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS chat_seen (
        account_id INTEGER NOT NULL,
        channel TEXT NOT NULL,
        timestamp INTEGER NOT NULL,
        PRIMARY KEY (account_id, channel)))");
}

std::string GuildStore::ChannelOf(std::int64_t guildId)
{
    return "guild-" + std::to_string(guildId);
}

void GuildStore::Seed(const std::string& highestRole, const std::string& lowestRole)
{
    // Any guild at all counts as seeded, so later changes to the samples do not reach a store that
    // has been filled.
    if (_database.QueryOne("SELECT 1 FROM guilds LIMIT 1"))
        return;

    // Must come before the samples: the first id of a new AUTOINCREMENT table is 1, which is
    // TownGuildId. A table that once held guilds goes on counting after they are deleted, so the
    // id would differ and the check below would throw.
    const std::int64_t town = Insert(
        {.Type = 0, .Name = "Brimvale Town Square", .Description = "Every new citizen starts here.", .Tag = "TOWN"});
    if (town != TownGuildId)
        throw DatabaseError("The town's guild must be the first.");

    // Runs on across all the sample guilds, so that no two players share an id: the first guild's
    // three get 1000000000 to 1000000002 and the second guild starts at 1000000003.
    int nextPlayer = SampleIdsFrom;
    for (const SampleGuild& sample : SampleGuilds()) {
        const std::int64_t guild = Insert({.Type = 1,
                                           .Name = sample.Name,
                                           .Description = sample.Description,
                                           .Tag = sample.Tag,
                                           .Locale = sample.Locale,
                                           .ApplicationOnly = sample.ApplicationOnly,
                                           .Stickers = sample.Stickers});
        bool first = true;
        for (const auto& [name, level] : sample.Players) {
            const int id = nextPlayer++;
            // Experience is made up from the level, so level 12 gets 480. The names and levels are
            // kept in this table because sample players have no account or ledger to take them
            // from.
            _database.Execute("INSERT INTO guild_sample_players (id, name, level, xp) VALUES (?, ?, ?, ?)",
                              {id, name, level, std::int64_t(level) * 40});
            AddMember(guild, id, first ? highestRole : lowestRole);
            first = false;
        }
    }
}

std::optional<StoredGuild> GuildStore::Find(std::int64_t guildId) const
{
    const auto row = _database.QueryOne(
        "SELECT id, type, name, description, tag, locale, application_only, stickers FROM guilds WHERE id = ?",
        {guildId});
    return row ? std::optional(GuildOfRow(*row)) : std::nullopt;
}

// Finds player guilds only, so the town's tag gives nothing here although TagTaken reports it as
// taken. NOCASE ignores case for ASCII letters alone.
std::optional<StoredGuild> GuildStore::FindByTag(const std::string& tag) const
{
    const auto row = _database.QueryOne("SELECT id, type, name, description, tag, locale, application_only, stickers "
                                        "FROM guilds WHERE type = 1 AND tag = ? COLLATE NOCASE",
                                        {tag});
    return row ? std::optional(GuildOfRow(*row)) : std::nullopt;
}

// Looks at guilds of both types, so a new guild cannot get the town's tag: for a guild called
// "Town Hall", GuildRules::NewTag finds TOWN taken and moves on to TOWN2.
bool GuildStore::TagTaken(const std::string& tag) const
{
    return _database.QueryOne("SELECT 1 FROM guilds WHERE tag = ? COLLATE NOCASE", {tag}).has_value();
}

// An empty search matches every player guild, since instr finds empty text at position 1. SQLite's
// own lower() folds ASCII letters only, so other letters must match in case.
std::vector<StoredGuild> GuildStore::SearchPlayerGuilds(const std::string& text) const
{
    // instr, unlike LIKE, gives no meaning to any character of the search.
    return GuildsOf(_database.Query("SELECT id, type, name, description, tag, locale, application_only, stickers "
                                    "FROM guilds WHERE type = 1 AND instr(lower(name), lower(?)) > 0 ORDER BY id",
                                    {text}));
}

// Ignores guild.Id and returns the id that the database chose; the caller's struct keeps its old
// one.
std::int64_t GuildStore::Insert(const StoredGuild& guild)
{
    const auto row =
        _database.QueryOne("INSERT INTO guilds (type, name, description, tag, locale, application_only, stickers) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id",
                           {guild.Type, guild.Name, guild.Description, guild.Tag, guild.Locale,
                            std::int64_t(guild.ApplicationOnly), StickersText(guild.Stickers)});
    return row->Integer(0);
}

// Type and tag are left out, so they stay as they were at Insert whatever the struct holds. An id
// that is not in the table changes nothing.
void GuildStore::Update(const StoredGuild& guild)
{
    _database.Execute("UPDATE guilds SET name = ?, description = ?, locale = ?, application_only = ?, stickers = ? "
                      "WHERE id = ?",
                      {guild.Name, guild.Description, guild.Locale, std::int64_t(guild.ApplicationOnly),
                       StickersText(guild.Stickers), guild.Id});
}

void GuildStore::Delete(std::int64_t guildId)
{
    // The rows that refer to the guild go before the guild itself, or the REFERENCES clauses would
    // be broken where foreign keys are enforced. Deleting the member rows also puts the members
    // back into the town's guild.
    _database.Execute("DELETE FROM guild_applications WHERE guild_id = ?", {guildId});
    _database.Execute("DELETE FROM guild_wall WHERE guild_id = ?", {guildId});
    _database.Execute("DELETE FROM guild_members WHERE guild_id = ?", {guildId});
    _database.Execute("DELETE FROM guilds WHERE id = ?", {guildId});
    const std::string channel = ChannelOf(guildId);
    _database.Execute("DELETE FROM chat_lines WHERE channel = ?", {channel});
    _database.Execute("DELETE FROM chat_seen WHERE channel = ?", {channel});
}

// Also answers with the town's guild for an account id that does not exist, so it is no test of
// whether a player is known.
std::int64_t GuildStore::GuildOf(int accountId) const
{
    const auto row = _database.QueryOne("SELECT guild_id FROM guild_members WHERE account_id = ?", {accountId});
    return row ? row->Integer(0) : TownGuildId;
}

std::string GuildStore::RoleOf(int accountId) const
{
    const auto row = _database.QueryOne("SELECT role FROM guild_members WHERE account_id = ?", {accountId});
    return row ? row->Text(0) : std::string();
}

std::vector<StoredMember> GuildStore::Members(std::int64_t guildId) const
{
    // The town's members are the accounts without a member row. Sample players have such a row and
    // no account, so they do not appear. The list is in account order, holds a hundred at most,
    // and leaves the role empty.
    if (guildId == TownGuildId)
        return MembersOf(
            _database.Query("SELECT a.id, a.name, '', COALESCE(l.level, 0), COALESCE(l.xp, 0) FROM accounts a "
                            "LEFT JOIN ledgers l ON l.account_id = a.id "
                            "WHERE a.id NOT IN (SELECT account_id FROM guild_members) ORDER BY a.id LIMIT 100"));
    // The left joins keep members for whom a table has no row. The account's name and the ledger's
    // figures come first, then those of the sample player, then '' or 0, so a real player without
    // a ledger is listed at level 0.
    return MembersOf(_database.Query(
        "SELECT m.account_id, COALESCE(a.name, s.name, ''), m.role, COALESCE(l.level, s.level, 0), "
        "COALESCE(l.xp, s.xp, 0) FROM guild_members m "
        "LEFT JOIN accounts a ON a.id = m.account_id LEFT JOIN ledgers l ON l.account_id = m.account_id "
        "LEFT JOIN guild_sample_players s ON s.id = m.account_id "
        "WHERE m.guild_id = ? ORDER BY m.joined, m.account_id",
        {guildId}));
}

int GuildStore::MembersCount(std::int64_t guildId) const
{
    // Counts without the limit that Members has: with 250 players in the town this gives 250 while
    // the list holds 100. COUNT yields a row even when nothing matches, so the result can be read
    // without a check.
    if (guildId == TownGuildId)
        return int(
            _database.QueryOne("SELECT COUNT(*) FROM accounts WHERE id NOT IN (SELECT account_id FROM guild_members)")
                ->Integer(0));
    return int(_database.QueryOne("SELECT COUNT(*) FROM guild_members WHERE guild_id = ?", {guildId})->Integer(0));
}

void GuildStore::AddMember(std::int64_t guildId, int accountId, const std::string& role)
{
    // One more than the highest number in any guild, so a new member sorts last in theirs. Numbers
    // need not be consecutive within a guild.
    const std::int64_t joined =
        _database.QueryOne("SELECT COALESCE(MAX(joined), 0) + 1 FROM guild_members")->Integer(0);
    // REPLACE drops the row of the player's earlier guild, so a move needs no RemoveMember first.
    // Adding someone to the guild they are already in gives them a new number and so moves them to
    // the end of the list.
    _database.Execute("INSERT OR REPLACE INTO guild_members (account_id, guild_id, role, joined) VALUES (?, ?, ?, ?)",
                      {accountId, guildId, role, joined});
}

// A player of the town's guild has no row to update, so nothing changes for them.
void GuildStore::SetRole(int accountId, const std::string& role)
{
    _database.Execute("UPDATE guild_members SET role = ? WHERE account_id = ?", {role, accountId});
}

void GuildStore::RemoveMember(int accountId)
{
    _database.Execute("DELETE FROM guild_members WHERE account_id = ?", {accountId});
}

// The role is empty, as applicants hold none in this guild. Sample players are not looked up, so
// one would be listed without a name and at level 0.
std::vector<StoredMember> GuildStore::Applications(std::int64_t guildId) const
{
    return MembersOf(_database.Query("SELECT g.account_id, COALESCE(a.name, ''), '', COALESCE(l.level, 0), "
                                     "COALESCE(l.xp, 0) FROM guild_applications g "
                                     "LEFT JOIN accounts a ON a.id = g.account_id "
                                     "LEFT JOIN ledgers l ON l.account_id = g.account_id "
                                     "WHERE g.guild_id = ? ORDER BY g.applied, g.account_id",
                                     {guildId}));
}

bool GuildStore::HasApplied(std::int64_t guildId, int accountId) const
{
    return _database
        .QueryOne("SELECT 1 FROM guild_applications WHERE guild_id = ? AND account_id = ?", {guildId, accountId})
        .has_value();
}

void GuildStore::AddApplication(std::int64_t guildId, int accountId)
{
    // A running number like `joined`, used to list the applications in the order they were made.
    const std::int64_t applied =
        _database.QueryOne("SELECT COALESCE(MAX(applied), 0) + 1 FROM guild_applications")->Integer(0);
    // IGNORE keeps the first row when a player applies again, so they hold their place in the
    // order.
    _database.Execute("INSERT OR IGNORE INTO guild_applications (guild_id, account_id, applied) VALUES (?, ?, ?)",
                      {guildId, accountId, applied});
}

void GuildStore::RemoveApplication(std::int64_t guildId, int accountId)
{
    _database.Execute("DELETE FROM guild_applications WHERE guild_id = ? AND account_id = ?", {guildId, accountId});
}

void GuildStore::RemoveApplications(int accountId)
{
    _database.Execute("DELETE FROM guild_applications WHERE account_id = ?", {accountId});
}

std::vector<StoredWallMessage> GuildStore::Wall(std::int64_t guildId) const
{
    std::vector<StoredWallMessage> wall;
    for (const Row& row : _database.Query(
             "SELECT account_id, message, created FROM guild_wall WHERE guild_id = ? ORDER BY id", {guildId}))
        wall.push_back({.AccountId = int(row.Integer(0)),
                        .Text = row.Text(1),
                        .Created = Engine::DateTime::FromTicks(row.Integer(2))});
    return wall;
}

// `created` is stored as ticks, which Wall turns back into a DateTime. Order on the wall follows
// the row ids and not this time.
void GuildStore::AddWallMessage(std::int64_t guildId, int accountId, const std::string& text, Engine::DateTime created,
                                int keep)
{
    _database.Execute("INSERT INTO guild_wall (guild_id, account_id, message, created) VALUES (?, ?, ?, ?)",
                      {guildId, accountId, text, created.Ticks()});
    // Runs after the insert so that the new message counts towards `keep`. With a keep of 3 and
    // messages 1 to 4 on the wall, 4, 3 and 2 are spared and 1 is deleted. The guild is named in
    // both halves, so that other walls are neither counted nor cut.
    _database.Execute("DELETE FROM guild_wall WHERE guild_id = ? AND id NOT IN "
                      "(SELECT id FROM guild_wall WHERE guild_id = ? ORDER BY id DESC LIMIT ?)",
                      {guildId, guildId, std::int64_t(keep)});
}

bool GuildStore::RemoveNewestWallMessage(std::int64_t guildId)
{
    // The highest id is the newest, because AUTOINCREMENT ids only grow.
    const auto newest =
        _database.QueryOne("SELECT id FROM guild_wall WHERE guild_id = ? ORDER BY id DESC LIMIT 1", {guildId});
    if (!newest)
        return false;
    _database.Execute("DELETE FROM guild_wall WHERE id = ?", {newest->Integer(0)});
    return true;
}

std::int64_t GuildStore::AddChatLine(const std::string& channel, int accountId, const std::string& text,
                                     const std::string& customData, std::int64_t timestamp, int keep)
{
    const std::int64_t id =
        _database
            .QueryOne("INSERT INTO chat_lines (channel, account_id, message, custom_data, timestamp) "
                      "VALUES (?, ?, ?, ?, ?) RETURNING id",
                      {channel, accountId, text, customData, timestamp})
            ->Integer(0);
    _database.Execute("DELETE FROM chat_lines WHERE channel = ? AND id <= "
                      "(SELECT id FROM chat_lines WHERE channel = ? ORDER BY id DESC LIMIT 1 OFFSET ?)",
                      {channel, channel, std::int64_t(keep)});
    return id;
}

std::vector<StoredChatLine> GuildStore::ChatLines(const std::string& channel, int count) const
{
    std::vector<StoredChatLine> lines;
    for (const Row& row : _database.Query("SELECT id, account_id, message, custom_data, timestamp FROM "
                                          "(SELECT * FROM chat_lines WHERE channel = ? ORDER BY id DESC LIMIT ?) "
                                          "ORDER BY id",
                                          {channel, std::int64_t(count)}))
        lines.push_back({.Id = row.Integer(0),
                         .AccountId = int(row.Integer(1)),
                         .Text = row.Text(2),
                         .CustomData = row.Text(3),
                         .Timestamp = row.Integer(4)});
    return lines;
}

// Zero stands for a channel the player has no entry for.
std::int64_t GuildStore::LastSeen(int accountId, const std::string& channel) const
{
    const auto row = _database.QueryOne("SELECT timestamp FROM chat_seen WHERE account_id = ? AND channel = ?",
                                        {accountId, channel});
    return row ? row->Integer(0) : 0;
}

// Stores the time as given, without comparing it to the earlier one, so an older time moves the
// mark back.
void GuildStore::SetLastSeen(int accountId, const std::string& channel, std::int64_t timestamp)
{
    _database.Execute("INSERT OR REPLACE INTO chat_seen (account_id, channel, timestamp) VALUES (?, ?, ?)",
                      {accountId, channel, timestamp});
}

// Asks the accounts first and the sample players second, and gives empty text for an id that is in
// neither table.
std::string GuildStore::NameOf(int accountId) const
{
    const auto row = _database.QueryOne("SELECT COALESCE((SELECT name FROM accounts WHERE id = ?), "
                                        "(SELECT name FROM guild_sample_players WHERE id = ?), '')",
                                        {accountId, accountId});
    return row ? row->Text(0) : std::string();
}

} // namespace Zavrinto::Server
