#include "server/guild/NameBook.h"

#include "server/chat/ShownText.h"
#include "server/guild/GuildStore.h"
#include "server/storage/Database.h"

namespace Zavrinto::Server {

namespace {

std::int64_t KindOf(NameKind kind)
{
    return static_cast<std::int64_t>(kind);
}

} // namespace

NameBook::NameBook(Database& database) : _database(database)
{
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS name_keys (
        kind INTEGER NOT NULL,
        holder INTEGER NOT NULL,
        key TEXT NOT NULL,
        PRIMARY KEY (kind, holder)))");
    _database.Execute("CREATE INDEX IF NOT EXISTS name_keys_by_key ON name_keys (kind, key)");
}

bool NameBook::Taken(NameKind kind, std::string_view settledName, std::int64_t holder)
{
    CatchUp(kind);
    return _database
        .QueryOne("SELECT 1 FROM name_keys WHERE kind = ? AND key = ? AND holder != ?",
                  {KindOf(kind), ShownText::NameKey(settledName), holder})
        .has_value();
}

void NameBook::Hold(NameKind kind, std::int64_t holder, std::string_view settledName)
{
    CatchUp(kind);
    Put(kind, holder, ShownText::NameKey(settledName));
}

void NameBook::Release(NameKind kind, std::int64_t holder)
{
    _database.Execute("DELETE FROM name_keys WHERE kind = ? AND holder = ?", {KindOf(kind), holder});
}

/// Accounts and guilds are numbered upwards and renamed only through Hold, so only those after the last one known
/// can be missing. The sample players are few.
void NameBook::CatchUp(NameKind kind)
{
    std::vector<Row> missing;
    if (kind == NameKind::Player) {
        missing =
            _database.Query("SELECT id, name FROM accounts WHERE id > (SELECT COALESCE(MAX(holder), 0) FROM name_keys "
                            "WHERE kind = 0 AND holder < ?)",
                            {std::int64_t(GuildStore::SampleIdsFrom)});
        for (Row& row : _database.Query("SELECT id, name FROM guild_sample_players s WHERE NOT EXISTS "
                                        "(SELECT 1 FROM name_keys k WHERE k.kind = 0 AND k.holder = s.id)"))
            missing.push_back(std::move(row));
    } else {
        missing = _database.Query("SELECT id, name FROM guilds WHERE id > "
                                  "(SELECT COALESCE(MAX(holder), 0) FROM name_keys WHERE kind = 1)");
    }
    // A name from before these rules may not settle; it then stands for itself.
    for (const Row& row : missing) {
        const auto settled = ShownText::SettledName(row.Text(1));
        Put(kind, row.Integer(0), settled ? ShownText::NameKey(*settled) : row.Text(1));
    }
}

void NameBook::Put(NameKind kind, std::int64_t holder, std::string_view key)
{
    _database.Execute("INSERT OR REPLACE INTO name_keys (kind, holder, key) VALUES (?, ?, ?)",
                      {KindOf(kind), holder, key});
}

} // namespace Zavrinto::Server
